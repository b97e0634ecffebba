#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "game/players/Policies.h"

namespace upmerge::app {

using players::Policy;

struct GameSetup {
  uint32_t seed = 0;  // of the game's random source
  Policy policy = Policy::Random;
  double thinkMs = 0;     // the expert's longer think per move; 0 for its default
  int32_t startTier = 1;  // base power of the first blocks dealt (1..7)
  // The start-from chooser's offer bought (its place in kStartOffers), or none: it is closed.
  std::optional<size_t> startOffer;
  // Saved values the game starts from besides those of the tier (a board, a score).
  std::vector<std::pair<std::string, engine::PrefValue>> stored;
};

// The figures of one complete game.
struct GameRecord {
  uint32_t seed = 0;
  int32_t sends = 0;
  float score = 0;
  float highestBlock = 2;
  int32_t highestTier = 1;
  int32_t largestCombo = 0;  // the largest count the combo banner showed, 0 if it never showed
  int32_t longestChain = 0;  // the most merging passes that one send set off
  std::vector<std::vector<float>> board;  // at the end: per road, row 0 first
  bool operator==(const GameRecord&) const = default;
};

// A game as headless driver script lines: the frames between the player's taps and the taps.
using Script = std::vector<std::string>;

// Plays one complete game on the game model alone, as `upmerge --headless --scene GameScene
// --seed S` plays it from a fresh store: the same deals from the seeded source, the steps of the
// chains run in the driver's frames of 1/60 s at the very times its `frames` command gives them,
// the start-from chooser closed or its offer bought and the change-block-area dialog closed as a
// player would, and sends
// until the game-over dialog opens. With `script` every command is written there, so that the
// driver replays the game to the same board, score and sends. False with `error` when the game
// cannot go on: a board on which no road takes the block while the game is not over is a fault.
bool PlayGame(const GameSetup& setup, GameRecord& record, std::string& error,
              Script* script = nullptr);

}  // namespace upmerge::app
