#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kMergeSound = 2;
constexpr int32_t kMergeQuest = 2;
constexpr int32_t kAutoMovePriority = 3;

}  // namespace

// Every block of priority 10 heads the candidates, in walk order: besides a sent block there is
// one only when a full road's lowest block doubled, and that one must be looked at too.
void GameManager::CheckAllBlock() {
  std::vector<BlockItem*> candidates;
  std::vector<BlockItem*> moved, second, first;
  for (auto& road : chessBlockObjList) {
    for (auto& entry : road) {
      BlockItem* block = BlockItem::Of(entry.Get());
      if (!block) continue;
      const int32_t p = block->mergePriority;
      if (p != 10 && p != 3 && p != 2 && p != 1) continue;
      block->canMegreCnt = static_cast<int32_t>(
          GeyMergeList({block->blockInfo.x, block->blockInfo.y, 0}, block->gameObject()).size());
      if (p == 10) candidates.push_back(block);
      if (p == 3) moved.push_back(block);
      if (p == 2) second.push_back(block);
      if (p == 1) first.push_back(block);
    }
  }
  candidates.insert(candidates.end(), moved.begin(), moved.end());
  candidates.insert(candidates.end(), second.begin(), second.end());
  candidates.insert(candidates.end(), first.begin(), first.end());
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const BlockItem* a, const BlockItem* b) { return a->canMegreCnt > b->canMegreCnt; });
  bool merged = false;
  for (BlockItem* block : candidates) {
    if (!block->isMoving && block->CheckBlockInfo()) merged = true;
  }
  CountAllBlockNumber();
  if (merged) {
    ++comboCnt;
    CheckAutoMoveAndAllBlock();
    return;
  }
  if (comboCnt >= 2 && !quietCombo_) ShowCombo(comboCnt);
  quietCombo_ = false;
}

void GameManager::SettleRestoredBoard() {
  for (auto& road : chessBlockObjList) {
    for (auto& entry : road) {
      BlockItem* block = BlockItem::Of(entry.Get());
      if (block && !GeyMergeList({block->blockInfo.x, block->blockInfo.y, 0}, entry.Get()).empty())
        block->mergePriority = kAutoMovePriority;
    }
  }
  quietCombo_ = true;
  CheckAllBlock();
}

std::vector<engine::GameObject*> GameManager::GeyMergeList(engine::Vec3 blockInfo,
                                                           engine::GameObject* block) const {
  std::vector<engine::GameObject*> list;
  const BlockItem* self = BlockItem::Of(block);
  if (!self) return list;
  const int32_t road = CellIndex(blockInfo.x);
  const int32_t row = CellIndex(blockInfo.y);
  if (road < 0 || row < 0) return list;
  for (const engine::Vec2& offset : offsetPosList) {
    const int32_t x = road + static_cast<int32_t>(offset.x);
    const int32_t y = row + static_cast<int32_t>(offset.y);
    if (x < 0 || x >= kRoadCount || y < 0 || y >= kRowCount) continue;
    const auto& roadList = chessBlockObjList[static_cast<size_t>(x)];
    if (y >= static_cast<int32_t>(roadList.size())) continue;
    engine::GameObject* other = roadList[static_cast<size_t>(y)].Get();
    const BlockItem* neighbour = BlockItem::Of(other);
    if (neighbour && other != block && !neighbour->isMoving &&
        neighbour->numberCnt == self->numberCnt) {
      list.push_back(other);
    }
  }
  return list;
}

void GameManager::TakeFromGrid(const BlockItem& block) {
  BlockRef* entry = EntryAt(block.blockInfo);
  if (entry && entry->Is(block.gameObject())) *entry = BlockRef();
}

bool GameManager::CheckBlock(engine::Vec3 blockInfo, engine::GameObject* block) {
  if (!BlockItem::Of(block)) return false;
  const std::vector<engine::GameObject*> list = GeyMergeList(blockInfo, block);
  for (engine::GameObject* absorbed : list) {
    BlockItem& piece = *BlockItem::Of(absorbed);
    TakeFromGrid(piece);
    piece.isMoving = true;
    BlockRef absorbedRef(absorbed);
    world().tweens().Move(absorbed, block->localPosition, megreMoveTime).OnComplete([absorbedRef] {
      if (absorbedRef) absorbedRef->DestroyImmediate();
    });
  }
  if (list.empty()) return false;
  UserManager::Ins->ChangeDailyQuestInfo(kMergeQuest);
  PlaySound(kMergeSound);
  const int32_t rate = 1 << static_cast<int32_t>(list.size());
  const BlockRef absorber(block);
  valueSteps_.emplace_back(absorber, rate);
  DelayChainStep(megreMoveTime, [this, absorber, rate] {
    CountAllBlockNumber();
    const auto step = std::find(valueSteps_.begin(), valueSteps_.end(), std::pair{absorber, rate});
    if (step != valueSteps_.end()) valueSteps_.erase(step);
    if (BlockItem* piece = BlockItem::Of(absorber.Get())) piece->ChangeGoldRate(rate);
  });
  return true;
}

void GameManager::CheckAutoMoveAndAllBlock() {
  DelayChainStep(megreMoveTime, [this] {
    if (CheckAutoMove()) {
      CheckAutoMoveAndAllBlock();
    } else {
      CheckAllBlock();
    }
  });
}

bool GameManager::CheckAutoMove() {
  bool shifted = false;
  for (int32_t road = 0; road < static_cast<int32_t>(chessBlockObjList.size()); ++road) {
    auto& list = chessBlockObjList[static_cast<size_t>(road)];
    const auto gap = std::find_if(list.begin(), list.end(), [](const BlockRef& e) { return !e; });
    if (gap == list.end()) continue;
    const auto gapRow = static_cast<int32_t>(gap - list.begin());
    if (gapRow + 1 < static_cast<int32_t>(list.size())) {
      for (int32_t j = gapRow + 1; j < static_cast<int32_t>(list.size()); ++j) {
        AutoMoveOneItem(road, j);
      }
      shifted = true;
    }
    list.pop_back();
  }
  return shifted;
}

void GameManager::AutoMoveOneItem(int32_t x, int32_t y) {
  BlockRef* from = Entry(x, y);
  BlockRef* to = Entry(x, y - 1);
  if (!from || !to) return;
  BlockItem* block = BlockItem::Of(from->Get());
  if (!block) {
    *from = BlockRef();
    return;
  }
  *to = *from;
  *from = BlockRef();
  block->Move2Pos(GetItemPosY(y) + 2 * offsetSize, kAutoMovePriority, megreMoveTime);
  block->ChangeBlockInfo({static_cast<float>(x), static_cast<float>(y - 1)});
}

void GameManager::DestroyOneBlock(engine::GameObject* block) {
  const BlockItem* piece = BlockItem::Of(block);
  if (!piece) return;
  TakeFromGrid(*piece);
  block->DestroyImmediate();
  float highest = 2;
  for (auto& road : chessBlockObjList) {
    for (auto& entry : road) {
      const BlockItem* left = BlockItem::Of(entry.Get());
      if (left && left->numberCnt > highest) highest = left->numberCnt;
    }
  }
  UserManager::Ins->SendChangeCurGameHighestNumberMsg(highest);
  CheckAutoMoveAndAllBlock();
}

void GameManager::DestroyOneBlockLater(engine::GameObject* block, float seconds) {
  DelayChainStep(seconds, [this, ref = BlockRef(block)] { DestroyOneBlock(ref.Get()); });
}

void GameManager::ShowCombo() {
  if (comboCnt > 1) ShowCombo(comboCnt);
}

float GameManager::SettledValue(const BlockItem& block) const {
  float value = block.numberCnt;
  for (const auto& [absorber, rate] : valueSteps_) {
    if (absorber.Is(block.gameObject())) value *= static_cast<float>(rate);
  }
  return value;
}

// A block that has absorbed others is saved with the value its step will give it: the absorbed
// blocks have already left the grid, so a board saved in between keeps every value.
std::vector<std::vector<float>> GameManager::BoardSnapshot() const {
  std::vector<std::vector<float>> snapshot;
  for (auto& road : chessBlockObjList) {
    std::vector<float>& values = snapshot.emplace_back();
    for (auto& entry : road) {
      if (const BlockItem* block = BlockItem::Of(entry.Get()))
        values.push_back(SettledValue(*block));
    }
    if (values.empty()) values.push_back(0);
  }
  return snapshot;
}

void GameManager::CountAllBlockNumber() {
  float score = 0;
  float highest = 2;
  for (auto& road : chessBlockObjList) {
    for (auto& entry : road) {
      const BlockItem* block = BlockItem::Of(entry.Get());
      if (!block) continue;
      score += block->numberCnt;
      if (block->numberCnt > highest) highest = block->numberCnt;
    }
  }
  UserManager& user = *UserManager::Ins;
  user.RefreshChangeHighBlock(highest);
  user.SaveBlockInfo(BoardSnapshot());
  user.ChangeCurScore(score);
  StoreGameValues();
  CheckGameOver();
}
