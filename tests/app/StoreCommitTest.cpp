#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/DriverHarness.h"
#include "app/StoreGame.h"
#include "app/StoreTempDir.h"
#include "app/SyncCounter.h"
#include "app/store/JournalFolder.h"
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
        // The count is taken around a single frame, 150 times after each tap, which is 2.5 s of
        // game time.
        game.Run("frames 1");
        ASSERT_LE(store.CommitCount() - commits, 1) << road << " frame " << frame;
      }
    }
    const int flushes = store.FlushCount() - flushesBefore;
    const int commits = store.CommitCount() - commitsBefore;
    EXPECT_GT(commits, 0);
    // Ten commits, for instance, need at least 50 flushes. The check above keeps zero commits from
    // passing trivially.
    EXPECT_GE(flushes, 5 * commits) << "many flushes a frame, one commit";
    EXPECT_FALSE(store.Dirty());
    // Copied out while the game still lives, because it is gone before the store is reopened.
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

void SetCells(engine::PrefsStore& store, int commit) {
  for (int cell = 0; cell < 35; ++cell) {
    store.SetFloat("cell" + std::to_string(cell), static_cast<float>(commit * 100 + cell));
  }
}

void ExpectCellsOf(const std::filesystem::path& dir, int commit) {
  engine::Log log;
  std::string error;
  auto reopened = upmerge::app::OpenSqliteStore(dir.string(), log, error);
  ASSERT_NE(reopened, nullptr) << error;
  for (int cell = 0; cell < 35; ++cell) {
    EXPECT_EQ(reopened->GetFloat("cell" + std::to_string(cell)), commit * 100.0f + cell) << cell;
  }
}

using upmerge::app::JournalFolder;

// While the store's thread keeps up with the commits (each comes once the thread has folded
// the journal it was asked to, as at a frame's pace), every sync is that thread's: it folds the
// journal into the file and starts it over, so that it stays small; what was committed is there
// after reopening.
TEST_F(StoreCommitTest, CommitsLeaveTheDiskToTheStoresThreadAndTheJournalStaysSmall) {
  store_test::SyncCounter syncs;
  engine::Log log;
  std::string error;
  {
    auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
    ASSERT_NE(store, nullptr) << error;
    syncs.Reset();  // the opening's own, before any frame
    for (int commit = 0; commit < 60; ++commit) {
      SetCells(*store, commit);
      ASSERT_TRUE(store->Commit()) << store->CommitError().value_or("");
      ASSERT_TRUE(
          syncs.WaitForJournalShorterThan(JournalFolder::kFoldPages, std::chrono::seconds(10)))
          << "the store's thread never started the journal over, commit " << commit;
    }
    EXPECT_EQ(syncs.OnThisThread(), 0);
    EXPECT_GT(syncs.OnOthers(), 0);
    EXPECT_LE(std::filesystem::file_size(dir / "prefs.sqlite3-wal"), 128u * 1024);
  }
  ExpectCellsOf(dir.Path(), 59);
}

// A thread held back (here in its first fold's sync) while commits come back to back: once the
// journal is twice as long as it should be, the commit folds it itself, so that it stays
// bounded however late the thread is.
TEST_F(StoreCommitTest, ACommitFoldsTheJournalItselfWhenTheStoresThreadFallsBehind) {
  store_test::SyncCounter syncs;
  engine::Log log;
  std::string error;
  {
    auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
    ASSERT_NE(store, nullptr) << error;
    syncs.Reset();
    syncs.HoldOthersNextSyncUntilJournalHolds(JournalFolder::kBehindPages);
    for (int commit = 0; commit < 100; ++commit) {
      SetCells(*store, commit);
      ASSERT_TRUE(store->Commit()) << store->CommitError().value_or("");
    }
    EXPECT_GT(syncs.OnThisThread(), 0);
    EXPECT_LT(syncs.MostJournalPages(), 2 * JournalFolder::kBehindPages);
  }
  ExpectCellsOf(dir.Path(), 99);
}

// The store's thread starts the journal over while commits go on: a commit that finds the
// journal shorter than it left it reads the journal's index only once that thread is done
// writing it, so a half-written index never passes for a journal cut short.
TEST_F(StoreCommitTest, AJournalStartedOverByTheStoresThreadIsNeverTakenForOneCutShort) {
  store_test::SyncCounter paused;
  paused.PauseOthersAfterCutting(std::chrono::milliseconds(10));
  engine::Log log;
  engine::LogRecorder lines{log};
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  ASSERT_NE(store, nullptr) << error;
  for (int commit = 0; commit < 300; ++commit) {
    SetCells(*store, commit);
    ASSERT_TRUE(store->Commit()) << store->CommitError().value_or("");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(lines.Errors(), std::vector<std::string>{});
}

}  // namespace
