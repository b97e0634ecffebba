/*
 * Tests for the end of a game and resets the profile, store and board for the next one. The
 * delayed wipe of the saved game is tied to the current game's number. Starting a new game raises
 * that number first, so a wipe still waiting is dropped.
 */
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "game/board/GameManager.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr float kGameOverClearDelay = 0.5f;

}  // namespace

bool GameManager::IsGameOver() const {
  return model_.IsGameOver(engine::Need(UserManager::Ins).curBlockNumber);
}

// Raises the event again on each call while the board stays lost.
bool GameManager::CheckGameOver() {
  if (!IsGameOver()) return false;
  OnGameOverEvent.Raise();
  return true;
}

// Only the store and the profile's saved board change; the board on screen stays.
void GameManager::GameOverClearBlockInfo() {
  DelayInThisGame(kGameOverClearDelay, [this] {
    UserManager& user = engine::Need(UserManager::Ins);
    user.SaveBlockInfo(std::vector<std::vector<float>>(kRoadCount, std::vector<float>{0}));
    // Goes to the store only; the profile's next number in memory is unchanged.
    Utils::StoreFloat(Store(), "nextBlockNumber", user.GenBlockNumber());
    Utils::StoreFloat(Store(), "curBlockNumber", 2);
    Utils::StoreInt(Store(), "curGameChangeitemCnt", 0);
    Utils::StoreInt(Store(), "curGameHammerCnt", 0);
    Utils::StoreFloat(Store(), "curScore", 0);
  });
}

void GameManager::PlayNewGame() {
  ClearNewGame();
  // Raised last, so listeners find the board already emptied.
  OnNewGameEvent.Raise();
}

void GameManager::ClearNewGame() {
  ++gameGeneration_;
  quietCombo_ = false;
  UserManager& user = engine::Need(UserManager::Ins);
  user.curGameHammerCnt = 0;
  Utils::StoreInt(Store(), "curGameHammerCnt", 0);
  user.curGameChangeitemCnt = 0;
  Utils::StoreInt(Store(), "curGameChangeitemCnt", 0);
  Utils::StoreFloat(Store(), "curHighBlockNumber", user.curHighBlockNumber);
  user.ChangeCurGameHighestNumber(2);
  user.curBlockNumber = 2;
  user.nextBlockNumber = user.GenBlockNumber();
  // The item ends without the game-over test: the board it would test is being cleared.
  if (curUsingItemId != 0) EndItemUse(curUsingItemId, false);
  OnRefreshHintBlockInfoEvent.Raise();
  SaveBlockNumber();
  // Must precede the count, which would otherwise save the old game's board and score.
  Clear();
  CountAllBlockNumber();
}

void GameManager::GameResumeSave() {
  CountAllBlockNumber();
  StoreGameValues();
}
