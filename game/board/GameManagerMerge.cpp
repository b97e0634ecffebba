/*
 * Runs the merge chain on screen. Each entry point passes the clock to the model, which lists what
 * happened; playback turns that list into block moves, sounds and profile updates. The model's
 * next step is then arranged with the scheduler, whose call runs the steps due and arranges again,
 * until the model has none left.
 */
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kMergeSound = 2;
constexpr int32_t kMergeQuest = 2;
using Happened = BoardHappening::Kind;

}  // namespace

void GameManager::CheckAllBlock() {
  BoardHappenings happened;
  model_.CheckAllBlock(Now(), happened);
  Play(happened);
}

void GameManager::SettleRestoredBoard() {
  // Set before playback, because the pass that ends the chain may already be in this call's list.
  // That pass clears it.
  quietCombo_ = true;
  BoardHappenings happened;
  model_.SettleRestored(Now(), happened);
  Play(happened);
}

void GameManager::DestroyOneBlock(engine::GameObject* block) {
  const BlockItem* piece = BlockItem::Of(block);
  if (!piece) return;
  BoardHappenings happened;
  model_.DestroyOneBlock(piece->blockId, Now(), happened);
  Play(happened);
}

void GameManager::DestroyOneBlockLater(engine::GameObject* block, float seconds) {
  if (const BlockItem* piece = BlockItem::Of(block)) {
    model_.DestroyOneBlockLater(piece->blockId, Now(), seconds);
    // Nothing has happened yet to play, but the new step may be due sooner than the one arranged.
    ArrangeNextStep();
  }
}

void GameManager::ShowCombo() {
  if (comboCnt > 1) ShowCombo(comboCnt);
}

void GameManager::CountAllBlockNumber() {
  CountAllBlockNumber(model_.Score(), model_.Highest());
}

void GameManager::CountAllBlockNumber(float score, float highest) {
  UserManager& user = engine::Need(UserManager::Ins);
  user.RefreshChangeHighBlock(highest);
  user.SaveBlockInfo(model_.Snapshot());
  user.ChangeCurScore(score);
  StoreGameValues();
  // Last, so the board and score are already handed to the profile when game-over listeners run.
  CheckGameOver();
}

void GameManager::Play(const BoardHappenings& happenings) {
  for (const BoardHappening& h : happenings) PlayOne(h);
  ArrangeNextStep();
}

// What a step did, as the player sees and hears it. The moves take the rules' durations, so the
// pictures arrive when the model's steps end.
void GameManager::PlayOne(const BoardHappening& h) {
  // Null for a block being placed: its object is registered only during the event below.
  BlockItem* block = ViewOf(h.block);
  switch (h.kind) {
    case Happened::Placed:
      // AdoptBlock reads this id while the event runs, to tie the new object to its block.
      adopting_ = h.block;
      OnSendBlockEvent.Raise(h.cell.road, h.flying, h.value);
      adopting_ = 0;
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
      PlaySound(kMergeSound);
      break;
    case Happened::Counted:
      CountAllBlockNumber(h.value, h.highest);
      break;
    case Happened::PassEnded:
      // Here the flag means the chain goes on. Three such passes and a final one without it show a
      // combo of 3; a single one shows none.
      if (h.flying) {
        ++comboCnt;
      } else {
        if (comboCnt >= 2 && !quietCombo_) ShowCombo(comboCnt);
        quietCombo_ = false;
      }
      break;
    case Happened::Shifted:
      if (block) {
        // With the default sizes, row 0 rests at y 556 and row 1 at 371, one block plus one gap
        // (185) lower.
        block->Move2Pos(RestY(h.cell.row), megreMoveTime);
        block->ChangeBlockInfo({static_cast<float>(h.cell.road), static_cast<float>(h.cell.row)});
      }
      break;
    case Happened::Swapped:
      if (BlockItem* other = ViewOf(h.other); block && other) {
        // Both positions are read before either block is told to move, so each gets the other's
        // starting place.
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

// The model's next step runs in the frame its time falls in, as a delayed call would.
void GameManager::ArrangeNextStep() {
  const std::optional<double> due = model_.NextDue();
  // A call arranged no later than this step is enough, since it arranges again when it runs. With
  // one at 5.2, a step due at 5.4 adds nothing, but one due at 5.0 gets its own call.
  if (!due || (stepArrangedAt_ && *stepArrangedAt_ <= *due)) return;
  stepArrangedAt_ = due;
  world().scheduler().Arrange(this, *due, [this, at = *due] {
    // A call overtaken by an earlier one still runs, and must not erase the record of a different
    // time.
    if (stepArrangedAt_ == at) stepArrangedAt_.reset();
    RunDueSteps();
  });
}

void GameManager::RunDueSteps() {
  BoardHappenings happened;
  // A late frame may have several steps due; each is played before the next one changes the model.
  while (model_.RunNext(Now(), happened)) {
    for (const BoardHappening& h : happened) PlayOne(h);
    happened.clear();
  }
  ArrangeNextStep();
}
