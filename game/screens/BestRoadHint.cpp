/*
 * Each frame, Update reduces the board's state to one road number and hands it to Light, with -1
 * for no light. Settled gates the search: it restarts its clock while the board is busy or when
 * the cells change, and leaves in restCells_ the snapshot that Find then reads, so it has to run
 * first.
 */
#include "game/screens/BestRoadHint.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/board/GameManager.h"
#include "game/profile/Comfort.h"
#include "game/screens/GameScene.h"

void BestRoadHint::Update(float /*dt*/) {
  const GameManager* board = GameManager::Ins;
  if (!light || !board) return;
  const bool shown = Comfort::BestRoadHinted(world()) && Settled(*board);
  // Settled has read the board's cells just now: the search needs no second read.
  Light(*board, shown ? hint.Find(board->Game(), board->ProfileValues(), restCells_) : -1);
}

bool BestRoadHint::AtRest(const GameManager& board) const {
  if (board.Settling() || board.curUsingItemId != 0) return false;
  if (!currentBlock || !currentBlock->ActiveInHierarchy()) return false;
  return std::none_of(covers.begin(), covers.end(),
                      [](const engine::GameObject* c) { return c->ActiveInHierarchy(); });
}

bool BestRoadHint::Settled(const GameManager& board) {
  // A tenth of a second beyond the chooser's wait: its check runs after this update.
  constexpr double kAfterChooser = 0.1;
  if (!AtRest(board)) {
    restSince_.reset();
    return false;
  }
  const players::RoadHint::Cells cells = players::RoadHint::CellsOf(board.Game().Board());
  // An empty restSince_ means the last check found the board busy, so the wait starts over even
  // when the cells match the old snapshot.
  if (!restSince_ || cells != restCells_) {
    restSince_ = world().Time();
    restCells_ = cells;
  }
  return world().Time() - *restSince_ >= GameScene::kStartFromCheckDelay + kAfterChooser;
}

void BestRoadHint::Light(const GameManager& board, int32_t road) {
  // road_ starts at -1, so an opening -1 returns here without touching the light, which must
  // therefore start inactive.
  if (road == road_) return;
  const bool known = road >= 0 && static_cast<size_t>(road) < board.roadObjList.size();
  const engine::GameObject* lane =
      known ? board.roadObjList[static_cast<size_t>(road)].Get() : nullptr;
  // A road with no lane object is kept as -1, so road_ names only a road that is lit.
  road_ = lane ? road : -1;
  light->SetActive(lane != nullptr);
  if (lane) light->localPosition = lane->localPosition;
}
