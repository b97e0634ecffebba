/*
 * Turns the results of simulated games into the run's reports: JSON objects for the whole run and
 * CSV text for single games. Each game's record is added to a set of distributions, and the JSON
 * builders later read means, extremes and percentiles from them. The full summary starts from the
 * short line and extends it, so a change to the line shows in both. CSV rows come straight from a
 * game's record and bypass the distributions.
 */
#include "app/simulate/Summary.h"

#include <cmath>

#include "app/headless/JsonLine.h"
#include "game/profile/StartOffers.h"

namespace upmerge::app {
namespace {

// A figure as JSON: whole numbers as integers, others rounded to four decimals.
nlohmann::ordered_json Figure(double v) {
  // Below 9e15, under 2^53, a double holds whole numbers exactly and the cast cannot overflow. NaN
  // and infinity fail this test and stay doubles.
  if (v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
  return std::round(v * 1e4) / 1e4;
}

nlohmann::ordered_json Spread(const Distribution& values,
                              std::initializer_list<const char*> parts) {
  nlohmann::ordered_json out;
  // Each name becomes a std::string so that == compares text, not pointers. The order of `parts`
  // is the order of the keys, and an unknown name adds nothing.
  for (const std::string part : parts) {
    if (part == "mean") out[part] = Figure(values.Mean());
    if (part == "min") out[part] = Figure(values.Min());
    if (part == "p10") out[part] = Figure(values.Percentile(10));
    if (part == "p50") out[part] = Figure(values.Percentile(50));
    if (part == "p90") out[part] = Figure(values.Percentile(90));
    if (part == "max") out[part] = Figure(values.Max());
  }
  return out;
}

// How many games ended with each value of a column, by that value.
nlohmann::ordered_json Counts(const Distribution& values) {
  // Made an object explicitly, so that a run without values gives {} and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [value, count] : values.Counts()) {
    out[FormatFloat(static_cast<float>(value))] = count;
  }
  return out;
}

}  // namespace

void RunFigures::Add(const GameRecord& game) {
  score.Add(game.score);
  sends.Add(game.sends);
  highestBlock.Add(game.highestBlock);
  highestTier.Add(game.highestTier);
  largestCombo.Add(game.largestCombo);
  longestChain.Add(game.longestChain);
}

const char* PolicyName(Policy policy) {
  return policy == Policy::Expert ? "expert" : policy == Policy::Greedy ? "greedy" : "random";
}

nlohmann::ordered_json SummaryLine(const RunFigures& figures, const RunFacts& run) {
  // A time of zero gives a speed of 0 instead of a division by zero. For example, 1000 games in 8
  // seconds with 20 CPU seconds give 125 per second and 50 per thread.
  const double perSecond = run.seconds > 0 ? static_cast<double>(run.games) / run.seconds : 0;
  nlohmann::ordered_json line;
  line["games"] = run.games;
  line["threads"] = run.threads;
  line["seconds"] = Figure(run.seconds);
  line["gamesPerSecond"] = Figure(perSecond);
  // Each thread's games over its own CPU time: what one core plays, whatever else runs.
  line["gamesPerSecondPerThread"] =
      Figure(run.cpuSeconds > 0 ? static_cast<double>(run.games) / run.cpuSeconds : 0);
  line["score"] = Spread(figures.score, {"mean", "p50", "p90", "max"});
  line["sends"] = Spread(figures.sends, {"mean", "p50"});
  return line;
}

nlohmann::ordered_json Summary(const RunFigures& figures, const RunFacts& run,
                               const GameSetup& setup) {
  nlohmann::ordered_json summary = SummaryLine(figures, run);
  summary["policy"] = PolicyName(setup.policy);
  summary["firstSeed"] = setup.seed;
  summary["startTier"] = setup.startTier;
  // Set before the offer is looked at, so both keys are present either way.
  summary["startValue"] = nullptr;  // the start-from chooser closed
  summary["startPrice"] = 0;
  if (setup.startOffer) {
    summary["startValue"] = static_cast<int64_t>(kStartOffers[*setup.startOffer].value);
    summary["startPrice"] = kStartOffers[*setup.startOffer].price;
  }
  const auto all = {"mean", "min", "p10", "p50", "p90", "max"};
  // Replaces the line's shorter spread; the key keeps its earlier place in the ordered object.
  summary["score"] = Spread(figures.score, all);
  summary["sends"] = Spread(figures.sends, all);
  summary["highestBlock"] = Spread(figures.highestBlock, all);
  // Must follow the assignment of the spread, which would otherwise overwrite it.
  summary["highestBlock"]["games"] = Counts(figures.highestBlock);
  summary["highestTier"] = Spread(figures.highestTier, all);
  summary["highestTier"]["games"] = Counts(figures.highestTier);
  summary["largestCombo"] = Spread(figures.largestCombo, all);
  summary["longestChain"] = Spread(figures.longestChain, all);
  return summary;
}

std::string GamesHeader() {
  return "seed,sends,finalScore,highestBlock,highestTier,largestCombo,longestChainPasses\n";
}

// The fields must stay in the order of GamesHeader.
std::string GameRow(const GameRecord& g) {
  return std::to_string(g.seed) + ',' + std::to_string(g.sends) + ',' + FormatFloat(g.score) + ',' +
         FormatFloat(g.highestBlock) + ',' + std::to_string(g.highestTier) + ',' +
         std::to_string(g.largestCombo) + ',' + std::to_string(g.longestChain) + '\n';
}

}  // namespace upmerge::app
