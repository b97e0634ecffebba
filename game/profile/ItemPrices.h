#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The price of a board item: its first use in a game costs `first`, each further use `rise`
// more. Never below zero nor beyond an int, whatever use count the store holds.
struct ItemPrice {
  int32_t first = 0;
  int32_t rise = 0;

  int32_t For(int32_t uses) const {
    const int64_t price = first + static_cast<int64_t>(rise) * uses;
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
  }
};

constexpr ItemPrice kHammerPrice{150, 20};
constexpr ItemPrice kChangeItemPrice{175, 35};
