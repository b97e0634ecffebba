#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One day of the sign-up cycle: highlighted when it is the next to claim, checked once claimed.
class DailyRewardItem : public engine::Component {
 public:
  engine::Text* diamondText = nullptr;
  engine::Text* dayText = nullptr;
  engine::GameObject* lightObj = nullptr;
  engine::GameObject* check = nullptr;
  engine::GameObject* diamondImg = nullptr;
  int32_t dayCnt = 1;  // 1..5

  void RefreshInfo();

 protected:
  void Update(float dt) override;
};
