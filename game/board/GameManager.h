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
#include "game/board/GameModel.h"
#include "game/board/UndoSnapshot.h"

namespace engine {
class GameObject;
class PrefsStore;
}  // namespace engine

class BlockItem;
class ChessBord;

// The board controller. The rules live in its GameModel; this component hands the model the
// profile's values, the player's moves and the clock, and plays back what each step reports as
// moves of the block objects, sounds, events and profile writes.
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
  // A block absorbed its equal neighbours.
  engine::Event<> OnMergeEvent;
  // The last send was taken back.
  engine::Event<> OnUndoEvent;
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
  // How long the hammer's blow and a swap's second pick show before the rule takes effect.
  float hammerTime = 1.0f / 3;
  float starTime = 1.0f / 3;

  GameManager() { changeItemPos.reserve(2); }

  // The rules' state of the game and of its board.
  const GameModel& Game() const { return model_; }
  const BoardModel& Model() const { return model_.Board(); }
  // The game's values as the profile and this component hold them now; the model takes them
  // before each operation.
  GameModel::Values ProfileValues() const;

  // Sending.
  bool CanSendBlock() const { return !Model().Moving(); }
  void SendBlock(int32_t roadID, bool needMove);
  void SendOneBlock(int32_t roadID, bool needMove, float number);
  float GetItemPosY(int32_t itemIdx) const;
  // The resting y of a block in `row`.
  float RestY(int32_t row) const { return GetItemPosY(row) - blockSize + offsetSize; }
  void SaveBlockNumber();
  void Clear();

  // The merge chain.
  void CheckAllBlock();
  void DestroyOneBlock(engine::GameObject* block);
  void ShowCombo(int32_t cnt) { OnComboEvent.Raise(cnt); }
  void ShowCombo();
  void CountAllBlockNumber();
  // A restored board settles as a chain would, without a combo banner.
  void SettleRestoredBoard();
  // From a send until its chain has fully ended, the waits between its steps included.
  bool Settling() const { return model_.NextDue().has_value() || Model().Moving(); }
  // Whether the block moves, is being absorbed, or is held by an item's animation.
  bool IsMoving(const BlockItem& block) const;

  // Board items.
  void UseItem(int32_t itemID);
  void UseItemOver(int32_t itemID, bool isUse);
  // A tap on a board block while an item is in use: the model decides what it does.
  void PickBlock(const BlockItem& block);
  // Holds a block still, as an item's animation does, or lets it go.
  void HoldBlock(const BlockItem& block, bool held);

  // Undo: the game as it stood just before the last send, kept and stored at every send; a new
  // game or an item that takes effect drops it.
  bool HasUndo() const { return undo_.has_value(); }
  // An undo is taken only with the board at rest and no item in use.
  bool CanUndo() const;
  // Takes back the last send with its whole chain, paying `price` diamonds; false (nothing
  // changes) when CanUndo is false or the payment is refused.
  bool Undo(int32_t price);
  // Something else wrote to the store (a tool): the next undo saved is written whole.
  void ForgetStoredUndo() { undoSaver_.Forget(); }

  // A new game's first block bought from the start-from chooser's `offer`, the value stored at
  // once: the diamonds are spent, so leaving before the first send must not lose it. False
  // (nothing changes) when the diamonds fall short.
  bool StartFrom(const StartOffer& offer);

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
  // The stored undo is read before the screen's buttons are enabled.
  void Awake() override;
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

 private:
  engine::PrefsStore& Store() const;
  double Now() const;
  void StoreGameValues();
  // A delayed call on this component that is dropped when a new game has begun meanwhile.
  void DelayInThisGame(float seconds, std::function<void()> action);

  UndoSnapshot TakeSnapshot() const;
  void KeepUndo(std::optional<UndoSnapshot> snapshot);
  void RestoreSnapshot(const UndoSnapshot& s);

  // The model, handed the values the profile and this component hold, for one operation.
  GameModel& Fresh();
  // Playback of what the model reported, then the next step of the model is arranged.
  void Play(const GameModel::Reports& reports);
  void PlayOne(const GameModel::Report& report);
  void On(const GameModel::BoardStep& step);
  void On(const GameModel::Dealt& dealt);
  void On(const GameModel::InterstitialDue&);
  void On(const GameModel::Combo& combo);
  void On(const GameModel::AreaRose&) {}  // the profile raises it as it counts the board
  void On(const GameModel::GameOver&) { ReportGameOver(); }
  // The game ends (the profile counts it), then the dialog opens.
  void ReportGameOver();
  void On(const GameModel::ItemTaken& taken);
  void On(const GameModel::Paid& paid);
  void On(const GameModel::ItemEnded& ended);
  void On(const GameModel::Struck& struck);
  void On(const GameModel::Picked& picked);
  void On(const GameModel::Unpicked& unpicked);
  void On(const GameModel::SwapComing& coming);
  void On(const GameModel::PicksDropped&);
  void Placed(const BoardHappening& h);
  void Swapped(const BoardHappening& h);
  void CountAllBlockNumber(float score, float highest);
  void ArrangeNextStep();
  void RunDueSteps();
  BlockItem* ViewOf(uint32_t id);
  void DestroyView(uint32_t id);
  void ShowItemUse(bool inUse);

  GameModel model_;
  std::unordered_map<uint32_t, BlockRef> views_;  // the object of each block of the model
  std::vector<BlockRef> oldViews_;                // a new game's old blocks, until its event
  std::optional<double> stepArrangedAt_;          // when the model's next step is arranged
  // Bumped by every new game: a game-over clear arranged in an earlier game is dropped.
  uint32_t gameGeneration_ = 0;
  std::optional<UndoSnapshot> undo_;
  UndoSaver undoSaver_;
  std::vector<std::vector<float>> board_;  // the board in the saved layout, room reused
};
