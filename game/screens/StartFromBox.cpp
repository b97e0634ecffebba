#include "game/screens/StartFromBox.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/profile/CoachTips.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"
#include "game/screens/StartBlockItem.h"

StartBlockItem& StartFromBox::Item(size_t i) const {
  return *blockItemList[i]->GetComponent<StartBlockItem>();
}

void StartFromBox::OnEnable() {
  for (size_t i = 0; i < blockItemList.size(); ++i) {
    Item(i).ChangeNumber(static_cast<float>(blockNumberList[i]));
  }
  OnBlockBtn(0);
  engine::PrefsStore& store = *world().services().prefs;
  const bool firstTime = CoachTips::Load(store).Pending(CoachTips::kStartFrom);
  if (tipLine) tipLine->SetActive(firstTime);
  if (firstTime) CoachTips::See(store, CoachTips::kStartFrom);
}

void StartFromBox::OnBlockBtn(int32_t idx) {
  curIdx = idx;
  for (size_t i = 0; i < blockItemList.size(); ++i) {
    Item(i).ChangeSelectedStatus(static_cast<int32_t>(i) == idx);
  }
}

void StartFromBox::OnPlayBtn() {
  const auto idx = static_cast<size_t>(curIdx);
  const auto price = static_cast<int32_t>(std::trunc(Item(idx).needDiamond));
  UserManager& user = engine::Need(UserManager::Ins);
  if (user.ChangeDiamond(-price)) {
    user.ChangeCurBlockNumber(blockNumberList[idx]);
    // Stored with the purchase: the diamonds are spent, so leaving before the first send must
    // not lose the value.
    Utils::StoreFloat(*world().services().prefs, "curBlockNumber", user.curBlockNumber);
  }
  gameObject()->SetActive(false);
}

void StartFromBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
