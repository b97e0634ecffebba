#include "game/screens/DailyRewardBox.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"
#include "game/profile/DailyStamp.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"
#include "game/screens/ShowHide.h"

namespace {

constexpr int32_t kCycleDays = 5;

}  // namespace

int32_t DailyRewardBox::CycleDay(int32_t signUpDayCnt) {
  return (signUpDayCnt % kCycleDays + kCycleDays) % kCycleDays;
}

void DailyRewardBox::Update(float /*dt*/) {
  RefeshTime();
}

// A claim dated on a later day than today (the clock was turned back) counts as today's claim
// and is re-dated to now: the claim is not offered twice for one day, and the next local day
// offers it again however far ahead the old date lay.
bool DailyRewardBox::ClaimAvailable() {
  UserManager& user = *UserManager::Ins;
  const double now = world().services().device->UnixTimeNow();
  const Utils::StampDay day =
      Utils::CompareStampDay(user.lastSignUpTime, Utils::LocalFromUnix(now));
  if (day == Utils::StampDay::Later) {
    user.lastSignUpTime = Utils::UnixTimeText(now);
    Utils::StoreString(*world().services().prefs, "lastSignUpTime", user.lastSignUpTime);
  }
  return day == Utils::StampDay::Earlier;
}

void DailyRewardBox::RefeshTime() {
  const bool available = ClaimAvailable();
  for (engine::GameObject* button : claimBtnlist) SetShown(button, available);
  SetShown(countDownHint, !available);
  if (countDownTimeText) {
    const auto now = Utils::LocalFromUnix(world().services().device->UnixTimeNow());
    countDownTimeText->text =
        available ? "" : Utils::GetFortTime(Utils::CalculateSecondsUntilMidnight(now));
  }
}

// The buttons hide at once, so a second tap before the next frame cannot claim again.
void DailyRewardBox::OnClaimBtn(int32_t rate) {
  UserManager& user = *UserManager::Ins;
  engine::PrefsStore& store = *world().services().prefs;
  const int32_t day = CycleDay(user.signUpDayCnt);
  user.ChangeDiamond(rate * rewardDiamondCntList[static_cast<size_t>(day)]);
  user.signUpDayCnt = (day + 1) % kCycleDays;
  Utils::StoreInt(store, "signUpDayCnt", user.signUpDayCnt);
  user.lastSignUpTime = Utils::UnixTimeText(world().services().device->UnixTimeNow());
  Utils::StoreString(store, "lastSignUpTime", user.lastSignUpTime);
  RefeshTime();
}

// An advert that ends after today's claim was made some other way pays nothing more.
void DailyRewardBox::On2ClaimBtn() {
  engine::Ref<DailyRewardBox> self(this);
  AllSdkManager::Ins->ShowRewardAD(
      [self] {
        if (self && self->ClaimAvailable()) self->OnClaimBtn(2);
      },
      nullptr);
}

void DailyRewardBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
