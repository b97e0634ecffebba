#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>

#include "app/headless/Commands.h"
#include "app/headless/JsonLine.h"
#include "app/headless/Screenshot.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "engine/GameTime.h"

namespace upmerge::app {
namespace {

// The most game time one command runs: an hour, 216000 frames, a few seconds of a run. A longer
// stretch would keep a script busy for hours; the player's days away are advance-clock's.
constexpr double kLongestRun = 3600;
constexpr int64_t kMostFrames = static_cast<int64_t>(kLongestRun) * 60;

// Runs `count` frames of 1/60 s; `after` follows each frame. Frames are counted in whole ticks,
// so a run of frames reaches the same time as the same frames split over several commands.
void RunFrames(Session& session, int64_t count, const std::function<void()>& after = nullptr) {
  for (int64_t i = 0; i < count; ++i) {
    session.host.Advance(engine::kFrameTicks);
    if (after) after();
  }
}

int32_t FrameCount(const ScriptLine& line) {
  const int32_t frames = ParseInt(line.Arg(0), "a number of frames");
  if (frames < 0) throw ScriptError("not a number of frames: " + line.Arg(0));
  if (frames > kMostFrames) {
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
  // To the nearest tick: a wait of a whole number of frames is exactly those frames.
  const int64_t ticks = engine::TicksIn(seconds);
  RunFrames(session, ticks / engine::kFrameTicks);
  if (ticks % engine::kFrameTicks > 0) session.host.Advance(ticks % engine::kFrameTicks);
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
