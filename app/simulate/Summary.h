#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/simulate/Distribution.h"
#include "app/simulate/SimulatedGame.h"

namespace upmerge::app {

// How a simulation ran: its games, its threads, the seconds they played by the wall clock and
// the CPU seconds of all its threads together.
struct RunFacts {
  int64_t games = 0;
  int threads = 1;
  double seconds = 0;
  double cpuSeconds = 0;
};

// The figures of a run's games, one Distribution per column of games.csv, gathered game by game.
struct RunFigures {
  Distribution score, sends, highestBlock, highestTier, largestCombo, longestChain;
  void Add(const GameRecord& game);
};

// The name of a policy as --policy gives it.
const char* PolicyName(Policy policy);

// The simulator's line on standard output: games, threads, time, speed, and the score and sends
// figures of the games.
nlohmann::ordered_json SummaryLine(const RunFigures& figures, const RunFacts& run);

// summary.json: the line's figures, how the games were played, and the spread of every column
// of games.csv, with how many games reached each highest block and each highest tier.
nlohmann::ordered_json Summary(const RunFigures& figures, const RunFacts& run,
                               const GameSetup& setup);

// games.csv: its header line, then one row per game in seed order.
std::string GamesHeader();
std::string GameRow(const GameRecord& game);

}  // namespace upmerge::app
