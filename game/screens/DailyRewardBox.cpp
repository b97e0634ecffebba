#include "game/screens/DailyRewardBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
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

void DailyRewardBox::OnEnable() {
  RefeshTime();
}

void DailyRewardBox::Update(float /*dt*/) {
  RefeshTime();
}

// A claim is offered on another local day than the last claim's, a day after today too (the
// clock was turned back). Only a claim writes the store.
bool DailyRewardBox::ClaimAvailable() const {
  const double now = world().services().device->UnixTimeNow();
  return Utils::OnAnotherDay(engine::Need(UserManager::Ins).lastSignUpTime,
                             Utils::LocalFromUnix(now));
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
  UserManager& user = engine::Need(UserManager::Ins);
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
  AllSdkManager& sdk = engine::Need(AllSdkManager::Ins);
  sdk.ShowRewardAD(
      [self] {
        if (self && self->ClaimAvailable()) self->OnClaimBtn(2);
      },
      nullptr);
}

void DailyRewardBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
