/*
 * Puts something unusable in the store's place and checks how the opening deals with it. A damaged
 * file is moved aside under a ".corrupt-" name and an empty store starts; a sound database with
 * other tables is refused and left alone; a place that cannot hold the file is refused with one
 * line of error. The last test kills a process instead, to show what a commit keeps. `error`
 * carries the reason for a refusal, and `lines` what was logged about a recovery.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

struct StoreRecoveryTest : ::testing::Test {
  store_test::TempDir dir;
  engine::Log log;
  // Stands after `log`, which it refers to: members are built in this order and destroyed in
  // reverse.
  engine::LogRecorder lines{log};
  std::string error;

  std::unique_ptr<engine::PrefsStore> Open(const std::string& dataDir) {
    // `error` is not emptied first, so a test that checks for a new message clears it itself.
    return upmerge::app::OpenSqliteStore(dataDir, log, error);
  }
  std::unique_ptr<engine::PrefsStore> Open() { return Open(dir.Path().string()); }
  fs::path StoreFile() const { return dir.Path() / "prefs.sqlite3"; }

  // The store files moved aside, without their journal files.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      // Leaving the journal files out makes the size of the result the number of stores moved
      // aside.
      const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.find(".corrupt-") != std::string::npos && !journal) found.push_back(entry.path());
    }
    return found;
  }
};

std::string RandomBytes(size_t size) {
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 gen(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
  return bytes;
}

// A real store file with enough rows to span many pages, cut to half its length.
void WriteTruncatedDatabase(StoreRecoveryTest& t) {
  {
    // The inner block closes the store before the cut, which moves the rows from the journal into
    // the file. The first half then keeps SQLite's header, which still counts the pages that are
    // gone.
    auto store = t.Open();
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    store->Flush();
  }
  fs::resize_file(t.StoreFile(), fs::file_size(t.StoreFile()) / 2);
}

TEST_F(StoreRecoveryTest, DamagedFileIsMovedAsideIntactAndAnEmptyStoreStarts) {
  const std::vector<std::pair<const char*, std::function<void(StoreRecoveryTest&)>>> damages = {
      {"random bytes",
       [](StoreRecoveryTest& t) { store_test::WriteBytes(t.StoreFile(), RandomBytes(8192)); }},
      {"truncated database", WriteTruncatedDatabase},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Also clears what the round before moved aside, so that the count of one below belongs to
    // this round.
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove(entry.path());
    damage(*this);
    // Has to come before Open(), which moves the file away.
    const std::string bytes = store_test::ReadBytes(StoreFile());
    // Drops what was logged while the damage was being made, leaving the errors of the next
    // opening to be counted.
    lines.TakeLines();

    auto store = Open();
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(lines.Errors().size(), 1u);
    EXPECT_TRUE(store->All().empty());
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store_test::ReadBytes(aside[0]), bytes);

    store->SetInt("fresh", 1);
    store->Flush();
    // Closed first, as the folder takes one store at a time. The value read back shows that the
    // fresh store really saves.
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
  }
}

// A store of another shape (a later version's, another program's) is named and refused, and
// every file of the folder stays as it was: no fresh start over saves that nobody could read.
TEST_F(StoreRecoveryTest, AStoreOfAnotherShapeIsNamedAndLeftAsItIs) {
  // Each of these is a valid database, so the refusal must come from its layout. The first offers
  // the right columns through a view, and the last has the right table with one more beside it;
  // neither is accepted.
  const std::vector<std::pair<std::string, std::string>> shapes = {
      {"CREATE TABLE data(key TEXT PRIMARY KEY, type TEXT, value); CREATE VIEW prefs AS SELECT "
       "* FROM data; INSERT INTO data VALUES('diamondCnt', 'int', 777)",
       "its prefs is a view, not a table"},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT); "
       "INSERT INTO prefs VALUES('diamondCnt', 'int', 777)",
       "its column value is declared TEXT, not no type"},
      {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, type TEXT NOT NULL, value); "
       "INSERT INTO prefs VALUES(1, 'int', 777)",
       "its column key is declared INTEGER, not TEXT"},
      {"CREATE TABLE prefs(name TEXT, data); INSERT INTO prefs VALUES(1, 2)",
       "its table prefs has the columns name, data, not key, type, value"},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value); "
       "CREATE TABLE prefs2(key TEXT, value); INSERT INTO prefs2 VALUES('diamondCnt', 777)",
       "it holds the table prefs2, which this version does not know"},
  };
  for (const auto& [sql, named] : shapes) {
    SCOPED_TRACE(named);
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove(entry.path());
    {
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &raw), SQLITE_OK);
      upmerge::app::SqliteDb db(raw);
      // The WAL mode is recorded in the file itself, so a later opening may create "-wal" and
      // "-shm" files; the comparison below would find any left behind.
      ASSERT_EQ(sqlite3_exec(raw, ("PRAGMA journal_mode = WAL; " + sql).c_str(), nullptr, nullptr,
                             nullptr),
                SQLITE_OK);
    }
    // This listing leaves out the lock file, which an opening may add even when it is refused.
    const std::map<std::string, std::string> before = store_test::Files(dir.Path());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(error, StoreFile().string() + " is not a store this version of the game can use (" +
                         named + "); it is left as it is: move it away to start afresh");
    EXPECT_EQ(store_test::Files(dir.Path()), before);
  }
}

TEST_F(StoreRecoveryTest, JournalFilesOfADamagedFileMoveWithIt) {
  store_test::WriteBytes(StoreFile(), RandomBytes(4096));
  store_test::WriteBytes(StoreFile().string() + "-wal", "journal bytes");
  ASSERT_NE(Open(), nullptr) << error;
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The journal takes the new name with its suffix, so the kept pair still belongs together for
  // SQLite.
  EXPECT_EQ(store_test::ReadBytes(aside[0].string() + "-wal"), "journal bytes");
  // Left in place, the old journal would lie beside the new database under the name SQLite looks
  // for.
  EXPECT_FALSE(fs::exists(StoreFile().string() + "-wal"));
}

TEST_F(StoreRecoveryTest, PlaceThatCannotHoldTheStoreGivesOneLineAndNoStore) {
  store_test::WriteBytes(dir / "plain-file", "not a directory");
  fs::create_directories(StoreFile());  // the store's own name taken by a directory
  // In turn: a file where the folder should be, a folder below a file, and a real folder whose
  // store name is taken.
  for (const std::string& dataDir :
       {dir / "plain-file", dir / "plain-file/sub", dir.Path().string()}) {
    SCOPED_TRACE(dataDir);
    // Otherwise the message of the round before would satisfy the check that there is one.
    error.clear();
    EXPECT_EQ(Open(dataDir), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  EXPECT_EQ(store_test::ReadBytes(dir / "plain-file"), "not a directory");
  // A directory under the store's name is not treated as a damaged file: it stays and nothing is
  // moved aside.
  EXPECT_TRUE(fs::is_directory(StoreFile()));
  EXPECT_TRUE(AsideFiles().empty());
}

// Two frames that commit, and a third that is written but not committed; `store` stays open.
bool PlayTwoFramesAndAThird(const std::string& dataDir, engine::Log& log,
                            std::unique_ptr<engine::PrefsStore>& store) {
  std::string error;
  store = upmerge::app::OpenSqliteStore(dataDir, log, error);
  if (!store) return false;
  // The amounts 470, 480 and 490 mark the three frames; `curScore` is written in the third alone.
  store->SetInt("diamondCnt", 470);
  store->Flush();
  const bool first = store->Commit();
  store->SetString("lastLoginTime", "1767225600");
  store->SetInt("diamondCnt", 480);
  store->Flush();
  const bool second = store->Commit();
  store->SetInt("diamondCnt", 490);
  store->SetFloat("curScore", 64);
  store->Flush();
  // The third frame is flushed but never committed, so it has no part in the result.
  return first && second;
}

TEST_F(StoreRecoveryTest, ACommitSurvivesAKilledProcessAndAFrameNotCommittedIsLostWhole) {
  // Must outlive the lambda: closing a store keeps what was flushed, as the "fresh" value above
  // shows, and would save the third frame as well.
  std::unique_ptr<engine::PrefsStore> held;  // the child's, open until it dies
  store_test::KilledChild child(
      [&] { return PlayTwoFramesAndAThird(dir.Path().string(), log, held); });
  ASSERT_TRUE(child.Held());
  ASSERT_TRUE(child.Kill());

  auto store = Open();
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->GetInt("diamondCnt"), 480);
  EXPECT_EQ(store->GetString("lastLoginTime"), "1767225600");
  // With 480 read above, this shows that neither key of the third frame got through.
  EXPECT_FALSE(store->HasKey("curScore"));
}

}  // namespace
