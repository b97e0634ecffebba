/*
 * Turns the results of simulated games into bar charts and has WriteBarChart draw them.
 * WriteCharts handles a single run, with two histograms and a chart by power of two, each in its
 * own file. ComparisonChart sets several runs side by side in two panels, as percentages, so that
 * runs of different lengths compare. In each panel, labels and series values are matched by index
 * and so must be filled in the same order.
 */
#include "app/simulate/Charts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/simulate/Summary.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/UserManager.h"

namespace upmerge::app {
namespace {

// A target rather than an exact count: the width is rounded up and the first bin starts at or
// below the lowest value, which gives at most 21 bins.
constexpr int kBins = 20;

// The smallest of 1, 2, 5 × 10^k at or above `v`.
double NiceStep(double v) {
  // For 340 the power is 100, and 100 and 200 fall short, so the step is 500. Values below 1 give
  // 1, so a bin is never narrower than one whole unit.
  const double power = std::pow(10, std::floor(std::log10(std::max(v, 1.0))));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= v) return m * power;
  }
  return 10 * power;
}

using Format = std::string (*)(double);

// A block value as the game shows it ("16K").
std::string BlockValue(double v) {
  return UserManager::GetSize(static_cast<float>(v));
}

std::string Whole(double v) {
  return std::to_string(std::llround(v));
}

// The mean is rounded before formatting as it is seldom whole; the other figures go to `format` as
// they are.
std::string Figures(const Distribution& values, const std::string& kind, Format format) {
  return std::to_string(values.Count()) + " " + kind + " games   mean " +
         format(std::round(values.Mean())) + "   median " + format(values.Percentile(50)) +
         "   90th percentile " + format(values.Percentile(90)) + "   max " + format(values.Max());
}

// Games counted in bins of a round width from the lowest value to the highest.
BarChart Histogram(const Distribution& values, const std::string& kind, std::string title,
                   std::string xTitle) {
  BarPanel panel{"", "games", std::move(xTitle), true, {}, {{kind, {}}}};
  std::vector<double>& counts = panel.series[0].values;
  // Values from 130 to 7900 give 388.5, rounded up to a width of 500. Bins then start at 0 and
  // there are 16 of them, the last labelled 7500. If all values are equal the width is 1 and there
  // is one bin.
  const double width = NiceStep((values.Max() - values.Min()) / kBins);
  const double first = std::floor(values.Min() / width) * width;
  const auto bins = static_cast<size_t>(std::floor((values.Max() - first) / width)) + 1;
  counts.assign(bins, 0);
  for (const auto& [v, n] : values.Counts()) {
    // `first` is at or below every value, so the index can't be negative; the cap keeps the
    // highest value in the last bin should the division round up.
    counts[std::min(static_cast<size_t>((v - first) / width), bins - 1)] += static_cast<double>(n);
  }
  for (size_t i = 0; i < bins; ++i)
    panel.labels.push_back(Whole(first + width * static_cast<double>(i)));
  return {std::move(title), Figures(values, kind, Whole), {std::move(panel)}};
}

// Games counted by the power of two of their highest block, one bar per power.
BarChart Powers(const Distribution& values, const std::string& kind, std::string title,
                std::string xTitle) {
  BarPanel panel{"", "games", std::move(xTitle), false, {}, {{kind, {}}}};
  std::vector<double>& counts = panel.series[0].values;
  // ilogb gives the exponent of the power of two at or below a value: 10 for both 1024 and 1500.
  // Values must be above zero, as zero has no such exponent. Powers between the lowest and highest
  // that no game ended on still get a bar, of zero.
  const int low = std::ilogb(values.Min());
  const int high = std::ilogb(values.Max());
  counts.assign(static_cast<size_t>(high - low + 1), 0);
  for (const auto& [v, n] : values.Counts()) {
    counts[static_cast<size_t>(std::clamp(std::ilogb(v), low, high) - low)] +=
        static_cast<double>(n);
  }
  for (int k = low; k <= high; ++k) panel.labels.push_back(BlockValue(std::ldexp(1.0, k)));
  return {std::move(title), Figures(values, kind, BlockValue), {std::move(panel)}};
}

// "N games each, seeds S to E" when the runs played the same games.
std::string SameGames(const std::vector<RunCounts>& runs) {
  // Needs at least one run; ComparisonChart returns before this when there are none.
  const RunCounts& first = runs.front();
  for (const RunCounts& run : runs) {
    if (run.games != first.games || run.firstSeed != first.firstSeed) return "games of other seeds";
  }
  // The last seed is worked out in double, so a high first seed can't wrap around in 32 bits. 1000
  // games from seed 1 read "seeds 1 to 1000".
  return Whole(static_cast<double>(first.games)) + " games each, seeds " + Whole(first.firstSeed) +
         " to " +
         Whole(static_cast<double>(first.firstSeed) + static_cast<double>(first.games) - 1);
}

std::string LegendName(const RunCounts& run) {
  return run.name + " (mean score " + Whole(run.meanScore) + ")";
}

double Share(int64_t count, int64_t games) {
  // A run without games gets 0 rather than a division by zero.
  return games > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(games) : 0;
}

// The share of each run's games by the power of two of their highest block, over every power
// any run reached.
BarPanel HighestBlockShares(const std::vector<RunCounts>& runs) {
  BarPanel panel{"Highest block reached",
                 "% of games",
                 "highest block of the game (each group doubles)",
                 false,
                 {},
                 {}};
  // Start the wrong way round so that the first entry sets both. If no run has an entry, `low`
  // stays above `high` and the panel gets no labels.
  int low = std::numeric_limits<int>::max();
  int high = std::numeric_limits<int>::min();
  for (const RunCounts& run : runs) {
    for (const auto& entry : run.highestBlock) {
      low = std::min(low, std::ilogb(entry.first));
      high = std::max(high, std::ilogb(entry.first));
    }
  }
  for (int k = low; k <= high; ++k) panel.labels.push_back(BlockValue(std::ldexp(1.0, k)));
  for (const RunCounts& run : runs) {
    BarSeries& series = panel.series.emplace_back(BarSeries{LegendName(run), {}});
    // Every run gets a value for each label, zero where it never reached that power, so the bars
    // of all runs stay aligned.
    series.values.assign(panel.labels.size(), 0);
    for (const auto& [value, count] : run.highestBlock) {
      // Adds rather than assigns, since different values can share a power: 1024 and 1500 both
      // count towards the 1024 bar.
      series.values[static_cast<size_t>(std::ilogb(value) - low)] += Share(count, run.games);
    }
  }
  return panel;
}

// The share of each run's games that reached each tier above the first, or a later one.
BarPanel TierShares(const std::vector<RunCounts>& runs) {
  BarPanel panel{"Games reaching each tier",
                 "% of games",
                 "tier reached or passed (its lowest block)",
                 false,
                 {},
                 {}};
  for (int32_t tier = tiers::kMinBasePow + 1; tier <= tiers::kMaxBasePow; ++tier) {
    panel.labels.push_back(std::to_string(tier) + " (" + BlockValue(tiers::LowerBoundOf(tier)) +
                           ")");
  }
  for (const RunCounts& run : runs) {
    BarSeries& series = panel.series.emplace_back(BarSeries{LegendName(run), {}});
    // Must run over the same tiers as the label loop above, since values are matched to labels by
    // position.
    for (int32_t tier = tiers::kMinBasePow + 1; tier <= tiers::kMaxBasePow; ++tier) {
      int64_t reached = 0;
      // Counts each game at its highest tier and at all charted tiers below it, so a run's bars
      // don't add up to 100. If 6 of 10 games end at one tier and 4 at the next, the bars show
      // 100% and 40%.
      for (const auto& [highest, count] : run.highestTier) reached += highest >= tier ? count : 0;
      series.values.push_back(Share(reached, run.games));
    }
  }
  return panel;
}

}  // namespace

BarChart ComparisonChart(const std::vector<RunCounts>& runs) {
  if (runs.empty()) return {};
  return {"Highest block and tiers reached",
          SameGames(runs),
          {HighestBlockShares(runs), TierShares(runs)}};
}

bool WriteComparison(const std::vector<RunCounts>& runs, const std::string& path,
                     Screenshotter& shots, std::string& error) {
  // With no runs this succeeds without writing a picture.
  return runs.empty() || WriteBarChart(ComparisonChart(runs), path, shots, error);
}

bool WriteCharts(const RunFigures& figures, const GameSetup& setup, const std::string& dir,
                 Screenshotter* shots, std::string& error) {
  // Comes before the renderer check, so a run without games succeeds even with null `shots`. It
  // also keeps empty figures from the histograms, which need a lowest and a highest value.
  if (figures.score.Count() == 0) return true;
  if (!shots) {
    error = "the charts cannot be drawn without the renderer";
    return false;
  }
  const std::string kind = PolicyName(setup.policy);
  const BarChart charts[] = {
      Histogram(figures.score, kind, "Final score", "final score of the game"),
      Histogram(figures.sends, kind, "Sends per game", "blocks sent before the game ended"),
      Powers(figures.highestBlock, kind, "Highest block reached",
             "highest block of the game (each bar doubles)"),
  };
  // Names go with `charts` by position, so both lists must keep the same order.
  const char* const files[] = {"score.png", "sends.png", "highest-block.png"};
  for (size_t i = 0; i < std::size(files); ++i) {
    // Stops at the first failure; pictures written before it stay in `dir`.
    if (!WriteBarChart(charts[i], dir + "/" + files[i], *shots, error)) return false;
  }
  return true;
}

}  // namespace upmerge::app
