/*
 * Pairs blockItemList with kStartOffers by index: enabling the dialog gives entry i the value of
 * offer i, a tap stores the index, and play hands the offer at that index to GameManager.
 */
#include "game/screens/StartFromBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/GameManager.h"
#include "game/profile/CoachTips.h"
#include "game/profile/StartOffers.h"
#include "game/screens/StartBlockItem.h"

StartBlockItem& StartFromBox::Item(size_t i) const {
  return *blockItemList[i]->GetComponent<StartBlockItem>();
}

void StartFromBox::OnEnable() {
  for (size_t i = 0; i < blockItemList.size() && i < kStartOffers.size(); ++i) {
    Item(i).ChangeNumber(kStartOffers[i].value);
  }
  // Puts curIdx back to 0 as well, so a choice from an earlier showing cannot carry over.
  OnBlockBtn(0);
  engine::PrefsStore& store = *world().services().prefs;
  const bool firstTime = CoachTips::Load(store).Pending(CoachTips::kStartFrom);
  if (tipLine) tipLine->SetActive(firstTime);
  // Marked only after Pending was read, so this showing keeps its line.
  if (firstTime) CoachTips::See(store, CoachTips::kStartFrom);
}

void StartFromBox::OnBlockBtn(int32_t idx) {
  curIdx = idx;
  for (size_t i = 0; i < blockItemList.size(); ++i) {
    Item(i).ChangeSelectedStatus(static_cast<int32_t>(i) == idx);
  }
}

void StartFromBox::OnPlayBtn() {
  engine::Need(GameManager::Ins).StartFrom(kStartOffers[static_cast<size_t>(curIdx)]);
  gameObject()->SetActive(false);
}

void StartFromBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
