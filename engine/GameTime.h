#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Game time in whole ticks of 1/60000 s: a frame of 1/60 s is 1000 ticks, a millisecond 60.
// Frontends that run frames of set lengths (the headless driver, the simulator, a recording)
// count them in ticks, so that the same frames reach the very same time however they are
// grouped: sums of ticks are exact where sums of seconds round differently.
inline constexpr int64_t kTicksPerSecond = 60000;
inline constexpr int64_t kFrameTicks = kTicksPerSecond / 60;

// The nearest whole number of ticks to `seconds`.
inline int64_t TicksIn(double seconds) {
  return std::llround(seconds * static_cast<double>(kTicksPerSecond));
}
// The game time of `ticks`: the same ticks always give the same double.
constexpr double SecondsOf(int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace engine
