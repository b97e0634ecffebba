/*
 * Takes files of the store away from a running game and checks that no progress is lost. Each loss
 * is tried twice, once with another move after it and once with quitting straight away, since
 * either has to notice the loss and write the store again. What the first session last showed is
 * compared with what a restarted one shows.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/DriverHarness.h"
#include "app/StoreGame.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

struct StoreVanishTest : ::testing::Test {
  store_test::TempDir dir;

  upmerge::app::Options GameOptions() const {
    return store_test::GameSavingIn(dir.Path().string());
  }
  std::string File(const std::string& suffix = "") const {
    return dir / ("prefs.sqlite3" + suffix);
  }
};

// A file of the store deleted, replaced or cut short while the game runs: the next commit, or
// the last one at quitting, writes the whole store again, and a restart shows the last state.
TEST_F(StoreVanishTest, AStoreFileLostUnderARunningGameIsWrittenAgainWhole) {
  // On POSIX systems an open file can be deleted and still be written to, so the game gets no
  // error from the writes themselves.
  const std::vector<std::pair<const char*, std::function<void(StoreVanishTest&)>>> losses = {
      {"file deleted", [](StoreVanishTest& t) { fs::remove(t.File()); }},
      {"file and journal deleted",
       [](StoreVanishTest& t) {
         // Removing a file that is not there is no error, so it does not matter which companions
         // exist.
         for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(t.File(suffix));
       }},
      {"journal cut to nothing", [](StoreVanishTest& t) { fs::resize_file(t.File("-wal"), 0); }},
      {"file replaced",
       [](StoreVanishTest& t) {
         fs::remove(t.File());
         // The path exists again but leads to another file, so looking for the name alone would
         // not reveal the loss.
         store_test::WriteBytes(t.File(), "");
       }},
  };
  for (const auto& [name, loss] : losses) {
    for (const bool playsOn : {true, false}) {
      SCOPED_TRACE(std::string(name) + (playsOn ? ", then a send" : ", then quitting"));
      for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
      nlohmann::json shown;
      {
        driver_test::SessionFixture game(GameOptions());
        engine::LogRecorder lines(game.host.log());  // the dumps take the session's lines
        game.Run("pref board 8,2 16,4,2 - 4 2");
        game.Run("pref set float curScore 38");
        game.Run("pref set int diamondCnt 777");
        game.Run("wait 0.5");
        // A move before the loss, so that the game has already been playing on the store when its
        // files go.
        game.Run("tap Road2");
        game.Run("wait 3");
        loss(*this);
        if (playsOn) {
          game.Run("tap Road0");
          game.Run("wait 3");
          EXPECT_EQ(store_test::Dump(game)["storeError"], nullptr);
        }
        // Taken after the last move and before Stop(), so it is the state that quitting has to
        // leave on disk.
        shown = store_test::Shown(store_test::Dump(game));
        EXPECT_TRUE(game.host.Stop());
        // One line for the whole session: the loss is logged once, whether a commit or the
        // quitting met it.
        EXPECT_EQ(lines.Errors().size(), 1u);
        for (const std::string& line : lines.Errors()) {
          EXPECT_NE(line.find("while the game ran"), std::string::npos) << line;
        }
      }
      driver_test::SessionFixture restarted(GameOptions());
      restarted.Run("wait 0.5");
      EXPECT_EQ(store_test::Shown(store_test::Dump(restarted)), shown);
      EXPECT_TRUE(restarted.logLines.Errors().empty());
    }
  }
}

}  // namespace
