#pragma once

#include <cstdint>

// The diamond bonus of a new block tier: a pointer swings over a scale, and where it stands
// picks the multiplier of a fixed number of diamonds.
namespace tier_reward {

constexpr int32_t kDiamondsPerRate = 44;

// The multiplier of a pointer at distance `a` from the middle of the scale, in bands of 60 from
// 5 down to 1; 0 beyond the scale (from 299 on), where the multiplier stays as it was.
inline int32_t RateAt(float a) {
  if (a <= 60) return 5;
  if (a <= 120) return 4;
  if (a <= 180) return 3;
  if (a <= 240) return 2;
  if (a <= 299) return 1;
  return 0;
}

inline int32_t DiamondsFor(int32_t rate) {
  return rate * kDiamondsPerRate;
}

}  // namespace tier_reward
