#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class PrefsStore;
}  // namespace engine

class BlockItem;

// The board controller: the grid of blocks and its geometry, sending, the merge chain, the
// board items, game over, and the saved board.
class GameManager : public engine::Component {
 public:
  using BlockRef = engine::Ref<engine::GameObject>;

  static GameManager* Ins;
  static constexpr int32_t kRoadCount = 5;
  static constexpr int32_t kRowCount = 7;

  std::vector<std::vector<BlockRef>> chessBlockObjList;
  std::vector<BlockRef> roadObjList;
  engine::Event<int32_t, bool, float> OnSendBlockEvent;
  engine::Event<> OnRefreshHintBlockInfoEvent;
  engine::Event<int32_t> OnUseItemEvent;
  engine::Event<int32_t, bool> OnUseItemOverEvent;
  engine::Event<> OnNewGameEvent;
  engine::Event<> OnGameOverEvent;
  engine::Event<int32_t> OnComboEvent;
  engine::Vec3 topPos{0, 556, 0};
  float blockSize = 180;
  float offsetSize = 5;
  BlockRef chessBorad;
  float sendMoveTime = 0.4f;
  float megreMoveTime = 0.2f;
  int32_t curUsingItemId = 0;
  std::vector<engine::Vec2> changeItemPos;
  int32_t comboCnt = 0;
  int32_t sendBlockCnt = 0;

  GameManager() { changeItemPos.reserve(2); }

  // Sending.
  bool CanSendBlock() const;
  void SendBlock(int32_t roadID, bool needMove);
  void SendOneBlock(int32_t roadID, bool needMove, float number);
  float GetItemPosY(int32_t itemIdx) const;
  void SaveBlockNumber();
  void Clear();

  // The merge chain.
  void CheckAllBlock();
  std::vector<engine::GameObject*> GeyMergeList(engine::Vec3 blockInfo,
                                                engine::GameObject* block) const;
  bool CheckBlock(engine::Vec3 blockInfo, engine::GameObject* block);
  void CheckAutoMoveAndAllBlock();
  bool CheckAutoMove();
  void AutoMoveOneItem(int32_t x, int32_t y);
  void DestroyOneBlock(engine::GameObject* block);
  void ShowCombo(int32_t cnt) { OnComboEvent.Raise(cnt); }
  void ShowCombo();
  void CountAllBlockNumber();
  // A restored board settles as a chain would, without a combo: every restored block that
  // touches an equal one counts as just moved (priority 3), and the chain starts at once.
  void SettleRestoredBoard();
  // Removes a block after `seconds`, as a step of the board's chain (nothing if it is gone by
  // then).
  void DestroyOneBlockLater(engine::GameObject* block, float seconds);
  // From a send until its chain has fully ended: while a block moves and while a step of a
  // chain is still due, the waits between steps included.
  bool Settling() const { return !CanSendBlock() || chainStepsDue_ > 0; }

  // Board items.
  void UseItem(int32_t itemID);
  void UseItemOver(int32_t itemID, bool isUse);
  void Switch2Block();
  // The hammer's blow is in the saved board from the moment it is paid for: the struck block
  // leaves the grid at once and the board is counted without it. Its object stays for the hit
  // animation, until DestroyOneBlock removes it and the gap closes.
  void TakeOutStruckBlock(BlockItem& block);
  // The change item's effect, once the second pick's star has played. It is paid for only now,
  // and only while the item is still in use and both picked cells hold blocks at rest; then the
  // blocks swap. Otherwise nothing is charged, and an item still in use loses its picks, so the
  // player picks again. Returns whether the blocks swap.
  bool ApplyChangeItem();

  // Game end, save and resume.
  // Whether every send would be refused: every road full without gaps, no lowest block equal to
  // the current one, and no chain under way (nothing moving, no step of a chain due).
  bool IsGameOver() const;
  bool CheckGameOver();
  void GameOver() { OnGameOverEvent.Raise(); }
  void GameOverClearBlockInfo();
  void PlayNewGame();
  void ClearNewGame();
  void GameResumeSave();
  void RefreshHintInfo() { OnRefreshHintBlockInfoEvent.Raise(); }

  // The grid entry of a cell, or null outside the road lists.
  BlockRef* Entry(int32_t road, int32_t row);
  BlockItem* BlockAt(int32_t road, int32_t row);
  // The same for a cell held as (road, row) floats.
  BlockRef* EntryAt(engine::Vec2 cell) { return Entry(CellIndex(cell.x), CellIndex(cell.y)); }
  // A cell coordinate held as a float; anything but a small whole number gives -1, which names
  // no cell, so that no out-of-range float is ever converted to an int.
  static int32_t CellIndex(float v) { return v >= 0 && v < 64 ? static_cast<int32_t>(v) : -1; }

 protected:
  void Awake() override { Ins = this; }
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

 private:
  engine::PrefsStore& Store() const;
  void StoreGameValues();
  // Empties the entry at the block's cell when it still refers to that block.
  void TakeFromGrid(const BlockItem& block);
  // Ends an item use (counts and effect of a use, then OnUseItemOverEvent) without the game-over
  // test that a cancel runs.
  void EndItemUse(int32_t itemID, bool isUse);
  bool PickedBlocksAtRest();
  // The saved board: the values per road, empty entries left out, an empty road as the single
  // value 0.
  std::vector<std::vector<float>> BoardSnapshot() const;
  // A block's value once its pending merge steps have run.
  float SettledValue(const BlockItem& block) const;
  // A delayed call on this component that is dropped when a new game has begun meanwhile.
  void DelayInThisGame(float seconds, std::function<void()> action);
  // The same for a step of a chain, counted while it is due.
  void DelayChainStep(float seconds, std::function<void()> step);

  const std::vector<engine::Vec2> offsetPosList{{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  // The merges whose value step is still to come: the absorbing block and its rate.
  std::vector<std::pair<BlockRef, int32_t>> valueSteps_;
  // Bumped by every new game: delayed steps of an earlier game's chain are dropped.
  uint32_t gameGeneration_ = 0;
  int32_t chainStepsDue_ = 0;
  bool quietCombo_ = false;  // the chain that settles a restored board shows no combo
};
