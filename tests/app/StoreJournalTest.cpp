/*
 * Kills a process whose commits still sit in the SQLite journal, damages that journal, and starts
 * a whole game on the folder to see what it recovers and what it tells the player. Each round
 * empties the folder, lets a child process write, applies one damage, reads both files for later
 * comparison, and then plays a session. After a damaged round a second session runs on the same
 * folder and has to start without notice or error. The undamaged round is the control: it ends
 * early, with all commits recovered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DriverHarness.h"
#include "app/KilledChild.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"
#include "game/profile/UserManager.h"

namespace {

namespace fs = std::filesystem;

struct StoreJournalTest : ::testing::Test {
  store_test::TempDir dir;

  std::string File(const std::string& suffix = "") const {
    // The suffix goes after the whole name, as SQLite names its companions: "-wal" gives
    // prefs.sqlite3-wal.
    return dir / ("prefs.sqlite3" + suffix);
  }
  upmerge::app::Options GameOptions() const {
    auto options = driver_test::TestOptions();
    options.scene = "MainScene";
    options.dataDir = dir.Path().string();
    return options;
  }
  // The store files kept aside, by name.
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      // Matching anywhere in the name also returns the "-wal" and "-shm" companions of a kept
      // file; the test tells them apart by their ending.
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
};

// A game killed after three commits that are all still in the journal.
void KillAfterThreeCommits(const std::string& dataDir) {
  // Declared outside the lambda so that the store is not closed when the lambda returns: a clean
  // close folds the journal into the file, and nothing would be left to damage.
  std::unique_ptr<engine::PrefsStore> held;  // the child's, open until it dies
  store_test::KilledChild child([&] {
    engine::Log log;
    std::string error;
    held = upmerge::app::OpenSqliteStore(dataDir, log, error);
    bool committed = held != nullptr;
    // The amounts tell afterwards which commit was reached: 600 needs the last one, 500 the
    // second.
    for (int32_t diamonds : {400, 500, 600}) {
      if (!held) break;
      held->SetInt("diamondCnt", diamonds);
      held->SetFloat("curScore", static_cast<float>(diamonds));
      held->Flush();
      // After a failed commit the `&&` skips the later ones, and the child reports failure.
      committed = committed && held->Commit();
    }
    return committed;
  });
  ASSERT_TRUE(child.Held());
  ASSERT_TRUE(child.Kill());
}

// The mask is not zero, so the byte is sure to change, while the file keeps its length. `at` must
// lie inside the file.
void FlipByte(const std::string& file, size_t at) {
  std::string bytes = store_test::ReadBytes(file);
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  store_test::WriteBytes(file, bytes);
}

// Each damage of the journal that loses commits: the file and its journal are kept aside as
// they were, the player is told once, the log says what was found, and the game goes on from
// what could be read. A sound journal says nothing.
TEST_F(StoreJournalTest, AJournalThatLostCommitsIsKeptAsideAndThePlayerTold) {
  struct Damage {
    const char* name;
    std::function<void(StoreJournalTest&)> apply;
    const char* found;  // in the log line; none: no damage
  };
  // The byte at 20 falls within the 32 bytes of the journal's header, while the one at half the
  // size falls among the pages after it; the two give different findings in the log.
  const std::vector<Damage> damages = {
      {"sound", [](StoreJournalTest&) {}, nullptr},
      {"a byte flipped in the middle",
       [](StoreJournalTest& t) { FlipByte(t.File("-wal"), fs::file_size(t.File("-wal")) / 2); },
       "has a bad checksum"},
      {"cut in half",
       [](StoreJournalTest& t) {
         // The journal grows at its end, so the half cut away holds the latest commits.
         fs::resize_file(t.File("-wal"), fs::file_size(t.File("-wal")) / 2);
       },
       "cut short"},
      {"a damaged header", [](StoreJournalTest& t) { FlipByte(t.File("-wal"), 20); },
       "the journal's header is damaged"},
      {"emptied", [](StoreJournalTest& t) { fs::resize_file(t.File("-wal"), 0); },
       "the journal is empty"},
      {"deleted", [](StoreJournalTest& t) { fs::remove(t.File("-wal")); }, "the journal is gone"},
      {"random bytes",
       [](StoreJournalTest& t) {
         std::string bytes(fs::file_size(t.File("-wal")), '\0');
         // A fixed pattern, the same in each run: 11, 48, 85, 122 and so on, wrapping at 256, so
         // that byte 7 (270) becomes 14. The length stays that of the real journal.
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
         store_test::WriteBytes(t.File("-wal"), bytes);
       },
       "the journal's header is damaged"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove(entry.path());
    KillAfterThreeCommits(dir.Path().string());
    damage.apply(*this);
    // Read after the damage and before the game starts, since the start moves the files. A deleted
    // journal reads as an empty string, which matches `keptJournal` when no journal was kept.
    const std::string file = store_test::ReadBytes(File());
    const std::string journal = store_test::ReadBytes(File("-wal"));
    {
      // The block ends this session before the restart below, which needs the folder for itself.
      driver_test::SessionFixture game(GameOptions());
      ASSERT_TRUE(game.started) << game.startError;
      game.Run("frames 2");
      const bool told = game.world().Find("StoreLostRoot") != nullptr;
      const std::vector<std::string> errors = game.logLines.Errors();
      if (!damage.found) {
        EXPECT_FALSE(told);
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(Aside().empty());
        EXPECT_EQ(UserManager::Ins->diamondCnt, 600);
        continue;
      }
      EXPECT_TRUE(told) << "the notice shows";
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(damage.found), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("kept the file and its journal as"), std::string::npos);
      std::string keptFile;
      std::string keptJournal;
      // The "-shm" index is passed over, as SQLite can rebuild it from the journal; what has
      // neither ending is the database.
      for (const fs::path& kept : Aside()) {
        const std::string name = kept.string();
        if (name.ends_with("-wal")) {
          keptJournal = store_test::ReadBytes(kept);
        } else if (!name.ends_with("-shm")) {
          keptFile = store_test::ReadBytes(kept);
        }
      }
      // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure message.
      EXPECT_TRUE(keptFile == file) << "the file kept as it was";
      EXPECT_TRUE(keptJournal == journal) << "the journal kept as it was";
      // How many commits survive depends on the damage, so any amount below 600 will do.
      EXPECT_LT(UserManager::Ins->diamondCnt, 600) << "the last commit is lost";
      game.Run("tap OnClickCloseBtn");  // the one notice shown
      EXPECT_EQ(game.world().Find("StoreLostRoot"), nullptr);
      game.Run("load GameScene");
      game.Run("frames 2");
      EXPECT_EQ(game.world().Find("StoreLostRoot"), nullptr) << "told once";
    }
    // The kept files are still in the folder here, and must not bring the notice back.
    driver_test::SessionFixture restarted(GameOptions());
    restarted.Run("frames 2");
    EXPECT_EQ(restarted.world().Find("StoreLostRoot"), nullptr);
    EXPECT_TRUE(restarted.logLines.Errors().empty());
  }
}

}  // namespace
