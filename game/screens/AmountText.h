#pragma once

#include <cstdint>
#include <string>

// "+" followed by an amount of diamonds, as the reward dialogs show it. Built by appending:
// GCC 12 at -O3 warns falsely (-Wrestrict) on a "+" + std::string concatenation.
inline std::string AmountText(int32_t amount) {
  std::string text = "+";
  text += std::to_string(amount);
  return text;
}
