#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/board/GameModel.h"

namespace players {

// The road the best-road hint shows for a settled game: the expert's choice for the current
// block. Each position is searched once: while the board's values and the game's values stay as
// they were, the road found for them holds without a new search.
class RoadHint {
 public:
  // The road for the current block of a settled game, or -1 when no road takes it.
  using Search = std::function<int32_t(const GameModel&)>;

  RoadHint();
  explicit RoadHint(Search search) : search_(std::move(search)) {}

  // Every cell's value, road by road (0 for an empty cell).
  using Cells = std::array<float, BoardModel::kRoadCount * BoardModel::kRowCount>;
  static Cells CellsOf(const BoardModel& board);

  // The road for `game` played with `values` (the screen keeps the game's values apart from the
  // board's model and hands them in); `cells` are CellsOf its board, which the caller has read
  // already to tell whether the board is at rest.
  int32_t Find(const GameModel& game, const GameModel::Values& values, const Cells& cells);

 private:
  struct Position {
    Cells cells{};
    GameModel::Values values;
    bool operator==(const Position&) const = default;
  };

  Search search_;
  std::optional<Position> searched_;
  int32_t found_ = -1;
};

}  // namespace players
