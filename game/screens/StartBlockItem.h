#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One entry of the start-from chooser: a start value shown as a block, its price, a highlight
// while selected, and a dim cover while the player cannot afford it.
class StartBlockItem : public engine::Component {
 public:
  std::vector<std::string> blockSprList;  // picture k belongs to the value 2^(k+1)
  engine::Text* numberText = nullptr;
  float numberCnt = 2;
  engine::GameObject* lightObj = nullptr;
  engine::GameObject* box = nullptr;
  engine::GameObject* shader = nullptr;
  bool isSelected = false;
  engine::GameObject* block = nullptr;
  float needDiamond = 0;

  void ChangeNumber(float cnt);
  void ChangeSelectedStatus(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshShader();
};
