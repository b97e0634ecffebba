/*
 * Keeps counts in a map sorted by value, which Percentile walks upward. Add and Coarsen both round
 * through Kept, so old and new values share keys.
 */
#include "app/simulate/Distribution.h"

#include <algorithm>
#include <cmath>

namespace upmerge::app {

void Distribution::Add(double v) {
  min_ = count_ == 0 ? v : std::min(min_, v);
  max_ = count_ == 0 ? v : std::max(max_, v);
  ++count_;
  sum_ += v;
  ++counts_[Kept(v)];
  while (counts_.size() > kMostValues) Coarsen();
}

double Distribution::Mean() const {
  return count_ > 0 ? sum_ / static_cast<double>(count_) : 0;
}

double Distribution::Percentile(double p) const {
  if (count_ == 0) return 0;
  // With 10 values, p 95 gives 9.5, rounded up to rank 10; p 0 is raised to rank 1.
  const auto rank = std::clamp<int64_t>(
      static_cast<int64_t>(std::ceil(p / 100 * static_cast<double>(count_))), 1, count_);
  int64_t seen = 0;
  for (const auto& [value, n] : counts_) {
    seen += n;
    // A rounded key can lie outside the exact smallest and largest values.
    if (seen >= rank) return std::clamp(value, min_, max_);
  }
  return max_;
}

double Distribution::Kept(double v) const {
  if (bits_ >= 53 || v == 0 || !std::isfinite(v)) return v;
  int exponent = 0;
  const double mantissa = std::frexp(v, &exponent);
  // With 3 bits, 13 is 0.8125 * 2^4; 6.5 rounds to 7, giving 14.
  return std::ldexp(std::round(std::ldexp(mantissa, bits_)), exponent - bits_);
}

void Distribution::Coarsen() {
  bits_ = std::min(bits_, 53) - 1;
  std::map<double, int64_t> coarser;
  for (const auto& [value, n] : counts_) coarser[Kept(value)] += n;
  counts_.swap(coarser);
}

}  // namespace upmerge::app
