/*
 * Finds the hinted road and remembers the last position searched, so asking again about an
 * unchanged position costs one comparison.
 */
#include "game/players/RoadHint.h"

#include "game/players/ExpertPlayer.h"

namespace players {

RoadHint::RoadHint() : RoadHint([](const GameModel& game) { return ExpertRoad(game); }) {}

RoadHint::Cells RoadHint::CellsOf(const BoardModel& board) {
  Cells cells{};
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    for (int32_t row = 0; row < BoardModel::kRowCount; ++row) {
      const BoardBlock* block = board.At({road, row});
      cells[static_cast<size_t>(road * BoardModel::kRowCount + row)] = block ? block->numberCnt : 0;
    }
  }
  return cells;
}

int32_t RoadHint::Find(const GameModel& game, const GameModel::Values& values, const Cells& cells) {
  Position position{cells, values};
  // Before the first search `searched_` is empty, which equals no position.
  if (searched_ == position) return found_;
  // The search reads the current block from the game itself, so the caller's values go into a
  // copy.
  GameModel tried = game;
  tried.SetValues(values);
  found_ = search_(tried);
  searched_ = std::move(position);
  return found_;
}

}  // namespace players
