#pragma once

#include <array>
#include <cstdint>
#include <optional>

// What a new game can start from in the start-from chooser: the first block's value and its
// price in diamonds, in the chooser's order. The chooser, the game model and the simulator all
// read this one table.
struct StartOffer {
  float value = 2;
  int32_t price = 0;
};

inline constexpr std::array<StartOffer, 4> kStartOffers{
    {{2, 0}, {1024, 150}, {2048, 300}, {4096, 500}}};

// The place in the chooser of the offer of `value`, or none when no offer starts from it.
inline std::optional<size_t> StartOfferIndex(float value) {
  for (size_t i = 0; i < kStartOffers.size(); ++i) {
    if (kStartOffers[i].value == value) return i;
  }
  return std::nullopt;
}
