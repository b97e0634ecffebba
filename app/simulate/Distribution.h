#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace upmerge::app {

// The values one figure took over a run's games, in room that does not grow with the number of
// games: a count per distinct value. The counts are exact while a figure takes at most
// kMostValues distinct values (a game's figures are whole numbers or powers of two, so runs
// stay far below); beyond that every value is kept to one significant bit fewer, again and
// again, which merges neighbours until the count fits. The sum, the smallest and the largest
// value stay exact.
class Distribution {
 public:
  static constexpr size_t kMostValues = size_t{1} << 16;

  void Add(double v);
  int64_t Count() const { return count_; }
  double Mean() const;  // 0 when there are none
  double Min() const { return count_ > 0 ? min_ : 0; }
  double Max() const { return count_ > 0 ? max_ : 0; }
  // The nearest-rank percentile p (0..100): the smallest value that at least p % of the values
  // reach or stay below. 0 when there are none.
  double Percentile(double p) const;
  // How many times each value came, by value.
  const std::map<double, int64_t>& Counts() const { return counts_; }

 private:
  double Kept(double v) const;  // `v` to the precision kept
  void Coarsen();

  std::map<double, int64_t> counts_;
  int64_t count_ = 0;
  double sum_ = 0;
  double min_ = 0;
  double max_ = 0;
  int bits_ = 53;  // significant bits kept of each value
};

}  // namespace upmerge::app
