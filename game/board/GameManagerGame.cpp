#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/board/GameManager.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr float kGameOverClearDelay = 0.5f;

}  // namespace

bool GameManager::IsGameOver() const {
  return Model().IsGameOver(engine::Need(UserManager::Ins).curBlockNumber);
}

bool GameManager::CheckGameOver() {
  if (!IsGameOver()) return false;
  ReportGameOver();
  return true;
}

void GameManager::ReportGameOver() {
  engine::Need(UserManager::Ins).RecordGameOver();
  OnGameOverEvent.Raise();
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

bool GameManager::StartFrom(const StartOffer& offer) {
  GameModel::Reports reports;
  if (!Fresh().StartFrom(offer, reports)) return false;
  Play(reports);
  UserManager& user = engine::Need(UserManager::Ins);
  user.ChangeCurBlockNumber(static_cast<int32_t>(model_.GetValues().current));
  Utils::StoreFloat(Store(), "curBlockNumber", user.curBlockNumber);
  return true;
}

// The old blocks' objects go with the new game's event.
void GameManager::PlayNewGame() {
  engine::Need(UserManager::Ins).RecordNewGame();
  ClearNewGame();
  OnNewGameEvent.Raise();
  for (BlockRef& view : oldViews_) {
    if (view) view->DestroyImmediate();
  }
  oldViews_.clear();
}

// The model starts the game; the profile's values follow it, each written as it changes. An
// item in use ends without the game-over test: the board it would test is being cleared.
void GameManager::ClearNewGame() {
  ++gameGeneration_;
  UserManager& user = engine::Need(UserManager::Ins);
  GameModel::Reports reports;
  GameModel::RangeDeal deal(*world().services().random);
  Fresh().NewGame(deal, reports);
  const GameModel::Values& values = model_.GetValues();
  user.curGameHammerCnt = values.hammerUses;
  Utils::StoreInt(Store(), "curGameHammerCnt", user.curGameHammerCnt);
  user.curGameChangeitemCnt = values.changeUses;
  Utils::StoreInt(Store(), "curGameChangeitemCnt", user.curGameChangeitemCnt);
  Utils::StoreFloat(Store(), "curHighBlockNumber", user.curHighBlockNumber);
  user.ChangeCurGameHighestNumber(values.gameHighest);
  user.curBlockNumber = values.current;
  user.nextBlockNumber = values.next;
  KeepUndo(std::nullopt);
  user.SetTierOffered(0);
  for (const GameModel::Report& report : reports) PlayOne(report);
  OnRefreshHintBlockInfoEvent.Raise();
  SaveBlockNumber();
  Clear();
  CountAllBlockNumber();
}

void GameManager::GameResumeSave() {
  CountAllBlockNumber();
  StoreGameValues();
}
