#include "engine/GameObject.h"
#include "engine/Instance.h"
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
  UserManager& user = engine::Need(UserManager::Ins);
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
  BoardHappenings happened;
  model_.Strike(block.blockId, happened);
  Play(happened);
}

void GameManager::HoldBlock(BlockItem& block, bool held) {
  model_.Hold(block.blockId, held);
}

bool GameManager::ApplyChangeItem() {
  if (curUsingItemId != kChangeItem) return false;
  UserManager& user = engine::Need(UserManager::Ins);
  if (PickedBlocksAtRest() && user.ChangeDiamond(-user.NeedDiamondCnt(kChangeItem))) {
    UseItemOver(kChangeItem, true);
    return true;
  }
  changeItemPos.clear();
  for (auto& [id, view] : views_) {
    if (BlockItem* block = BlockItem::Of(view.Get())) block->HideStarAni();
  }
  return false;
}

// A picked block wears its star until the pick ends, so a cell that a chain has emptied, or
// refilled with the block from below, tells. The second pick is no longer held by the time this
// runs.
bool GameManager::PickedBlocksAtRest() {
  if (changeItemPos.size() != 2) return false;
  for (const engine::Vec2& cell : changeItemPos) {
    BlockRef* entry = EntryAt(cell);
    const BlockItem* block = entry ? BlockItem::Of(entry->Get()) : nullptr;
    if (!block || IsMoving(*block)) return false;
    if (block->starAni && !block->starAni->ActiveSelf()) return false;
  }
  return true;
}

// The swap is in the saved board at once, as paid for, even if the screen is left before the
// blocks arrive.
void GameManager::Switch2Block() {
  if (changeItemPos.size() < 2) return;
  const auto cell = [](engine::Vec2 v) { return BoardCell{CellIndex(v.x), CellIndex(v.y)}; };
  BoardHappenings happened;
  model_.Switch2Block(cell(changeItemPos[0]), cell(changeItemPos[1]), Now(), happened);
  Play(happened);
}
