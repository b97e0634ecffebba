#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One item button of the game screen: shows the item's current price, takes the item up or
// cancels it, or offers free diamonds when the player cannot pay. Its picture pulses while its
// item is in use.
class SkillItem : public engine::Component {
 public:
  int32_t itemId = 0;
  engine::GameObject* itemImg = nullptr;  // carries the pulse (AutoScale)
  engine::Text* needDiamondText = nullptr;

  // The button's tap; the button passes its own item id.
  void OnItemBtn(int32_t itemID);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUseItemEvent(int32_t itemID);
  void OnUseItemOverEvent(int32_t itemID);
  void RefreshPrice();
  void Pulse(bool on);
};
