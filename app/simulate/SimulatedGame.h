#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/ScriptRecorder.h"
#include "engine/Prefs.h"

namespace engine {
class TextResources;
}

namespace upmerge::app {

// How the simulated player picks its road: any road that takes the current block, or the one
// whose send scores most once its chain has settled (ties to the lowest road).
enum class Policy { Random, Greedy };

struct GameSetup {
  uint32_t seed = 0;  // of the game's random source
  Policy policy = Policy::Random;
  int32_t startTier = 1;  // base power of the first blocks dealt (1..7)
  // Saved values the game starts from besides those of the tier (a board, a score).
  std::vector<std::pair<std::string, engine::PrefValue>> stored;
  // Whether frames in which nothing would happen are left out (below).
  bool skipIdleFrames = true;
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

// Plays one complete game on the game screen with the real rules and runtime and nothing drawn,
// from a fresh in-memory store, as `upmerge --headless --scene GameScene --seed S` starts: the
// player closes the start-from chooser and every dialog that opens on the way, sends until the
// game-over dialog opens (or no road takes the current block), and the record is filled. With
// `script` every command is written there, so that the script replays the game. False with
// `error` when the game cannot go on.
//
// The game runs in the headless driver's frames of 1/60 s, at the very times the driver's
// `frames` command gives them, so that a game ends as its replay does. Frames in which nothing
// would happen are skipped: no tween completes, no delayed call falls due, no component waits
// for its first run and no screen switch is pending. The frame that follows runs at its own time,
// so it sees what the driver's would. Only per-frame updates that count their frames' lengths
// (looping effects, the pointer's highlight) see longer frames, and none of them touches the
// board or the profile.
bool PlayGame(const GameSetup& setup, engine::TextResources& text, GameRecord& record,
              std::string& error, Script* script = nullptr);

}  // namespace upmerge::app
