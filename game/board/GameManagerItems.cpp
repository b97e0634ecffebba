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
  EndItemUse(itemID, isUse);
  if (!isUse) CheckGameOver();
}

void GameManager::EndItemUse(int32_t itemID, bool isUse) {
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
}

void GameManager::TakeOutStruckBlock(BlockItem& block) {
  TakeFromGrid(block);
  CountAllBlockNumber();
}

bool GameManager::ApplyChangeItem() {
  if (curUsingItemId != kChangeItem) return false;
  UserManager& user = *UserManager::Ins;
  if (PickedBlocksAtRest() && user.ChangeDiamond(-user.NeedDiamondCnt(kChangeItem))) {
    UseItemOver(kChangeItem, true);
    return true;
  }
  changeItemPos.clear();
  for (auto& road : chessBlockObjList) {
    for (auto& entry : road) {
      if (BlockItem* block = BlockItem::Of(entry.Get())) block->HideStarAni();
    }
  }
  return false;
}

// A picked block wears its star until the pick ends, so a cell that a chain has emptied, or
// refilled with the block from below, tells. The second pick has handed its moving flag back by
// the time this runs.
bool GameManager::PickedBlocksAtRest() {
  if (changeItemPos.size() != 2) return false;
  for (const engine::Vec2& cell : changeItemPos) {
    BlockRef* entry = EntryAt(cell);
    const BlockItem* block = entry ? BlockItem::Of(entry->Get()) : nullptr;
    if (!block || block->isMoving) return false;
    if (block->starAni && !block->starAni->ActiveSelf()) return false;
  }
  return true;
}

void GameManager::Switch2Block() {
  if (changeItemPos.size() < 2) return;
  const engine::Vec2 first = changeItemPos[0];
  const engine::Vec2 second = changeItemPos[1];
  BlockRef* entryA = EntryAt(first);
  BlockRef* entryB = EntryAt(second);
  BlockItem* a = entryA ? BlockItem::Of(entryA->Get()) : nullptr;
  BlockItem* b = entryB ? BlockItem::Of(entryB->Get()) : nullptr;
  if (!a || !b) return;
  std::swap(*entryA, *entryB);
  const engine::Vec3 posA = a->gameObject()->localPosition;
  const engine::Vec3 posB = b->gameObject()->localPosition;
  a->Move2Pos({posB.x, posB.y}, kSwapPriority, megreMoveTime);
  // The chain's first step is arranged before the count, so that the count's game-over test
  // knows the swapped blocks may still merge.
  b->Move2Pos({posA.x, posA.y}, kSwapPriority, megreMoveTime, [this] {
    CheckAutoMoveAndAllBlock();
    CountAllBlockNumber();
  });
  a->HideStarAni();
  b->HideStarAni();
  a->ChangeBlockInfo(second);
  b->ChangeBlockInfo(first);
  // The swap is in the saved board at once, as paid for, even if the screen is left before the
  // blocks arrive.
  CountAllBlockNumber();
}
