/*
 * Writes a replay script while the game is played: Open puts down the command line and saved
 * values, Frames runs fixed-length ticks, and Line adds commands stamped with the current game
 * time. The recorder gathers the script text, and Write moves it to the file. Frames does not
 * write by itself, so the waiting time reaches the file with the next command or with Finish.
 */
#include "app/common/PlayRecording.h"

#include <algorithm>

#include "app/common/GameHost.h"
#include "app/headless/JsonLine.h"
#include "app/headless/Targets.h"

namespace upmerge::app {
namespace {

// Six frames of 1/60 s, so at most 0.1 s of real time is caught up at once.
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
  // `options.record` must be set, as it is dereferenced unchecked. The constructor is private,
  // which rules out make_unique.
  std::unique_ptr<PlayRecording> recording(new PlayRecording(*options.record));
  recording->file_ << "# Play in the window, recorded. Replay it with\n#   "
                   << ReplayCommand(options, host, *options.record) << "\n";
  for (const auto& [key, value] : host.prefs().All()) {
    const std::optional<std::string> line = PrefSetCommand(key, value);
    recording->file_ << (line ? *line : "# saved value left out, no command writes it: " + key)
                     << '\n';
  }
  // The flush forces buffered text out, so the check below also catches a failed write, not just a
  // failed open.
  recording->file_.flush();
  if (recording->file_) return recording;
  error = "cannot write the recording " + *options.record;
  return nullptr;
}

void PlayRecording::Frames(GameHost& host, double seconds) {
  // After a 2 s stall only 0.1 s is owed and the rest is dropped. Normally the remainder carries
  // over: 0.020 s runs one frame and leaves about 0.0033 s.
  owed_ = std::min(owed_ + seconds, kMostFramesAtOnce * kDriverFrame);
  while (owed_ >= kDriverFrame) {
    owed_ -= kDriverFrame;
    host.Tick(recorder_.NextFrame(host.world().Time()));
  }
}

void PlayRecording::Tap(GameHost& host, const engine::GameObject* target) {
  Line(host, TapCommand(host.world(), target));
}

void PlayRecording::Line(GameHost& host, const std::string& line) {
  // Takes the game time before the action runs, so callers note a command first and perform it
  // afterwards.
  recorder_.Command(line, host.world().Time());
  Write();
}

void PlayRecording::Finish(GameHost& host) {
  Line(host, "dump");
}

void PlayRecording::Write() {
  for (const std::string& line : recorder_.TakeLines()) file_ << line << '\n';
  // Flushed at each command, so a crash leaves a script that reaches the last action.
  file_.flush();
}

}  // namespace upmerge::app
