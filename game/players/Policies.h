#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "game/board/GameModel.h"

// Automatic players of the game model, for the balance simulator and the tests that play whole
// games: they choose the road of the next send.
namespace players {

// random: any road that takes the current block. greedy: the send that leaves the fewest
// blocks once its chain has settled, then the one whose block lands touching the most equal
// blocks, then the shorter road, then the road further left. expert: the search of
// ExpertPlayer.h.
enum class Policy { Random, Greedy, Expert };

// Reads a policy's name: "random", "greedy", "expert", or "expert:MS" (the expert thinks
// longer, MS milliseconds a move, 0.1 to 60000; else `thinkMs` is 0). False for anything else.
bool ParsePolicy(const std::string& text, Policy& policy, double& thinkMs);

// A player's room for trying sends, kept from move to move so that a move allocates nothing.
struct Scratch {
  GameModel trial;
  GameModel::Reports reports;
};

// The road `policy` sends the current block up on a game at rest, or -1 when no road takes it.
// `rng` is the player's own source, apart from the game's deals; `thinkMs` the expert's longer
// think.
int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng, Scratch& scratch,
                   double thinkMs = 0);
// The same with a room of its own, for a single move.
int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng, double thinkMs = 0);

// Whether some road takes the current block.
bool AnyRoadTakes(const GameModel& game);

}  // namespace players
