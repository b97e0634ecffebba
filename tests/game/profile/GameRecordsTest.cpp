#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/profile/GameRecords.h"
#include "game/profile/RecordsStore.h"

namespace {

TEST(GameRecords, AGameCountsOnceAndAnEndAfterAnUndoAmendsItsEntry) {
  GameRecords r;
  EXPECT_TRUE(r.EndGame(300, 32, 300).newBest);
  EXPECT_TRUE(r.EndGame(300, 32, 300).newBest);  // the same end told again (the board reopened)
  EXPECT_EQ(r.gamesPlayed, 1);
  const GameRecords::Ending later = r.EndGame(500, 64, 500);  // the game went on and ended later
  EXPECT_TRUE(later.newBest);
  EXPECT_EQ(r.gamesPlayed, 1);
  EXPECT_EQ(r.lastScores, (std::vector<float>{500}));
  EXPECT_EQ(r.highestBlockGames, (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));  // 64 only
  r.NewGame(500, 64, true, 500);  // its new game counts it no second time
  EXPECT_EQ(r.gamesPlayed, 1);
  r.NewGame(40, 16, true, 500);  // a game given up counts when the next one starts over it
  r.NewGame(0, 2, false, 500);   // one never played does not
  EXPECT_EQ(r.gamesPlayed, 2);
  EXPECT_EQ(r.lastScores, (std::vector<float>{500, 40}));
  EXPECT_EQ(r.bestScore, 500);
  EXPECT_EQ(r.highestBlock, 64);
}

TEST(GameRecords, NewBestNeedsToBeatEveryCountedGameAndTheProfilesOlderBest) {
  GameRecords r;
  EXPECT_FALSE(r.EndGame(100, 8, 5000).newBest);  // the profile kept a best before the records
  r.NewGame(100, 8, true, 5000);
  EXPECT_TRUE(r.EndGame(6000, 512, 6000).newBest);
  r.NewGame(6000, 512, true, 6000);
  EXPECT_FALSE(r.EndGame(6000, 512, 6000).newBest);  // an equal score is no new best
}

TEST(GameRecords, KeepsTheLatestFiftyScoresAndMeansTheLatestTwenty) {
  GameRecords r;
  for (int i = 1; i <= 60; ++i) {
    r.EndGame(static_cast<float>(i), 2, 0);
    r.NewGame(0, 2, false, 0);
  }
  EXPECT_EQ(r.gamesPlayed, 60);
  ASSERT_EQ(r.lastScores.size(), GameRecords::kKeptScores);
  EXPECT_EQ(r.lastScores.front(), 11);
  EXPECT_EQ(r.RecentMean(), 50.5f);  // 41..60
  EXPECT_EQ(r.BestKeptIndex(), 49);
  EXPECT_EQ(GameRecords{}.RecentMean(), 0);
  EXPECT_EQ(GameRecords{}.BestKeptIndex(), -1);
}

TEST(GameRecords, TimePlayedLeavesOutLongPauses) {
  GameRecords r;
  r.CountPlay(3);
  r.CountPlay(3600);  // the window left open
  r.CountPlay(-5);    // a clock that went back
  EXPECT_EQ(r.secondsPlayed, 3 + GameRecords::kIdleSeconds);
}

struct RecordsStoreTest : testing::Test {
  engine::MemoryPrefs prefs;
  engine::Log log;
  engine::LogRecorder lines{log};
};

TEST_F(RecordsStoreTest, RoundTripsAndAStoreFromBeforeRecordsHoldsNoGames) {
  EXPECT_EQ(RecordsStore::Load(prefs, &log), GameRecords{});
  GameRecords r;
  r.EndGame(300, 32, 300);
  r.CountSend();
  r.CountMerge();
  r.CountCombo(3);
  r.CountPlay(12.5);
  RecordsStore::Save(prefs, r);
  EXPECT_EQ(RecordsStore::Load(prefs, &log), r);
  EXPECT_TRUE(lines.Lines().empty());
}

// Each damage makes every record read as none, with one error line.
TEST_F(RecordsStoreTest, DamagedRecordsReadAsNone) {
  struct Damage {
    const char* key;
    engine::PrefValue value;
  };
  const Damage damages[] = {
      {"recordsGamesPlayed", int32_t{-3}},
      {"recordsGamesPlayed", int32_t{0}},  // fewer games than scores kept
      {"recordsBestScore", std::numeric_limits<float>::quiet_NaN()},
      {"recordsBestScore", 10.0f},  // below a kept score
      {"recordsHighestBlock", 48.0f},
      {"recordsLastScores"
       "FloatList0",
       -1.0f},
      {"recordsHighestBlockGames"
       "IntList4",
       int32_t{-1}},
      {"recordsHighestBlockGames"
       "IntList4",
       int32_t{9}},  // more games than played
      {"recordsSends", int32_t{-1}},
      {"recordsSecondsPlayed", std::numeric_limits<float>::infinity()},
      {"recordsGameCounted", int32_t{7}},
  };
  for (const Damage& d : damages) {
    GameRecords r;
    r.EndGame(300, 32, 300);
    RecordsStore::Save(prefs, r);
    prefs.Set(d.key, d.value);
    EXPECT_EQ(RecordsStore::Load(prefs, &log), GameRecords{}) << d.key;
    EXPECT_EQ(lines.Errors().size(), 1u) << d.key;
    lines.TakeLines();
  }
}

}  // namespace
