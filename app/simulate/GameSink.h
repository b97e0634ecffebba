#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/simulate/SimulatedGame.h"
#include "app/simulate/Summary.h"

namespace upmerge::app {

// What becomes of each game's record, in seed order: its row in games.csv (with --out) and its
// figures. The rows are formatted by the threads that played the games (Row) and gathered here
// into blocks of about `blockBytes`, each written at once, so that the threads wait for no
// formatting and few writes.
class GameSink {
 public:
  explicit GameSink(size_t blockBytes = size_t{1} << 20) : blockBytes_(blockBytes) {}

  // Starts games.csv in `dir` with its header; without a folder the sink keeps figures only.
  bool Open(const std::optional<std::string>& dir, std::string& error);
  // The game's row for Take, or nothing without a table; any thread may call it.
  std::string Row(const GameRecord& game) const { return rows_ ? GameRow(game) : ""; }
  // The next game in seed order, with its row.
  void Take(const GameRecord& game, const std::string& row);
  // Writes the rows still held; false with `error` when the table could not be written.
  bool Close(std::string& error);
  const RunFigures& Figures() const { return figures_; }

 private:
  void WriteBlock();

  const size_t blockBytes_;
  std::filesystem::path path_;
  std::ofstream table_;
  bool rows_ = false;  // with a table, set before any game runs
  std::string block_;  // rows not yet written
  RunFigures figures_;
};

}  // namespace upmerge::app
