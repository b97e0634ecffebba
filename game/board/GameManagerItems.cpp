#include "engine/GameObject.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kHammer = 1;
constexpr int32_t kChangeItem = 2;
constexpr int32_t kItemQuest = 1;
constexpr int32_t kHammerSound = 3;
constexpr int32_t kChangeSound = 4;
constexpr int32_t kSwapPriority = 3;

}  // namespace

void GameManager::UseItem(int32_t itemID) {
  comboCnt = 0;
  changeItemPos.clear();
  curUsingItemId = itemID;
  OnUseItemEvent.Raise(itemID);
}

void GameManager::UseItemOver(int32_t itemID, bool isUse) {
  UserManager& user = *UserManager::Ins;
  if (itemID == kHammer && isUse) {
    Utils::StoreInt(Store(), "curGameHammerCnt", ++user.curGameHammerCnt);
    user.ChangeDailyQuestInfo(kItemQuest);
    PlaySound(kHammerSound);
    SendAnalyticsEvent("UseHammer");
  }
  if (itemID == kChangeItem && isUse) {
    Utils::StoreInt(Store(), "curGameChangeitemCnt", ++user.curGameChangeitemCnt);
    Switch2Block();
    user.ChangeDailyQuestInfo(kItemQuest);
    PlaySound(kChangeSound);
    SendAnalyticsEvent("UseChangeItem");
  }
  curUsingItemId = 0;
  OnUseItemOverEvent.Raise(itemID, isUse);
  if (!isUse) CheckGameOver();
}

// A picked cell that no longer holds a block (a chain moved it meanwhile) drops the swap: the
// item was paid for, but nothing on the board changes.
void GameManager::Switch2Block() {
  if (changeItemPos.size() < 2) return;
  const engine::Vec2 first = changeItemPos[0];
  const engine::Vec2 second = changeItemPos[1];
  BlockRef* entryA = EntryAt(first);
  BlockRef* entryB = EntryAt(second);
  BlockItem* a = entryA ? BlockItem::Of(entryA->Get()) : nullptr;
  BlockItem* b = entryB ? BlockItem::Of(entryB->Get()) : nullptr;
  if (!a || !b) {
    if (a) a->HideStarAni();
    if (b) b->HideStarAni();
    return;
  }
  std::swap(*entryA, *entryB);
  const engine::Vec3 posA = a->gameObject()->localPosition;
  const engine::Vec3 posB = b->gameObject()->localPosition;
  a->Move2Pos({posB.x, posB.y}, kSwapPriority, megreMoveTime);
  b->Move2Pos({posA.x, posA.y}, kSwapPriority, megreMoveTime, [this] {
    CountAllBlockNumber();
    CheckAutoMoveAndAllBlock();
  });
  a->HideStarAni();
  b->HideStarAni();
  a->ChangeBlockInfo(second);
  b->ChangeBlockInfo(first);
}
