/*
 * Adds each game to the figures and gathers its row in a block, written out once full. Open comes
 * before the first row, and Close writes the remainder.
 */
#include "app/simulate/GameSink.h"

namespace upmerge::app {

bool GameSink::Open(const std::optional<std::string>& dir, std::string& error) {
  if (!dir) return true;
  path_ = std::filesystem::path(*dir) / "games.csv";
  table_.open(path_, std::ios::binary | std::ios::trunc);
  rows_ = true;
  // The spare room lets the row that crosses the limit fit without regrowing the block.
  block_.reserve(blockBytes_ + 256);
  block_ = GamesHeader();
  if (table_) return true;
  error = "cannot write " + path_.string();
  return false;
}

void GameSink::Take(const GameRecord& game, const std::string& row) {
  figures_.Add(game);
  block_ += row;
  if (block_.size() >= blockBytes_) WriteBlock();
}

bool GameSink::Close(std::string& error) {
  if (!table_.is_open()) return true;
  WriteBlock();
  table_.close();
  // Stream errors stick, so this one check also covers the earlier block writes.
  if (table_) return true;
  error = "cannot write " + path_.string();
  return false;
}

void GameSink::WriteBlock() {
  table_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
  table_.flush();  // to the file now, past the stream's own buffer
  block_.clear();
}

}  // namespace upmerge::app
