#pragma once

#include <cstdint>
#include <random>

class GameModel;

// Automatic players of the game model, for the balance simulator and the tests that play whole
// games: they choose the road of the next send.
namespace players {

// random: any road that takes the current block. greedy: the send that leaves the fewest
// blocks once its chain has settled, then the one whose block lands touching the most equal
// blocks, then the shorter road, then the road further left.
enum class Policy { Random, Greedy };

// The road `policy` sends the current block up on a game at rest, or -1 when no road takes it.
// `rng` is the player's own source, apart from the game's deals.
int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng);

// Whether some road takes the current block.
bool AnyRoadTakes(const GameModel& game);

}  // namespace players
