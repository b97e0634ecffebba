/*
 * Redraws one day's marks every frame from the profile's claim count.
 */
#include "game/screens/DailyRewardItem.h"

#include "engine/Instance.h"
#include "game/profile/UserManager.h"
#include "game/screens/DailyRewardBox.h"
#include "game/screens/ShowHide.h"

void DailyRewardItem::Update(float /*dt*/) {
  RefreshInfo();
}

void DailyRewardItem::RefreshInfo() {
  // With c = 2, days 1 and 2 are checked and day 3 is lit.
  const int32_t c = DailyRewardBox::CycleDay(engine::Need(UserManager::Ins).signUpDayCnt);
  SetShown(lightObj, c + 1 == dayCnt);
  SetShown(diamondImg, c < dayCnt);
  SetShown(check, c >= dayCnt);
}
