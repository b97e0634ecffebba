#include "game/board/GameManager.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kSendsPerInterstitial = 25;
constexpr int32_t kSendSound = 1;

}  // namespace

// The screen data may have set the durations by now.
void GameManager::Start() {
  topPos.y += blockSize - offsetSize;
  model_ = BoardModel(sendMoveTime, megreMoveTime);
  Clear();
}

engine::PrefsStore& GameManager::Store() const {
  return *world().services().prefs;
}

double GameManager::Now() const {
  return world().Time();
}

void GameManager::Clear() {
  model_.Clear();
  views_.clear();
  curUsingItemId = 0;
}

std::optional<BoardCell> GameManager::AdoptBlock(engine::GameObject* obj) {
  BlockItem* block = BlockItem::Of(obj);
  const std::optional<BoardCell> cell = model_.CellOf(adopting_);
  if (!block || !cell) return std::nullopt;
  block->blockId = adopting_;
  views_[adopting_] = BlockRef(obj);
  return cell;
}

GameManager::BlockRef* GameManager::Entry(int32_t road, int32_t row) {
  const BoardBlock* block = model_.At({road, row});
  if (!block) return nullptr;
  const auto view = views_.find(block->id);
  return view == views_.end() ? nullptr : &view->second;
}

BlockItem* GameManager::BlockAt(int32_t road, int32_t row) {
  BlockRef* entry = Entry(road, row);
  return entry ? BlockItem::Of(entry->Get()) : nullptr;
}

BlockItem* GameManager::ViewOf(uint32_t id) {
  const auto view = views_.find(id);
  return view == views_.end() ? nullptr : BlockItem::Of(view->second.Get());
}

void GameManager::DestroyView(uint32_t id) {
  const auto view = views_.find(id);
  if (view == views_.end()) return;
  if (view->second) view->second->DestroyImmediate();
  views_.erase(view);
}

bool GameManager::IsMoving(const BlockItem& block) const {
  return model_.IsMoving(block.blockId);
}

void GameManager::DelayInThisGame(float seconds, std::function<void()> action) {
  DelayCall(seconds, [this, generation = gameGeneration_, action = std::move(action)] {
    if (generation == gameGeneration_) action();
  });
}

// The player's send. A doubled lowest block merges at once, but what the merge does is played
// after the roll, so its count tests game over on the block the player now holds.
void GameManager::SendBlock(int32_t roadID, bool needMove) {
  UserManager& user = engine::Need(UserManager::Ins);
  BoardHappenings happened;
  if (!model_.SendBlock(roadID, user.curBlockNumber, Now(), happened)) return;
  Play({happened.front()});
  happened.erase(happened.begin());
  if (needMove && ++sendBlockCnt >= kSendsPerInterstitial) {
    sendBlockCnt = 0;
    engine::Need(AllSdkManager::Ins).ShowInterstitialAD();
  }
  comboCnt = 0;
  PlaySound(kSendSound);
  user.curBlockNumber = user.nextBlockNumber;
  user.nextBlockNumber = user.GenBlockNumber();
  OnRefreshHintBlockInfoEvent.Raise();
  SaveBlockNumber();
  // The block is dealt: the saved board holds it from now on, even before it lands.
  user.SaveBlockInfo(model_.Snapshot());
  Play(happened);
}

// A block placed at rest (the restore); a moving one is a send.
void GameManager::SendOneBlock(int32_t roadID, bool needMove, float number) {
  BoardHappenings happened;
  if (needMove) {
    model_.SendBlock(roadID, number, Now(), happened);
  } else {
    model_.SendOneBlock(roadID, number, happened);
  }
  Play(happened);
}

float GameManager::GetItemPosY(int32_t itemIdx) const {
  if (itemIdx == 0) return topPos.y;
  const auto idx = static_cast<float>(itemIdx);
  return topPos.y - blockSize * idx - offsetSize * idx;
}

void GameManager::SaveBlockNumber() {
  const UserManager& user = engine::Need(UserManager::Ins);
  Utils::StoreFloat(Store(), "nextBlockNumber", user.nextBlockNumber);
  Utils::StoreFloat(Store(), "curBlockNumber", user.curBlockNumber);
}

// The values of the game in progress, each written and flushed.
void GameManager::StoreGameValues() {
  const UserManager& user = engine::Need(UserManager::Ins);
  SaveBlockNumber();
  Utils::StoreInt(Store(), "curGameChangeitemCnt", user.curGameChangeitemCnt);
  Utils::StoreInt(Store(), "curGameHammerCnt", user.curGameHammerCnt);
}
