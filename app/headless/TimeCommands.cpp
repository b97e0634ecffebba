#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "app/headless/Commands.h"
#include "app/headless/JsonLine.h"
#include "app/headless/Screenshot.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"

namespace upmerge::app {
namespace {

constexpr double kFrame = 1.0 / 60;
// The most game time one command runs: an hour, 216000 frames, a few seconds of a run. A longer
// stretch would keep a script busy for hours; the player's days away are advance-clock's.
constexpr double kLongestRun = 3600;

// One frame that ends at game time `end`. Aiming each frame at its end time keeps float frame
// lengths from adding up to drift over a long wait.
void TickUntil(Session& session, double end) {
  session.host.Tick(static_cast<float>(end - session.world().Time()));
}

// Runs `count` frames of 1/60 s from the current game time; `after` follows each frame.
void RunFrames(Session& session, int64_t count, const std::function<void()>& after = nullptr) {
  const double start = session.world().Time();
  for (int64_t i = 1; i <= count; ++i) {
    TickUntil(session, start + static_cast<double>(i) * kFrame);
    if (after) after();
  }
}

int32_t FrameCount(const ScriptLine& line) {
  const int32_t frames = ParseInt(line.Arg(0), "a number of frames");
  if (frames < 0) throw ScriptError("not a number of frames: " + line.Arg(0));
  if (frames > kLongestRun / kFrame + 0.5) {
    throw ScriptError("frames: at most 216000 frames at a time");
  }
  return frames;
}

}  // namespace

void Wait(Session& session, const ScriptLine& line) {
  const double seconds = ParseSeconds(line.Arg(0));
  if (seconds > kLongestRun) {
    throw ScriptError("wait: at most 3600 seconds at a time (advance-clock moves the clock on)");
  }
  const double start = session.world().Time();
  RunFrames(session, static_cast<int64_t>(std::floor(seconds / kFrame + 1e-9)));
  const double end = start + seconds;
  if (end - session.world().Time() > 1e-9) TickUntil(session, end);
}

void Frames(Session& session, const ScriptLine& line) {
  RunFrames(session, FrameCount(line));
}

void Render(Session& session, const ScriptLine& line) {
  if (!session.shots) throw ScriptError("render: not available yet");
  const int32_t frames = FrameCount(line);
  std::string error;
  bool drawn = true;
  using Clock = std::chrono::steady_clock;
  Clock::time_point frameStart = Clock::now();
  double total = 0, worst = 0;
  // A frame's time runs from the end of the one before, so a tick and its drawing count alike.
  RunFrames(session, frames, [&] {
    drawn = drawn && session.shots->Draw(session.world(), session.host.window(), error);
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - frameStart).count();
    total += ms;
    worst = std::max(worst, ms);
    frameStart = now;
  });
  if (!drawn) throw ScriptError("render: " + error);
  // Microseconds are as fine as a frame's time can be told apart from its neighbours'.
  const auto micro = [](double ms) { return std::round(ms * 1000) / 1000; };
  nlohmann::ordered_json result;
  result["frames"] = frames;
  result["msPerFrame"] = frames > 0 ? micro(total / frames) : 0.0;
  result["msWorstFrame"] = micro(worst);
  session.PrintLine(JsonLine(result));
}

void AdvanceClock(Session& session, const ScriptLine& line) {
  session.host.AdvanceClock(ParseSeconds(line.Arg(0)));
}

void Background(Session& session, const ScriptLine& /*line*/) {
  session.world().SetApplicationPaused(true);
}

void Foreground(Session& session, const ScriptLine& /*line*/) {
  session.world().SetApplicationPaused(false);
}

}  // namespace upmerge::app
