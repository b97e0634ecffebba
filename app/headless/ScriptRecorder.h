#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace upmerge::app {

// The headless driver's frame.
inline constexpr double kDriverFrame = 1.0 / 60;

// Writes what drives a world as headless driver script lines, so that the driver replays it
// frame for frame: the frames run between two commands become one `frames N` line before the
// second. Each frame is aimed at a whole number of steps after the last command, as the driver's
// `frames` command aims its frames, so the replayed frames have the very lengths of these.
class ScriptRecorder {
 public:
  // The length of the next frame of a world whose clock reads `worldTime`; counts that frame.
  float NextFrame(double worldTime) {
    ++frames_;
    return static_cast<float>(since_ + static_cast<double>(frames_) * kDriverFrame - worldTime);
  }
  // A command given at `worldTime`, after the frames so far.
  void Command(const std::string& line, double worldTime) {
    EndFrames(worldTime);
    lines_.push_back(line);
  }
  // Writes the frames so far, as at the end of a recording.
  void EndFrames(double worldTime) {
    if (frames_ > 0) lines_.push_back("frames " + std::to_string(frames_));
    frames_ = 0;
    since_ = worldTime;
  }
  // The lines not yet taken, in order.
  std::vector<std::string> TakeLines() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
  }

 private:
  double since_ = 0;  // the world's clock at the last command
  int64_t frames_ = 0;
  std::vector<std::string> lines_;
};

// The `pref set` line that stores `value` under `key`; none when the command cannot carry it (a
// key with a blank, a float that is not finite, a text with a line break).
std::optional<std::string> PrefSetCommand(const std::string& key, const engine::PrefValue& value);

}  // namespace upmerge::app
