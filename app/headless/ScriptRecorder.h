#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameTime.h"
#include "engine/Prefs.h"

namespace upmerge::app {

// Writes what drives a world as headless driver script lines, so that the driver replays it
// frame for frame: the frames run between two commands become one `frames N` line before the
// second. The frames are the driver's own, of a whole number of ticks each, so the replayed
// frames end at the very times of these.
class ScriptRecorder {
 public:
  // The length in ticks of the next frame; counts that frame.
  int64_t NextFrame() {
    ++frames_;
    return engine::kFrameTicks;
  }
  // The same for the next `n` frames at once.
  int64_t NextFrames(int64_t n) {
    frames_ += n;
    return n * engine::kFrameTicks;
  }
  // A command given after the frames so far.
  void Command(const std::string& line) {
    if (frames_ > 0) lines_.push_back("frames " + std::to_string(frames_));
    frames_ = 0;
    lines_.push_back(line);
  }
  // The lines not yet taken, in order.
  std::vector<std::string> TakeLines() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
  }

 private:
  int64_t frames_ = 0;
  std::vector<std::string> lines_;
};

// The `pref set` line that stores `value` under `key`; none when the command cannot carry it (a
// key with a blank, a float that is not finite, a text with a line break).
std::optional<std::string> PrefSetCommand(const std::string& key, const engine::PrefValue& value);

}  // namespace upmerge::app
