/*
 * Passes the board's reports on to the records and stores the result: moves, merges and combos
 * write only the running counts, while game ends and resets write everything. Play time is added
 * at sends and at game ends.
 */
#include "engine/World.h"
#include "game/profile/RecordsStore.h"
#include "game/profile/UserManager.h"

// A send into an empty board begins a game: an earlier game counted at its game over is done.
void UserManager::RecordSend() {
  if (curScore == 0 && records.gameCounted) {
    // Not played, so this adds no entry and only releases the counted game.
    records.NewGame(0, 2, false, highestScore);
    RecordsStore::Save(Store(), records);
  }
  records.CountSend();
  CountPlayTime();
  RecordsStore::SaveCounts(Store(), records);
}

void UserManager::RecordMerge() {
  records.CountMerge();
  RecordsStore::SaveCounts(Store(), records);
}

void UserManager::RecordCombo(int32_t cnt) {
  // Without a new longest combo there is nothing to store.
  if (cnt <= records.longestCombo) return;
  records.CountCombo(cnt);
  RecordsStore::SaveCounts(Store(), records);
}

void UserManager::RecordGameOver() {
  CountPlayTime();
  lastEnding = records.EndGame(curScore, curGameHighestNumber, highestScore);
  RecordsStore::Save(Store(), records);
}

void UserManager::RecordNewGame() {
  CountPlayTime();
  records.NewGame(curScore, curGameHighestNumber, curScore > 0, highestScore);
  RecordsStore::Save(Store(), records);
}

void UserManager::ResetRecords() {
  records = {};
  RecordsStore::Save(Store(), records);
}

void UserManager::CountPlayTime() {
  const double now = world().Time();
  records.CountPlay(now - lastMoveTime_);
  // Moved up on each call, so no stretch of time is counted twice.
  lastMoveTime_ = now;
}
