#include "game/screens/TaskItem.h"

#include <string>

#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "game/screens/ShowHide.h"

namespace {

constexpr int32_t kClaimReward = 100;

}  // namespace

int32_t TaskItem::Target() const {
  const bool known = itemId >= 0 && itemId < static_cast<int32_t>(taskMaxCntList.size());
  return known ? taskMaxCntList[static_cast<size_t>(itemId)] : 0;
}

int32_t* TaskItem::Counter() const {
  std::vector<int32_t>& list = engine::Need(UserManager::Ins).dailyQuestCntList;
  const bool held = Target() > 0 && itemId < static_cast<int32_t>(list.size());
  return held ? &list[static_cast<size_t>(itemId)] : nullptr;
}

// A claimed quest (below 0) and one past its target both show the target and a full bar. A row
// whose counter the stored list lacks shows no progress and offers no claim.
void TaskItem::RefreshInfo() {
  const int32_t t = Target();
  const int32_t* counter = Counter();
  const int32_t c = counter ? *counter : 0;
  const bool full = counter && (c < 0 || c >= t);
  SetShown(claimBtn, counter && c >= t);
  if (progressText) progressText->text = std::to_string(full ? t : c) + "/" + std::to_string(t);
  if (!slider) return;
  slider->fillAmount = full ? 1 : counter ? static_cast<float>(c) / static_cast<float>(t) : 0;
}

void TaskItem::OnClaimBtn() {
  int32_t* counter = Counter();
  if (!counter) return;
  *counter = -1;
  UserManager& user = engine::Need(UserManager::Ins);
  Utils::SetIntList(*world().services().prefs, "dailyQuestCntList", user.dailyQuestCntList);
  user.ChangeDiamond(kClaimReward);
  RefreshInfo();
}
