#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// One figure of a game, a column of games.csv.
using Column = std::function<double(const GameRecord&)>;
// The column's values over the games, sorted.
std::vector<double> ColumnValues(const std::vector<GameRecord>& games, const Column& column);
// The name of a policy as --policy gives it.
const char* PolicyName(Policy policy);

// The mean of sorted values, and their nearest-rank percentile p (0..100): the smallest value
// that at least p % of them reach or stay below. Both 0 when there are none.
double Mean(const std::vector<double>& sorted);
double Percentile(const std::vector<double>& sorted, double p);

// The simulator's line on standard output: games, threads, time, speed, and the score and sends
// figures of the games.
nlohmann::ordered_json SummaryLine(const std::vector<GameRecord>& games, const RunFacts& run);

// summary.json: the line's figures, how the games were played, and the spread of every column
// of games.csv, with how many games reached each highest block and each highest tier.
nlohmann::ordered_json Summary(const std::vector<GameRecord>& games, const RunFacts& run,
                               const GameSetup& setup);

// games.csv: a header, then one row per game in seed order.
std::string GamesTable(const std::vector<GameRecord>& games);

}  // namespace upmerge::app
