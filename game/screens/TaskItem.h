#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One daily quest row: its progress bar and count, and the claim button once the target is met.
class TaskItem : public engine::Component {
 public:
  engine::Image* slider = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* claimBtn = nullptr;
  int32_t itemId = 0;  // the quest id, 0..2

  void RefreshInfo();
  void OnClaimBtn();

 private:
  // The quest's target, 0 for an id outside the quests.
  int32_t Target() const;
  // The quest's counter in the profile, or null when the stored list does not hold it.
  int32_t* Counter() const;

  std::vector<int32_t> taskMaxCntList{2, 5, 160};
};
