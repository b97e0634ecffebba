#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/DriverHarness.h"
#include "app/ProgramRun.h"
#include "app/SmallDisk.h"
#include "app/StoreGame.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Fills the disk of the data folder `data` so that not even the room of the store's journal is
// left: the journal is emptied from a connection of the test's own, and that room filled too.
void FillUpForGood(const std::string& data) {
  store_test::FillUp(data + "/../filler");
  sqlite3* raw = nullptr;
  sqlite3_open((data + "/prefs.sqlite3").c_str(), &raw);
  upmerge::app::SqliteDb db(raw);
  sqlite3_exec(raw, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  store_test::FillUp(data + "/../filler-journal");
}

void FreeUp(const std::string& data) {
  fs::remove(data + "/../filler");
  fs::remove(data + "/../filler-journal");
}

struct StoreFullDiskTest : ::testing::Test {
  store_test::TempDir dir;

  upmerge::app::Options GameOptions() const { return store_test::GameSavingIn(dir / "data"); }

  // After room was made on the disk: the next frame saves, and the game stops with everything
  // saved. What it showed.
  static nlohmann::json SavedAtTheNextFrame(driver_test::SessionFixture& game) {
    game.Run("frames 1");
    const nlohmann::json saved = store_test::Dump(game);
    EXPECT_EQ(saved["storeError"], nullptr) << "saved at the next frame";
    EXPECT_TRUE(game.host.Stop());
    return store_test::Shown(saved);
  }
  void ExpectARestartShows(const nlohmann::json& shown) const {
    driver_test::SessionFixture restarted(GameOptions());
    restarted.Run("wait 0.5");
    EXPECT_EQ(store_test::Shown(store_test::Dump(restarted)), shown);
  }
};

TEST_F(StoreFullDiskTest, WritesFailOnAFullDiskAndAllReachItWhenSpaceReturns) {
  const int status = store_test::WithSmallDisk(dir.Path().string(), 1024, [&] {
    nlohmann::json shown;
    {
      driver_test::SessionFixture game(GameOptions());
      game.Run("pref board 8,2 16,4,2 - 4 2");
      game.Run("pref set float curScore 38");
      game.Run("wait 0.5");
      game.Run("tap Road2");
      game.Run("wait 3");
      EXPECT_EQ(store_test::Dump(game)["storeError"], nullptr);

      FillUpForGood(dir / "data");
      for (const char* road : {"Road0", "Road4", "Road1"}) {
        game.Run(std::string("tap ") + road);
        game.Run("wait 3");
      }
      const nlohmann::json full = store_test::Dump(game);
      EXPECT_EQ(full["storeError"], "database or disk is full");
      EXPECT_NE(game.world().Find("StoreTipsRoot"), nullptr) << "the notice shows";

      FreeUp(dir / "data");
      game.Run("frames 1");
      EXPECT_EQ(store_test::Dump(game)["storeError"], nullptr) << "saved at the next frame";
      game.Run("frames 1");
      EXPECT_EQ(game.world().Find("StoreTipsRoot"), nullptr);
      shown = SavedAtTheNextFrame(game);
      EXPECT_EQ(shown, store_test::Shown(full));
    }
    ExpectARestartShows(shown);
  });
  EXPECT_SMALL_DISK_RUN(status);
}

// A send as the store sees it: the board's five roads of seven values, the score and the
// dealt values change, in one commit.
void WriteASend(engine::PrefsStore& store, int send) {
  for (int road = 0; road < 5; ++road) {
    const std::string key = "blockInfoListFloat1RowList" + std::to_string(road) + "FloatList";
    store.SetInt(key, 7);
    for (int row = 0; row < 7; ++row) {
      store.SetFloat(key + std::to_string(row),
                     static_cast<float>(2 << ((send + road + row) % 20)));
    }
  }
  store.SetFloat("curScore", static_cast<float>(send));
  store.SetFloat("curBlockNumber", static_cast<float>(2 << (send % 6)));
  store.Flush();
}

// The journal is folded into the file and kept small, so a disk a few times the size of the
// saves keeps them; where no tmpfs can be mounted, a file-size limit stands in for the disk.
TEST_F(StoreFullDiskTest, TenThousandSendsKeepSavingOnASmallDisk) {
  const std::string data = dir / "data";
  const int status = store_test::WithSmallDisk(
      dir.Path().string(), 1024,
      [&] {
        engine::Log log;
        std::string error;
        {
          auto store = upmerge::app::OpenSqliteStore(data, log, error);
          ASSERT_NE(store, nullptr) << error;
          for (int i = 0; i < 60; ++i) store->SetString("other" + std::to_string(i), "1767225600");
          int failed = 0;
          for (int send = 0; send < 10000; ++send) {
            WriteASend(*store, send);
            failed += store->Commit() ? 0 : 1;
          }
          EXPECT_EQ(failed, 0) << store->CommitError().value_or("");
          EXPECT_LE(fs::file_size(data + "/prefs.sqlite3-wal"), 160u * 1024);
        }
        auto reopened = upmerge::app::OpenSqliteStore(data, log, error);
        ASSERT_NE(reopened, nullptr) << error;
        EXPECT_EQ(reopened->GetFloat("curScore"), 9999);
      },
      store_test::NoMount::FileSizeLimit);
  EXPECT_SMALL_DISK_RUN(status);
}

TEST_F(StoreFullDiskTest, QuittingOnAFullDiskSaysThatTheLastMovesAreLost) {
  const int status = store_test::WithSmallDisk(dir.Path().string(), 1024, [&] {
    driver_test::SessionFixture game(GameOptions());
    game.Run("pref set float curScore 38");  // a game in progress: no start-from chooser
    game.Run("wait 0.5");
    FillUpForGood(dir / "data");
    game.Run("tap Road2");
    EXPECT_FALSE(game.host.Stop());
    EXPECT_EQ(game.host.prefs().CommitError(), "database or disk is full");
  });
  EXPECT_SMALL_DISK_RUN(status);
}

// A full disk at the start (the store's journal and its index cannot even be made): the game
// opens what it can read, plays on in memory with the notice it shows when the disk fills in
// play, and saves as soon as there is room again.
TEST_F(StoreFullDiskTest, AFullDiskAtTheStartPlaysOnFromWhatCanBeRead) {
  const std::string data = dir / "data";
  const int status = store_test::WithSmallDisk(dir.Path().string(), 1024, [&] {
    store_test::SaveEarlier(data, [](engine::PrefsStore& store) {
      store.SetInt("diamondCnt", 777);
      store.SetFloat("curScore", 38);
    });
    store_test::FillUp(dir / "filler");
    nlohmann::json shown;
    {
      driver_test::SessionFixture game(GameOptions());
      ASSERT_TRUE(game.started) << game.startError;
      game.Run("wait 0.5");
      const nlohmann::json start = store_test::Dump(game);
      EXPECT_EQ(start["diamondCnt"], 777);
      EXPECT_EQ(start["curScore"], 38);
      EXPECT_NE(start["storeError"], nullptr);
      EXPECT_NE(game.world().Find("StoreTipsRoot"), nullptr) << "the notice shows";
      game.Run("tap Road2");
      game.Run("wait 3");
      EXPECT_NE(store_test::Dump(game)["storeError"], nullptr);

      fs::remove(dir / "filler");
      shown = SavedAtTheNextFrame(game);
    }
    ExpectARestartShows(shown);
  });
  EXPECT_SMALL_DISK_RUN(status);
}

TEST_F(StoreFullDiskTest, AReadOnlyDataFolderSaysItCannotBeWritten) {
  const std::string data = dir / "data";
  const int status = store_test::WithSmallDisk(dir.Path().string(), 1024, [&] {
    store_test::SaveEarlier(data,
                            [](engine::PrefsStore& store) { store.SetInt("diamondCnt", 400); });
    engine::Log log;
    std::string error;
    ASSERT_EQ(mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_EQ(upmerge::app::OpenSqliteStore(data, log, error), nullptr);
    EXPECT_EQ(error, "cannot write in the data directory " + data + ": Read-only file system");
  });
  EXPECT_SMALL_DISK_RUN(status);
}

// Over a file-size limit the program goes on, reports the failed write, and a write it cannot
// keep never reaches the store, while the sends before it are kept.
TEST_F(StoreFullDiskTest, AFileSizeLimitIsAWriteErrorAndNotTheEndOfTheProgram) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  std::string script =
      "pref board 8,2 16,4,2 - 4 2\npref set float curScore 38\nload GameScene\nwait 0.5\n";
  for (const char* road : {"Road2", "Road0", "Road4", "Road1", "Road3", "Road2"}) {
    script += std::string("tap ") + road + "\nwait 2\n";
  }
  // A value longer than any file may be.
  script += "dump\npref set string wide " + std::string(700000, 'y') + "\n";
  const auto lastLine = std::count(script.begin(), script.end(), '\n');
  const auto run = program_test::RunProgram(
      "--headless --seed 1 --data-dir '" + (dir / "data") + "'", script, "ulimit -f 600;");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "line " + std::to_string(lastLine) + ": cannot save: disk I/O error\n");
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(nlohmann::json::parse(run.out)["storeError"], nullptr) << "the sends were saved";

  engine::Log log;
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dir / "data", log, error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_FALSE(store->HasKey("wide"));
  EXPECT_GT(store->GetFloat("curScore"), 38) << "the sends were kept";
}

}  // namespace
