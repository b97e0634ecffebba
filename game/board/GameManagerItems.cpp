/*
 * Takes the player's item use to the game model and shows what comes of it. A use, a cancel or a
 * tap runs one model operation that fills a list of reports, and Play hands each report to its On
 * overload. The overloads here change the profile, raise events, play sounds and set the stars on
 * the block views.
 */
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

using Item = GameModel::Item;
constexpr int32_t kItemQuest = 1;
constexpr int32_t kHammerSound = 3;
constexpr int32_t kChangeSound = 4;

// An id other than 1 or 2 becomes None, and with None in use the model refuses every pick.
Item ItemOf(int32_t itemID) {
  return itemID == 1 ? Item::Hammer : itemID == 2 ? Item::Change : Item::None;
}

}  // namespace

void GameManager::UseItem(int32_t itemID) {
  GameModel::Reports reports;
  Fresh().UseItem(ItemOf(itemID), reports);
  Play(reports);
}

// An item takes effect only through the model (a paid tap); from outside, this is a cancel.
void GameManager::UseItemOver(int32_t itemID, bool /*isUse*/) {
  GameModel::Reports reports;
  Fresh().CancelItem(ItemOf(itemID), reports);
  Play(reports);
}

// A refused tap, such as one on a moving block, leaves the list empty; Play then just copies the
// model's state and arranges its next step.
void GameManager::PickBlock(const BlockItem& block) {
  GameModel::Reports reports;
  Fresh().Pick(block.blockId, Now(), reports);
  Play(reports);
}

void GameManager::HoldBlock(const BlockItem& block, bool held) {
  model_.Hold(block.blockId, held);
}

void GameManager::ShowItemUse(bool inUse) {
  for (auto& [id, view] : views_) {
    if (BlockItem* block = BlockItem::Of(view.Get())) {
      block->SetTakesTaps(inUse);
      block->HideStarAni();
    }
  }
}

void GameManager::On(const GameModel::ItemTaken& taken) {
  curUsingItemId = static_cast<int32_t>(taken.item);
  changeItemPos.clear();
  ShowItemUse(true);
  OnUseItemEvent.Raise(curUsingItemId);
}

// The model has already taken the price from its own values; this brings the profile level, so a
// price of 10 is a change of -10.
void GameManager::On(const GameModel::Paid& paid) {
  engine::Need(UserManager::Ins).ChangeDiamond(-paid.price);
}

// The counts of a use, its quest, sound and analytics; then every ending shows.
void GameManager::On(const GameModel::ItemEnded& ended) {
  UserManager& user = engine::Need(UserManager::Ins);
  if (ended.item == Item::Hammer && ended.used) {
    Utils::StoreInt(Store(), "curGameHammerCnt", ++user.curGameHammerCnt);
    user.ChangeDailyQuestInfo(kItemQuest);
    PlaySound(kHammerSound);
    SendAnalyticsEvent("UseHammer");
  }
  if (ended.item == Item::Change && ended.used) {
    Utils::StoreInt(Store(), "curGameChangeitemCnt", ++user.curGameChangeitemCnt);
    user.ChangeDailyQuestInfo(kItemQuest);
    PlaySound(kChangeSound);
    SendAnalyticsEvent("UseChangeItem");
  }
  // The last move is no longer a send: an undo would take the item's effect back too.
  if (ended.used) KeepUndo(std::nullopt);
  // Cleared before the event is raised, so the event has to take the item from the report.
  curUsingItemId = 0;
  ShowItemUse(false);
  OnUseItemOverEvent.Raise(static_cast<int32_t>(ended.item), ended.used);
}

void GameManager::On(const GameModel::Struck& struck) {
  if (BlockItem* block = ViewOf(struck.block)) block->ShowHit();
}

// A second pick gets its star with SwapComing instead, which the model reports only when the
// diamonds cover the price.
void GameManager::On(const GameModel::Picked& picked) {
  if (BlockItem* block = ViewOf(picked.block); block && !picked.second) block->ShowStar(false);
}

void GameManager::On(const GameModel::Unpicked& unpicked) {
  if (BlockItem* block = ViewOf(unpicked.block)) block->HideStarAni();
}

void GameManager::On(const GameModel::SwapComing& coming) {
  if (BlockItem* block = ViewOf(coming.block)) block->ShowStar(true);
}

// The report names no block, so every view loses its star; the item itself stays in use.
void GameManager::On(const GameModel::PicksDropped&) {
  for (auto& [id, view] : views_) {
    if (BlockItem* block = BlockItem::Of(view.Get())) block->HideStarAni();
  }
}
