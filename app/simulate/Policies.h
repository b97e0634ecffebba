#pragma once

#include <random>

#include "app/simulate/SimulatedGame.h"

class BoardModel;

namespace upmerge::app {

// The road the policy sends `current` up on a board at rest, or -1 when no road takes it.
// `rng` is the player's own source, apart from the game's. The greedy player tries each road on
// a copy of the board's rules and takes the one whose chain, played to its end, leaves the
// highest score; a tie goes to the lowest road.
int ChooseRoad(Policy policy, const BoardModel& board, float current, std::mt19937& rng);

}  // namespace upmerge::app
