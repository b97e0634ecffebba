#include <gtest/gtest.h>

#include <string>

#include "app/StoreTempDir.h"
#include "app/simulate/GameSink.h"

namespace {

using upmerge::app::GameRecord;
using upmerge::app::GameSink;

GameRecord Game(uint32_t seed) {
  GameRecord game;
  game.seed = seed;
  game.sends = static_cast<int32_t>(seed * 3);
  game.score = static_cast<float>(seed * 100);
  return game;
}

// Rows go to the file a block at a time as the blocks fill, the rest at the close: the table
// holds the header and every row in the order taken, whatever the block size.
TEST(GameSink, WritesEveryRowInOrderABlockAtATime) {
  for (size_t block : {size_t{1}, size_t{40}, size_t{1} << 20}) {
    SCOPED_TRACE(block);
    store_test::TempDir dir;
    GameSink sink(block);
    std::string error;
    ASSERT_TRUE(sink.Open(dir.Path().string(), error)) << error;
    std::string expected = upmerge::app::GamesHeader();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      const std::string row = sink.Row(Game(seed));
      EXPECT_EQ(row, upmerge::app::GameRow(Game(seed)));
      sink.Take(Game(seed), row);
      expected += row;
    }
    const std::string before = store_test::ReadBytes(dir.Path() / "games.csv");
    EXPECT_EQ(before, expected.substr(0, before.size()));
    EXPECT_EQ(before.empty(), block > expected.size()) << "written once a block is full";
    if (block == 1) {
      EXPECT_EQ(before, expected);
    }
    ASSERT_TRUE(sink.Close(error)) << error;
    EXPECT_EQ(store_test::ReadBytes(dir.Path() / "games.csv"), expected);
    EXPECT_EQ(sink.Figures().sends.Count(), 30);
  }
}

TEST(GameSink, WithoutAFolderKeepsTheFiguresOnly) {
  GameSink sink;
  std::string error;
  ASSERT_TRUE(sink.Open(std::nullopt, error));
  EXPECT_EQ(sink.Row(Game(5)), "");
  sink.Take(Game(5), "");
  EXPECT_TRUE(sink.Close(error));
  EXPECT_EQ(sink.Figures().score.Max(), 500);
}

}  // namespace
