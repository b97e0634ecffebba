#include "app/simulate/Summary.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/headless/JsonLine.h"

namespace upmerge::app {
namespace {

// A figure as JSON: whole numbers as integers, others rounded to four decimals.
nlohmann::ordered_json Figure(double v) {
  if (v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
  return std::round(v * 1e4) / 1e4;
}

nlohmann::ordered_json Spread(const std::vector<double>& sorted,
                              std::initializer_list<const char*> parts) {
  nlohmann::ordered_json out;
  for (const std::string part : parts) {
    if (part == "mean") out[part] = Figure(Mean(sorted));
    if (part == "min") out[part] = Figure(sorted.empty() ? 0 : sorted.front());
    if (part == "p10") out[part] = Figure(Percentile(sorted, 10));
    if (part == "p50") out[part] = Figure(Percentile(sorted, 50));
    if (part == "p90") out[part] = Figure(Percentile(sorted, 90));
    if (part == "max") out[part] = Figure(sorted.empty() ? 0 : sorted.back());
  }
  return out;
}

double Score(const GameRecord& g) {
  return g.score;
}
double Sends(const GameRecord& g) {
  return g.sends;
}

// How many games ended with each value of a column, by that value.
nlohmann::ordered_json Counts(const std::vector<GameRecord>& games, const Column& column) {
  std::map<double, int64_t> counts;
  for (const GameRecord& g : games) ++counts[column(g)];
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [value, count] : counts) out[FormatFloat(static_cast<float>(value))] = count;
  return out;
}

}  // namespace

std::vector<double> ColumnValues(const std::vector<GameRecord>& games, const Column& column) {
  std::vector<double> values;
  values.reserve(games.size());
  for (const GameRecord& g : games) values.push_back(column(g));
  std::sort(values.begin(), values.end());
  return values;
}

const char* PolicyName(Policy policy) {
  return policy == Policy::Expert ? "expert" : policy == Policy::Greedy ? "greedy" : "random";
}

double Mean(const std::vector<double>& sorted) {
  double sum = 0;
  for (double v : sorted) sum += v;
  return sorted.empty() ? 0 : sum / static_cast<double>(sorted.size());
}

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

nlohmann::ordered_json SummaryLine(const std::vector<GameRecord>& games, const RunFacts& run) {
  const double perSecond = run.seconds > 0 ? static_cast<double>(run.games) / run.seconds : 0;
  nlohmann::ordered_json line;
  line["games"] = run.games;
  line["threads"] = run.threads;
  line["seconds"] = Figure(run.seconds);
  line["gamesPerSecond"] = Figure(perSecond);
  // Each thread's games over its own CPU time: what one core plays, whatever else runs.
  line["gamesPerSecondPerThread"] =
      Figure(run.cpuSeconds > 0 ? static_cast<double>(run.games) / run.cpuSeconds : 0);
  line["score"] = Spread(ColumnValues(games, Score), {"mean", "p50", "p90", "max"});
  line["sends"] = Spread(ColumnValues(games, Sends), {"mean", "p50"});
  return line;
}

nlohmann::ordered_json Summary(const std::vector<GameRecord>& games, const RunFacts& run,
                               const GameSetup& setup) {
  nlohmann::ordered_json summary = SummaryLine(games, run);
  summary["policy"] = PolicyName(setup.policy);
  summary["firstSeed"] = setup.seed;
  summary["startTier"] = setup.startTier;
  const auto all = {"mean", "min", "p10", "p50", "p90", "max"};
  summary["score"] = Spread(ColumnValues(games, Score), all);
  summary["sends"] = Spread(ColumnValues(games, Sends), all);
  const Column highestBlock = [](const GameRecord& g) { return g.highestBlock; };
  const Column highestTier = [](const GameRecord& g) { return g.highestTier; };
  summary["highestBlock"] = Spread(ColumnValues(games, highestBlock), all);
  summary["highestBlock"]["games"] = Counts(games, highestBlock);
  summary["highestTier"] = Spread(ColumnValues(games, highestTier), all);
  summary["highestTier"]["games"] = Counts(games, highestTier);
  summary["largestCombo"] =
      Spread(ColumnValues(games, [](const GameRecord& g) { return g.largestCombo; }), all);
  summary["longestChain"] =
      Spread(ColumnValues(games, [](const GameRecord& g) { return g.longestChain; }), all);
  return summary;
}

std::string GamesTable(const std::vector<GameRecord>& games) {
  std::string table =
      "seed,sends,finalScore,highestBlock,highestTier,largestCombo,longestChainPasses\n";
  for (const GameRecord& g : games) {
    table += std::to_string(g.seed) + ',' + std::to_string(g.sends) + ',' + FormatFloat(g.score) +
             ',' + FormatFloat(g.highestBlock) + ',' + std::to_string(g.highestTier) + ',' +
             std::to_string(g.largestCombo) + ',' + std::to_string(g.longestChain) + '\n';
  }
  return table;
}

}  // namespace upmerge::app
