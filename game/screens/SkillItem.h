#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class UserManager;

// One item button of the game screen: shows the item's current price, takes the item up or
// cancels it, or offers free diamonds when the player cannot pay. Its picture pulses while its
// item is in use. The undo (item 3) acts at once: it takes back the last send, and waits with a
// faded picture while there is none; without a configured price it stays off.
class SkillItem : public engine::Component {
 public:
  int32_t itemId = 0;
  engine::GameObject* itemImg = nullptr;  // carries the pulse (AutoScale)
  engine::Text* needDiamondText = nullptr;
  engine::Button* button = nullptr;  // the face that takes the tap

  // The button's tap; the button passes its own item id.
  void OnItemBtn(int32_t itemID);
  // The item's price as it stands.
  void ShowAhead() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUseItemEvent(int32_t itemID);
  void OnUseItemOverEvent(int32_t itemID);
  void RefreshPrice();
  void RefreshUndo();
  void ShowPrice(const UserManager& user);
  void Undo();
  void Pulse(bool on);
};
