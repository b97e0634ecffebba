#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The tiers of dealt block values: the base power follows the current game's highest block,
// and a new block is 2 to the power (base power + r), r drawn uniformly from 0 to 5. The profile,
// the game model, the screens and the simulator all read this one table.
namespace tiers {

constexpr int32_t kMinBasePow = 1;
constexpr int32_t kMaxBasePow = 7;
constexpr int32_t kDealtPowSpan = 6;  // the six values a deal can take

struct Tier {
  float lowerBound;
  int32_t basePow;
};
// Highest tier first; below the last bound the base power is 1.
constexpr Tier kTiers[] = {{524288, 7}, {262144, 6}, {131072, 5},
                           {65536, 4},  {32768, 3},  {4096, 2}};

// The tier a game whose highest block is `h` is in, or null for the first tier.
inline const Tier* TierOf(float h) {
  for (const Tier& tier : kTiers) {
    if (h >= tier.lowerBound) return &tier;
  }
  return nullptr;
}

inline int32_t BasePowOf(float h) {
  const Tier* tier = TierOf(h);
  return tier ? tier->basePow : kMinBasePow;
}

// Whether a rise of the game's highest block from `old` to `h` enters a new tier above the
// first: the range of dealt values rises, and the blocks below it go.
inline bool RaisesArea(float old, float h) {
  const Tier* tier = TierOf(h);
  return tier && old < tier->lowerBound;
}

// The lowest game highest of the tier of `basePow` (2 for the first).
inline float LowerBoundOf(int32_t basePow) {
  for (const Tier& tier : kTiers) {
    if (tier.basePow == basePow) return tier.lowerBound;
  }
  return 2;
}

// The value of draw `r` (0..5) with `basePow`; a base power outside the seven tiers deals from
// the nearest tier.
inline float DealtValue(int32_t basePow, int32_t r) {
  return std::ldexp(1.0f, std::clamp(basePow, kMinBasePow, kMaxBasePow) + r);
}

// The highest power of two a block may take: the stored values the game reads are 2 to 2^60.
constexpr int32_t kHighestPow = 60;

// The power of two of a block value (1 for 2 up to kHighestPow), or -1 for a value that is no
// block's: not a power of two, below 2, above 2^60, or not finite.
inline int32_t PowerOf(float v) {
  int exponent = 0;
  if (!std::isfinite(v) || std::frexp(v, &exponent) != 0.5f) return -1;
  const int32_t pow = exponent - 1;
  return pow >= 1 && pow <= kHighestPow ? pow : -1;
}

inline bool IsBlockValue(float v) {
  return PowerOf(v) > 0;
}

// The smallest value a block may keep on a board of `basePow`.
inline float AreaFloor(int32_t basePow) {
  return std::ldexp(1.0f, basePow);
}

}  // namespace tiers
