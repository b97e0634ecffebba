#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/board/BoardModel.h"

namespace engine {
class GameObject;
class PrefsStore;
}  // namespace engine

class BlockItem;

// The board controller. The rules live in its BoardModel; this component feeds the model the
// player's moves and the clock, plays back what each step did as moves of the block objects,
// sounds and events, and keeps the profile (score, saved board, game over) up to date.
class GameManager : public engine::Component {
 public:
  using BlockRef = engine::Ref<engine::GameObject>;

  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local GameManager* Ins = nullptr;
  static constexpr int32_t kRoadCount = BoardModel::kRoadCount;
  static constexpr int32_t kRowCount = BoardModel::kRowCount;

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

  // The rules' state of the board.
  const BoardModel& Model() const { return model_; }
  BoardModel& Model() { return model_; }

  // Sending.
  bool CanSendBlock() const { return !model_.Moving(); }
  void SendBlock(int32_t roadID, bool needMove);
  void SendOneBlock(int32_t roadID, bool needMove, float number);
  float GetItemPosY(int32_t itemIdx) const;
  // The resting y of a block in `row`.
  float RestY(int32_t row) const { return GetItemPosY(row) - blockSize + offsetSize; }
  void SaveBlockNumber();
  void Clear();
  // The board view hands over the object it made for the block being placed; returns the
  // block's cell, or none when no block is being placed.
  std::optional<BoardCell> AdoptBlock(engine::GameObject* obj);

  // The merge chain.
  void CheckAllBlock();
  void DestroyOneBlock(engine::GameObject* block);
  // The same after `seconds`, as a step of the board's chain (a block below a risen area).
  void DestroyOneBlockLater(engine::GameObject* block, float seconds);
  void ShowCombo(int32_t cnt) { OnComboEvent.Raise(cnt); }
  void ShowCombo();
  void CountAllBlockNumber();
  // A restored board settles as a chain would, without a combo banner.
  void SettleRestoredBoard();
  // From a send until its chain has fully ended, the waits between its steps included.
  bool Settling() const { return model_.Settling(); }
  // Whether the block moves, is being absorbed, or is held by an item's animation.
  bool IsMoving(const BlockItem& block) const;

  // Board items.
  void UseItem(int32_t itemID);
  void UseItemOver(int32_t itemID, bool isUse);
  void Switch2Block();
  // The hammer's blow is in the saved board from the moment it is paid for: the struck block
  // leaves the grid at once and the board is counted without it. Its object stays for the hit
  // animation, until DestroyOneBlock removes it and the gap closes.
  void TakeOutStruckBlock(BlockItem& block);
  // Holds a picked block still while its star plays, or lets it go.
  void HoldBlock(BlockItem& block, bool held);
  // The change item's effect, once the second pick's star has played. It is paid for only now,
  // and only while the item is still in use and both picked cells hold blocks at rest; then the
  // blocks swap. Otherwise nothing is charged, and an item still in use loses its picks, so the
  // player picks again. Returns whether the blocks swap.
  bool ApplyChangeItem();

  // Game end, save and resume.
  // Whether every send would be refused: every road full without gaps, no lowest block equal to
  // the current one, and no chain under way.
  bool IsGameOver() const;
  bool CheckGameOver();
  void GameOver() { OnGameOverEvent.Raise(); }
  void GameOverClearBlockInfo();
  void PlayNewGame();
  void ClearNewGame();
  void GameResumeSave();
  void RefreshHintInfo() { OnRefreshHintBlockInfoEvent.Raise(); }

  // The block object of a cell, or null for an empty entry or a cell outside the road lists.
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
  double Now() const;
  void StoreGameValues();
  // Ends an item use (counts and effect of a use, then OnUseItemOverEvent) without the game-over
  // test that a cancel runs.
  void EndItemUse(int32_t itemID, bool isUse);
  bool PickedBlocksAtRest();
  // A delayed call on this component that is dropped when a new game has begun meanwhile.
  void DelayInThisGame(float seconds, std::function<void()> action);

  // Playback of what the model did, then the next step of the model is arranged.
  void Play(const BoardHappenings& happenings);
  void PlayOne(const BoardHappening& h);
  void CountAllBlockNumber(float score, float highest);
  void ArrangeNextStep();
  void RunDueSteps();
  BlockItem* ViewOf(uint32_t id);
  void DestroyView(uint32_t id);

  BoardModel model_;
  std::unordered_map<uint32_t, BlockRef> views_;  // the object of each block of the model
  uint32_t adopting_ = 0;                         // the block being placed
  std::optional<double> stepArrangedAt_;          // when the model's next step is arranged
  // Bumped by every new game: a game-over clear arranged in an earlier game is dropped.
  uint32_t gameGeneration_ = 0;
  bool quietCombo_ = false;  // the chain that settles a restored board shows no combo
};
