#pragma once

#include <cstdint>

#include "game/board/GameModel.h"

// The strongest road for the current block, found by expectimax over copies of the game: the
// player chooses a road for the block it holds, knowing the next one; every value dealt beyond
// that is a chance over the dealing's real odds. Leaves are scored by a board evaluation that
// favours free cells, roads that grow upwards, and lowest blocks that match the blocks to come.
namespace players {

struct ExpertThink {
  int32_t depth = 2;  // sends looked ahead: the current block, the next, then dealt ones
  // Above 0: a longer think of about this many milliseconds a move on a typical core, spent
  // deepening while the next depth fits a budget of boards searched (the same on any machine).
  double millis = 0;
};

struct ExpertMove {
  int32_t road = -1;   // -1 when no road takes the current block
  int32_t depth = 0;   // the depth of the last search, whose road this is
  int64_t boards = 0;  // the sends tried on copies of the game, over every depth
};

// The expert's move on a settled board, with how far it looked.
ExpertMove ExpertSearch(const GameModel& game, const ExpertThink& think = {});

// The road the expert sends the current block up on a settled board, or -1 when no road takes
// it.
int32_t ExpertRoad(const GameModel& game, const ExpertThink& think = {});

// The evaluation of a settled board holding `current` with `next` to come: higher is better.
// It is the board's shape (free cells, roads that grow upwards, neighbours a merge apart) plus
// how its lowest blocks match the blocks to come; a board where `current` goes nowhere is dead.
double EvaluateBoard(const BoardModel& board, float current, float next);
double BoardShape(const BoardModel& board);
double BoardMatches(const BoardModel& board, float current, float next);

}  // namespace players
