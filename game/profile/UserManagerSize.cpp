#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/profile/UserManager.h"

namespace {

constexpr float kKilo = 1024.0f;
constexpr float kMega = 1048576.0f;
constexpr float kGiga = 1073741824.0f;
constexpr float kTera = 1099511627776.0f;

// Whole values as plain digits (no exponent, no grouping); fractions with seven significant
// digits. Everything goes through double formatting: no float-to-int cast, so no value is UB.
std::string General(float n) {
  char buf[64];
  if (n == 0) return "0";
  // Whole values well inside the range of int64_t convert exactly: digits without printf.
  if (std::fabs(n) < 1e15f && n == std::floor(n)) return std::to_string(static_cast<int64_t>(n));
  if (std::isfinite(n) && n == std::floor(n)) {
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(n));
  } else {
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(n));
  }
  return buf;
}

std::string InUnits(float n, float unit, const char* suffix) {
  return General(std::floor(n / unit)) + suffix;
}

}  // namespace

std::string UserManager::GetSize(float numberCnt) {
  const float n = numberCnt;
  if (!std::isfinite(n) || n < kKilo) return General(n);
  if (n < kMega && n / kKilo < 9) return General(n);
  if (n < kMega) return InUnits(n, kKilo, "K");
  if (n < kGiga) return InUnits(n, kMega, "M");
  if (n < kTera) return InUnits(n, kGiga, "G");
  return InUnits(n, kTera, "T");
}
