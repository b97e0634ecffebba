#include "app/simulate/Charts.h"

#include <algorithm>
#include <cmath>

#include "app/simulate/BarChart.h"
#include "game/profile/UserManager.h"

namespace upmerge::app {
namespace {

constexpr int kBins = 20;

// The smallest of 1, 2, 5 × 10^k at or above `v`.
double NiceStep(double v) {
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

std::string Figures(const Distribution& values, const std::string& kind, Format format) {
  return std::to_string(values.Count()) + " " + kind + " games   mean " +
         format(std::round(values.Mean())) + "   median " + format(values.Percentile(50)) +
         "   90th percentile " + format(values.Percentile(90)) + "   max " + format(values.Max());
}

// Games counted in bins of a round width from the lowest value to the highest.
BarChart Histogram(const Distribution& values, const std::string& kind, std::string title,
                   std::string xTitle) {
  BarChart chart{std::move(title), Figures(values, kind, Whole), std::move(xTitle), true, {}, {}};
  const double width = NiceStep((values.Max() - values.Min()) / kBins);
  const double first = std::floor(values.Min() / width) * width;
  const auto bins = static_cast<size_t>(std::floor((values.Max() - first) / width)) + 1;
  chart.counts.assign(bins, 0);
  for (const auto& [v, n] : values.Counts()) {
    chart.counts[std::min(static_cast<size_t>((v - first) / width), bins - 1)] +=
        static_cast<double>(n);
  }
  for (size_t i = 0; i < bins; ++i)
    chart.labels.push_back(Whole(first + width * static_cast<double>(i)));
  return chart;
}

// Games counted by the power of two of their highest block, one bar per power.
BarChart Powers(const Distribution& values, const std::string& kind, std::string title,
                std::string xTitle) {
  BarChart chart{
      std::move(title), Figures(values, kind, BlockValue), std::move(xTitle), false, {}, {}};
  const int low = std::ilogb(values.Min());
  const int high = std::ilogb(values.Max());
  chart.counts.assign(static_cast<size_t>(high - low + 1), 0);
  for (const auto& [v, n] : values.Counts()) {
    chart.counts[static_cast<size_t>(std::clamp(std::ilogb(v), low, high) - low)] +=
        static_cast<double>(n);
  }
  for (int k = low; k <= high; ++k) chart.labels.push_back(BlockValue(std::ldexp(1.0, k)));
  return chart;
}

}  // namespace

bool WriteCharts(const RunFigures& figures, const GameSetup& setup, const std::string& dir,
                 Screenshotter* shots, std::string& error) {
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
  const char* const files[] = {"score.png", "sends.png", "highest-block.png"};
  for (size_t i = 0; i < std::size(files); ++i) {
    if (!WriteBarChart(charts[i], dir + "/" + files[i], *shots, error)) return false;
  }
  return true;
}

}  // namespace upmerge::app
