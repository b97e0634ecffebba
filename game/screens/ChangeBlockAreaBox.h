#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The dialog of a new block tier. The first panel shows the new largest value dealt and offers a
// diamond bonus for a rewarded advert, its multiplier picked by a swinging pointer; the second
// panel shows the new smallest value.
class ChangeBlockAreaBox : public engine::Component {
 public:
  engine::GameObject* greatJob = nullptr;
  engine::GameObject* Excellent = nullptr;
  std::vector<engine::GameObject*> greatJobBlockList;
  std::vector<engine::GameObject*> excellentBlockList;
  engine::GameObject* arrow = nullptr;
  engine::Text* claimRateText = nullptr;

 private:
  int32_t dir = 1;

 public:
  float moveOffset = 365;
  float moveOnceTime = 1;

  void OnClaimBtn();
  void OnGreatJobExitBtn();
  void OnExcellentExitBtn();
  // The claim's caption with the multiplier where the pointer stands.
  void ShowAhead() override { RefreshRate(); }

 protected:
  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void ShowPanel(bool first);
  void ShowBlocks();
  void Swing();
  void RefreshRate();

  int32_t rateTime = 2;
};
