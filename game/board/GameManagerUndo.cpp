#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/GameManager.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

UndoSnapshot GameManager::TakeSnapshot() const {
  const UserManager& user = engine::Need(UserManager::Ins);
  return {Model().Snapshot(),        user.curScore,
          user.curBlockNumber,       user.nextBlockNumber,
          user.curGameHighestNumber, user.baseNumberPowCnt};
}

bool GameManager::CanUndo() const {
  return undo_.has_value() && !Settling() && curUsingItemId == 0;
}

void GameManager::KeepUndo(std::optional<UndoSnapshot> snapshot) {
  if (!snapshot && !undo_) return;
  if (snapshot) {
    undoSaver_.Save(Store(), *snapshot, undo_ ? &*undo_ : nullptr);
  } else {
    UndoSnapshot::Drop(Store());
  }
  undo_ = std::move(snapshot);
}

// What the player was paid or charged since the send (diamonds, quests, the best score,
// milestones, a tier's bonus) stays as it is.
bool GameManager::Undo(int32_t price) {
  if (!CanUndo() || !engine::Need(UserManager::Ins).ChangeDiamond(-price)) return false;
  const UndoSnapshot s = *undo_;
  KeepUndo(std::nullopt);
  RestoreSnapshot(s);
  OnUndoEvent.Raise();
  return true;
}

// The board is rebuilt at rest from the snapshot, as a saved game is, then counted and saved.
// The base power goes back too; a tier rise taken back offers no second bonus in this game.
void GameManager::RestoreSnapshot(const UndoSnapshot& s) {
  ++gameGeneration_;  // a game-over clear still due is dropped: the game goes on
  for (auto& [id, view] : views_) {
    if (view) view->DestroyImmediate();
  }
  views_.clear();
  model_.ClearBoard();
  curUsingItemId = 0;
  UserManager& user = engine::Need(UserManager::Ins);
  user.SetTierOffered(std::max(user.baseNumberPowCnt, user.TierOffered()));
  user.baseNumberPowCnt = s.basePow;
  Utils::StoreInt(Store(), "baseNumber", s.basePow);
  user.SendChangeCurGameHighestNumberMsg(s.gameHighest);
  user.curBlockNumber = s.current;
  user.nextBlockNumber = s.next;
  for (int32_t road = 0; road < kRoadCount; ++road) {
    for (float v : s.board[static_cast<size_t>(road)]) {
      if (v > 0) SendOneBlock(road, false, v);
    }
  }
  OnRefreshHintBlockInfoEvent.Raise();
  CountAllBlockNumber();
  SettleRestoredBoard();
}
