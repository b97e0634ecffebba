#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/simulate/Charts.h"

namespace {

using upmerge::app::RunCounts;

// Two runs of different games: their shares are of their own games, each run's highest blocks
// fall in one row of powers from the lowest any run reached, and a tier counts every game that
// reached it or a later one.
TEST(ComparisonChart, GivesEachRunsSharesOfItsOwnGames) {
  const std::vector<RunCounts> runs = {
      {"expert", 1, 4, 0, {{256, 2}, {4096, 1}, {32768, 1}}, {{1, 2}, {2, 1}, {3, 1}}},
      {"greedy from 1024", 1, 2, 0, {{1024, 2}}, {{1, 2}}},
  };
  const upmerge::app::BarChart chart = upmerge::app::ComparisonChart(runs);
  EXPECT_EQ(chart.subtitle, "games of other seeds");
  ASSERT_EQ(chart.panels.size(), 2u);

  const upmerge::app::BarPanel& blocks = chart.panels[0];
  EXPECT_EQ(blocks.labels,
            (std::vector<std::string>{"256", "512", "1024", "2048", "4096", "8192", "16K", "32K"}));
  ASSERT_EQ(blocks.series.size(), 2u);
  EXPECT_EQ(blocks.series[0].values, (std::vector<double>{50, 0, 0, 0, 25, 0, 0, 25}));
  EXPECT_EQ(blocks.series[1].values, (std::vector<double>{0, 0, 100, 0, 0, 0, 0, 0}));
  EXPECT_EQ(blocks.series[1].name, "greedy from 1024 (mean score 0)");

  const upmerge::app::BarPanel& tiers = chart.panels[1];
  EXPECT_EQ(tiers.labels.front(), "2 (4096)");
  EXPECT_EQ(tiers.labels.back(), "7 (512K)");
  EXPECT_EQ(tiers.series[0].values, (std::vector<double>{50, 25, 0, 0, 0, 0}));
  EXPECT_EQ(tiers.series[1].values, (std::vector<double>(6, 0)));
}

TEST(ComparisonChart, NamesTheSeedsOfRunsOfTheSameGames) {
  const std::vector<RunCounts> runs = {{"random", 5, 10, 0, {{128, 10}}, {{1, 10}}},
                                       {"greedy", 5, 10, 0, {{512, 10}}, {{1, 10}}}};
  EXPECT_EQ(upmerge::app::ComparisonChart(runs).subtitle, "10 games each, seeds 5 to 14");
}

}  // namespace
