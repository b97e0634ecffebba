#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The daily sign-up dialog: one claim per local calendar day from a five-day cycle of rewards,
// doubled for a rewarded advert; between claims a countdown to local midnight.
class DailyRewardBox : public engine::Component {
 public:
  std::vector<engine::GameObject*> claimBtnlist;  // plain and double claim, shown together
  engine::GameObject* countDownHint = nullptr;
  engine::Text* countDownTimeText = nullptr;

  // The day of the cycle, 0..4, that a stored claim count stands for, whatever the store holds.
  static int32_t CycleDay(int32_t signUpDayCnt);

  void RefeshTime();
  void OnClaimBtn(int32_t rate);
  void On2ClaimBtn();
  void OnExitBtn();

 protected:
  // The claim or the countdown shows from the dialog's first frame, then follows every frame.
  void OnEnable() override;
  void Update(float dt) override;

 private:
  bool ClaimAvailable() const;

  std::vector<int32_t> rewardDiamondCntList{100, 200, 350, 450, 550};
};
