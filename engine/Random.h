#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one random source. Its sequence depends only on the seed, on every platform:
// mt19937 is fully specified, and the range reduction below is our own.
class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t draw = (static_cast<uint64_t>(gen_()) * span) >> 32;
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(draw));
  }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
