#include <gtest/gtest.h>

#include <string>

#include "app/DriverHarness.h"
#include "app/StoreGame.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"
#include "game/profile/UserManager.h"

namespace {

struct StoreCommitTest : ::testing::Test {
  store_test::TempDir dir;

  upmerge::app::Options GameOptions() const {
    return store_test::GameSavingIn(dir.Path().string());
  }
};

TEST_F(StoreCommitTest, SendsCommitAtMostOnceAFrameAndARestartFindsWhatWasShown) {
  float curScore = 0;
  float nextBlockNumber = 0;
  {
    driver_test::SessionFixture game(GameOptions());
    engine::PrefsStore& store = game.host.prefs();
    game.Run("pref board 2,4,8 8 - 4 2");
    game.Run("pref set float curScore 28");  // a game in progress: no start-from chooser
    game.Run("wait 0.5");
    const int flushesBefore = store.FlushCount();
    const int commitsBefore = store.CommitCount();
    for (const char* road : {"Road1", "Road0", "Road2", "Road3", "Road4", "Road1"}) {
      game.Run(std::string("tap ") + road);
      for (int frame = 0; frame < 150; ++frame) {
        const int commits = store.CommitCount();
        game.Run("frames 1");
        ASSERT_LE(store.CommitCount() - commits, 1) << road << " frame " << frame;
      }
    }
    const int flushes = store.FlushCount() - flushesBefore;
    const int commits = store.CommitCount() - commitsBefore;
    EXPECT_GT(commits, 0);
    EXPECT_GE(flushes, 5 * commits) << "many flushes a frame, one commit";
    EXPECT_FALSE(store.Dirty());
    curScore = UserManager::Ins->curScore;
    nextBlockNumber = UserManager::Ins->nextBlockNumber;
  }
  engine::Log log;
  std::string error;
  auto reopened = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  ASSERT_NE(reopened, nullptr) << error;
  EXPECT_EQ(reopened->GetFloat("curScore"), curScore);
  EXPECT_EQ(reopened->GetFloat("nextBlockNumber"), nextBlockNumber);
}

}  // namespace
