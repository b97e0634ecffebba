#include "game/board/GameManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

GameManager* GameManager::Ins = nullptr;

namespace {

constexpr int32_t kSendsPerInterstitial = 25;
constexpr int32_t kSendSound = 1;
constexpr int32_t kFirstBlockChild = 5;  // the five road objects come first

}  // namespace

void GameManager::Start() {
  topPos.y += blockSize - offsetSize;
  Clear();
}

engine::PrefsStore& GameManager::Store() const {
  return *world().services().prefs;
}

void GameManager::Clear() {
  valueSteps_.clear();
  chessBlockObjList.assign(kRoadCount, {});
  for (auto& road : chessBlockObjList) road.reserve(kRowCount);
  curUsingItemId = 0;
}

GameManager::BlockRef* GameManager::Entry(int32_t road, int32_t row) {
  if (road < 0 || road >= static_cast<int32_t>(chessBlockObjList.size())) return nullptr;
  auto& list = chessBlockObjList[static_cast<size_t>(road)];
  if (row < 0 || row >= static_cast<int32_t>(list.size())) return nullptr;
  return &list[static_cast<size_t>(row)];
}

BlockItem* GameManager::BlockAt(int32_t road, int32_t row) {
  BlockRef* entry = Entry(road, row);
  return entry ? BlockItem::Of(entry->Get()) : nullptr;
}

void GameManager::DelayInThisGame(float seconds, std::function<void()> action) {
  DelayCall(seconds, [this, generation = gameGeneration_, action = std::move(action)] {
    if (generation == gameGeneration_) action();
  });
}

void GameManager::DelayChainStep(float seconds, std::function<void()> step) {
  ++chainStepsDue_;
  DelayInThisGame(seconds, [this, step = std::move(step)] {
    --chainStepsDue_;
    step();
  });
}

bool GameManager::CanSendBlock() const {
  const engine::GameObject* board = chessBorad.Get();
  if (!board) return true;
  for (int i = kFirstBlockChild; i < board->ChildCount(); ++i) {
    const BlockItem* block = BlockItem::Of(board->Child(i));
    if (block && block->isMoving) return false;
  }
  return true;
}

void GameManager::SendBlock(int32_t roadID, bool needMove) {
  if (!CanSendBlock() || roadID < 0 || roadID >= kRoadCount) return;
  UserManager& user = *UserManager::Ins;
  const auto& road = chessBlockObjList[static_cast<size_t>(roadID)];
  BlockItem* doubled = nullptr;
  if (road.size() < static_cast<size_t>(kRowCount)) {
    SendOneBlock(roadID, needMove, user.curBlockNumber);
  } else {
    doubled = BlockAt(roadID, kRowCount - 1);
    if (!doubled || doubled->numberCnt != user.curBlockNumber) return;
    doubled->ChangeNumber(doubled->numberCnt * 2);
    doubled->mergePriority = 10;
  }
  if (needMove && ++sendBlockCnt >= kSendsPerInterstitial) {
    sendBlockCnt = 0;
    if (AllSdkManager::Ins) AllSdkManager::Ins->ShowInterstitialAD();
  }
  comboCnt = 0;
  PlaySound(kSendSound);
  user.curBlockNumber = user.nextBlockNumber;
  user.nextBlockNumber = user.GenBlockNumber();
  OnRefreshHintBlockInfoEvent.Raise();
  SaveBlockNumber();
  // A doubled lowest block merges at once, after the roll: its chain, like any send's, ends with
  // the game-over test on the block the player now holds.
  if (doubled) {
    CheckAllBlock();
    return;
  }
  // The block is dealt: the saved board holds it from now on, even before it lands.
  user.SaveBlockInfo(BoardSnapshot());
}

void GameManager::SendOneBlock(int32_t roadID, bool needMove, float number) {
  OnSendBlockEvent.Raise(roadID, needMove, number);
}

float GameManager::GetItemPosY(int32_t itemIdx) const {
  if (itemIdx == 0) return topPos.y;
  const auto idx = static_cast<float>(itemIdx);
  return topPos.y - blockSize * idx - offsetSize * idx;
}

void GameManager::SaveBlockNumber() {
  const UserManager& user = *UserManager::Ins;
  Utils::StoreFloat(Store(), "nextBlockNumber", user.nextBlockNumber);
  Utils::StoreFloat(Store(), "curBlockNumber", user.curBlockNumber);
}

// The values of the game in progress, each written and flushed.
void GameManager::StoreGameValues() {
  const UserManager& user = *UserManager::Ins;
  SaveBlockNumber();
  Utils::StoreInt(Store(), "curGameChangeitemCnt", user.curGameChangeitemCnt);
  Utils::StoreInt(Store(), "curGameHammerCnt", user.curGameHammerCnt);
}
