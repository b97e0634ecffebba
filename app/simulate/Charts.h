#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/simulate/BarChart.h"
#include "app/simulate/Summary.h"

namespace upmerge::app {

class Screenshotter;

// The three charts a designer looks at first, as PNG files in `dir`: score.png (final score
// histogram), sends.png (sends per game) and highest-block.png (the highest block reached, one
// bar per power of two). False with `error` when one cannot be drawn or written.
bool WriteCharts(const RunFigures& figures, const GameSetup& setup, const std::string& dir,
                 Screenshotter* shots, std::string& error);

// What the comparison reads of one run: its name, its games and their mean score, and how many
// of them ended at each highest block and each highest tier.
struct RunCounts {
  std::string name;
  uint32_t firstSeed = 1;
  int64_t games = 0;
  double meanScore = 0;
  std::map<double, int64_t> highestBlock;
  std::map<int32_t, int64_t> highestTier;
};

// Runs side by side, a bar of each per value, in % of the run's games: the share that ended at
// each highest block, and the share that reached each tier above the first (or passed it).
BarChart ComparisonChart(const std::vector<RunCounts>& runs);
// The comparison chart as one picture.
bool WriteComparison(const std::vector<RunCounts>& runs, const std::string& path,
                     Screenshotter& shots, std::string& error);

}  // namespace upmerge::app
