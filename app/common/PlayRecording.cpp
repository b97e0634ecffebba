/*
 * Records a game played in the window as a headless script. Open writes the header and the saved
 * values straight to the file. After that everything goes through the recorder: Frames asks it for
 * each frame it runs, and Line adds a command, then drains the recorder into the file and flushes.
 * Frames writes nothing itself, so whatever the recorder holds of them reaches the file with the
 * next Line, or at the end through Finish.
 */
#include "app/common/PlayRecording.h"

#include <algorithm>

#include "app/common/GameHost.h"
#include "app/headless/JsonLine.h"
#include "app/headless/Targets.h"
#include "engine/GameTime.h"

namespace upmerge::app {
namespace {

constexpr int kMostFramesAtOnce = 6;

// The command line that replays the recording.
std::string ReplayCommand(const Options& options, GameHost& host, const std::string& path) {
  std::string command = "upmerge --headless --seed " + std::to_string(host.Seed()) + " --now " +
                        FormatNumber(host.StartTime()) + " --system-language " +
                        (host.device().systemLanguage.empty() ? "C" : host.device().systemLanguage);
  if (options.scene != "LoadingScene") command += " --scene " + options.scene;
  if (options.noAds) command += " --no-ads";
  return command + " --script " + path;
}

}  // namespace

std::unique_ptr<PlayRecording> PlayRecording::Open(const Options& options, GameHost& host,
                                                   std::string& error) {
  std::unique_ptr<PlayRecording> recording(new PlayRecording(*options.record));
  recording->file_ << "# Play in the window, recorded. Replay it with\n#   "
                   << ReplayCommand(options, host, *options.record) << "\n";
  for (const auto& [key, value] : host.prefs().All()) {
    const std::optional<std::string> line = PrefSetCommand(key, value);
    recording->file_ << (line ? *line : "# saved value left out, no command writes it: " + key)
                     << '\n';
  }
  recording->file_.flush();
  // A stream's error state sticks, so this one test covers the opening and every write above.
  if (recording->file_) return recording;
  error = "cannot write the recording " + *options.record;
  return nullptr;
}

void PlayRecording::Frames(GameHost& host, double seconds) {
  constexpr double kFrame = engine::SecondsOf(engine::kFrameTicks);
  // With 0.010 s left over and 0.010 s new, one frame runs and about 0.003 s stays owed. Time
  // beyond the cap of six frames is dropped, not caught up later.
  owed_ = std::min(owed_ + seconds, kMostFramesAtOnce * kFrame);
  while (owed_ >= kFrame) {
    owed_ -= kFrame;
    host.Advance(recorder_.NextFrame());
  }
}

void PlayRecording::Tap(GameHost& host, const engine::GameObject* target) {
  Line(TapCommand(host.world(), target));
}

void PlayRecording::Line(const std::string& line) {
  recorder_.Command(line);
  Write();
}

void PlayRecording::Finish() {
  Line("dump");
}

void PlayRecording::Write() {
  for (const std::string& line : recorder_.TakeLines()) file_ << line << '\n';
  file_.flush();
}

}  // namespace upmerge::app
