/*
 * Feeds the same values to a Distribution and to plain sums and a sorted reference, first with few
 * distinct values, where the figures must agree, and then with more than it keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/simulate/Distribution.h"

namespace {

using upmerge::app::Distribution;

// The nearest-rank percentile of the values, sorted, as a reference.
double NearestRank(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // For 5 values and p = 50 the rank is ceil(2.5) = 3, the third smallest. p = 0 gives rank 0,
  // which the clamp lifts to 1.
  const auto rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

TEST(Distribution, GivesTheExactFiguresOfFewDistinctValues) {
  Distribution d;
  std::vector<double> values;
  // 37 and 101 share no factor, so each run of 101 steps yields the even numbers 0 to 200 once
  // each, out of order.
  for (int i = 0; i < 1000; ++i) values.push_back((i * 37) % 101 * 2.0);
  for (double v : values) d.Add(v);
  EXPECT_EQ(d.Count(), 1000);
  EXPECT_EQ(d.Min(), 0);
  EXPECT_EQ(d.Max(), 200);
  double sum = 0;
  for (double v : values) sum += v;
  EXPECT_DOUBLE_EQ(d.Mean(), sum / 1000);
  for (double p : {0.0, 0.1, 10.0, 50.0, 90.0, 99.9, 100.0}) {
    EXPECT_EQ(d.Percentile(p), NearestRank(values, p)) << p;
  }
  // 200 first comes at i = 30 (1110 % 101 = 100) and then every 101 steps up to 939, ten times.
  EXPECT_EQ(d.Counts().at(200), 10);
}

TEST(Distribution, AnEmptyOneGivesZeros) {
  const Distribution d;
  EXPECT_EQ(d.Mean(), 0);
  EXPECT_EQ(d.Percentile(50), 0);
  EXPECT_EQ(d.Max(), 0);
}

// More distinct values than it keeps: the room stays bounded, the sum, min and max exact, and a
// percentile within the precision kept.
TEST(Distribution, StaysBoundedPastItsDistinctValues) {
  Distribution d;
  std::vector<double> values;
  const auto n = static_cast<int>(Distribution::kMostValues) * 3;
  for (int i = 1; i <= n; ++i) values.push_back(i);
  for (double v : values) d.Add(v);
  EXPECT_LE(d.Counts().size(), Distribution::kMostValues);
  EXPECT_EQ(d.Count(), n);
  EXPECT_EQ(d.Min(), 1);
  EXPECT_EQ(d.Max(), n);
  EXPECT_DOUBLE_EQ(d.Mean(), (n + 1) / 2.0);
  EXPECT_NEAR(d.Percentile(50), NearestRank(values, 50), n / 2 * 1e-4);
  EXPECT_NEAR(d.Percentile(90), NearestRank(values, 90), n * 1e-4);
}

}  // namespace
