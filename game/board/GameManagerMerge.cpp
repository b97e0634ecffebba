/*
 * Plays the model's reports on the screen and keeps its timed steps running. An operation gathers
 * reports, Play passes each to its On overload, copies the model's state into the manager's fields
 * and arranges a call for the next due step. That call runs RunDueSteps, which ends in Play again,
 * so a chain of merges carries itself on until no step is due. Views are found by block id in
 * views_.
 */
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/board/ChessBord.h"
#include "game/board/GameManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kMergeSound = 2;
constexpr int32_t kMergeQuest = 2;
using Happened = BoardHappening::Kind;

}  // namespace

void GameManager::CheckAllBlock() {
  GameModel::Reports reports;
  Fresh().RunPass(Now(), reports);
  Play(reports);
}

void GameManager::SettleRestoredBoard() {
  GameModel::Reports reports;
  Fresh().SettleRestored(Now(), reports);
  Play(reports);
}

// The view is not destroyed here but when a Gone or Removed step for the block is played.
void GameManager::DestroyOneBlock(engine::GameObject* block) {
  const BlockItem* piece = BlockItem::Of(block);
  if (!piece) return;
  GameModel::Reports reports;
  Fresh().Remove(piece->blockId, Now(), reports);
  Play(reports);
}

void GameManager::On(const GameModel::Combo& combo) {
  engine::Need(UserManager::Ins).RecordCombo(combo.count);
  ShowCombo(combo.count);
}

void GameManager::ShowCombo() {
  if (comboCnt > 1) ShowCombo(comboCnt);
}

// Counts the board as it stands, without a model report, so the game-over test has to be made
// here; a count inside a chain brings its own GameOver report.
void GameManager::CountAllBlockNumber() {
  CountAllBlockNumber(Model().Score(), Model().Highest());
  CheckGameOver();
}

void GameManager::CountAllBlockNumber(float score, float highest) {
  UserManager& user = engine::Need(UserManager::Ins);
  user.RefreshChangeHighBlock(highest);
  // Refills board_ before it is saved. Reports play after their operation has finished, so this is
  // the board at its end, while score and highest come from the caller.
  Model().Snapshot(board_);
  user.SaveBlockInfo(board_);
  user.ChangeCurScore(score);
  StoreGameValues();
}

// The fields are copied after the handlers have run, so they end up with the model's final state
// whatever a handler set. A pick at road 2, row 3 is listed as {2, 3}; one no longer on the board
// is left out.
void GameManager::Play(const GameModel::Reports& reports) {
  for (const GameModel::Report& report : reports) PlayOne(report);
  const GameModel::Values& values = model_.GetValues();
  comboCnt = values.combo;
  sendBlockCnt = values.sends;
  curUsingItemId = static_cast<int32_t>(model_.ItemInUse());
  changeItemPos.clear();
  for (uint32_t id : model_.Picks()) {
    if (const auto cell = Model().CellOf(id)) {
      changeItemPos.push_back({static_cast<float>(cell->road), static_cast<float>(cell->row)});
    }
  }
  ArrangeNextStep();
}

void GameManager::PlayOne(const GameModel::Report& report) {
  // The lambda is compiled for every type in the variant, so a new kind of report needs an On
  // overload before this builds.
  std::visit([this](const auto& r) { On(r); }, report);
}

// What a step of the board did, as the player sees and hears it. The moves take the rules'
// durations, so the pictures arrive when the model's steps end.
void GameManager::On(const GameModel::BoardStep& step) {
  const BoardHappening& h = step.happening;
  BlockItem* block = ViewOf(h.block);
  switch (h.kind) {
    case Happened::Placed:
      Placed(h);
      break;
    case Happened::Doubled:
    case Happened::ValueStep:
      if (block) block->ChangeNumber(h.value);
      break;
    case Happened::Absorbed:
      if (const BlockItem* absorber = ViewOf(h.other); block && absorber) {
        const engine::Vec3 to = absorber->gameObject()->localPosition;
        block->Move2Pos({to.x, to.y}, megreMoveTime);
      }
      break;
    case Happened::Merged:
      engine::Need(UserManager::Ins).ChangeDailyQuestInfo(kMergeQuest);
      engine::Need(UserManager::Ins).RecordMerge();
      OnMergeEvent.Raise();
      PlaySound(kMergeSound);
      break;
    case Happened::Counted:
      // For a count, value holds the board's score and not a block's number.
      CountAllBlockNumber(h.value, h.highest);
      break;
    case Happened::PassEnded:
      break;
    case Happened::Shifted:
      if (block) {
        block->Move2Pos(RestY(h.cell.row), megreMoveTime);
        block->ChangeBlockInfo({static_cast<float>(h.cell.road), static_cast<float>(h.cell.row)});
      }
      break;
    case Happened::Swapped:
      Swapped(h);
      break;
    case Happened::Gone:
      DestroyView(h.block);
      break;
    case Happened::Removed:
      DestroyView(h.block);
      engine::Need(UserManager::Ins).SendChangeCurGameHighestNumberMsg(h.highest);
      break;
  }
}

// The board view makes the block's object; the block's taps come back here.
void GameManager::Placed(const BoardHappening& h) {
  ChessBord* view = chessBorad ? chessBorad->GetComponent<ChessBord>() : nullptr;
  // A negative road turns into a huge size_t and fails the size test below.
  const auto road = static_cast<size_t>(h.cell.road);
  if (view && road < roadObjList.size()) {
    ChessBord::Placement placement;
    placement.id = h.block;
    placement.road = h.cell.road;
    placement.row = h.cell.row;
    placement.value = h.value;
    const engine::GameObject* roadObj = roadObjList[road].Get();
    placement.x = roadObj ? roadObj->localPosition.x : 0;
    placement.restY = RestY(h.cell.row);
    placement.flying = h.flying;
    placement.blockSize = blockSize;
    placement.flightTime = sendMoveTime;
    if (BlockItem* block = view->GenOneBlock(placement, chessBorad.Get())) {
      views_[h.block] = BlockRef(block->gameObject());
      // The tap looks the block up by id and holds no pointer, so a tap whose view is gone does
      // nothing.
      block->OnTapEvent.Subscribe(this, [this](uint32_t id) {
        if (BlockItem* tapped = ViewOf(id)) PickBlock(*tapped);
      });
      // ShowItemUse reached only the views that existed when the item was taken, so a new block
      // sets its own state.
      block->SetTakesTaps(model_.ItemInUse() != GameModel::Item::None);
    }
  }
  OnSendBlockEvent.Raise(h.cell.road, h.flying, h.value);
}

void GameManager::Swapped(const BoardHappening& h) {
  BlockItem* block = ViewOf(h.block);
  BlockItem* other = ViewOf(h.other);
  if (!block || !other) return;
  // Both positions are read before either block moves, so each gets the other's starting place.
  const engine::Vec3 to = other->gameObject()->localPosition;
  const engine::Vec3 from = block->gameObject()->localPosition;
  block->Move2Pos({to.x, to.y}, megreMoveTime);
  other->Move2Pos({from.x, from.y}, megreMoveTime);
  block->HideStarAni();
  other->HideStarAni();
  const engine::Vec2 cell = block->blockInfo;
  block->ChangeBlockInfo(other->blockInfo);
  other->ChangeBlockInfo(cell);
}

// The model's next step runs in the frame its time falls in, as a delayed call would.
void GameManager::ArrangeNextStep() {
  const std::optional<double> due = model_.NextDue();
  // A call arranged for 1.5 also serves a step due at 2.0, since it ends in Play and arranges
  // again. A step due at 1.2 gets a call of its own, and the one at 1.5 still fires.
  if (!due || (stepArrangedAt_ && *stepArrangedAt_ <= *due)) return;
  stepArrangedAt_ = due;
  world().scheduler().Arrange(this, *due, [this, at = *due] {
    // Only the call that set the mark clears it, and before the steps run, so that Play can
    // arrange the next one.
    if (stepArrangedAt_ == at) stepArrangedAt_.reset();
    RunDueSteps();
  });
}

void GameManager::RunDueSteps() {
  GameModel::Reports reports;
  Fresh().RunDue(Now(), reports);
  Play(reports);
}
