/*
 * Runs the game's save store where the file system refuses writes: on a full tmpfs, on one
 * remounted read-only and under a file-size limit. The first three tests fork a child that mounts
 * a small tmpfs over the test's directory in a mount namespace of its own, so the mount is out of
 * the parent's sight and goes with the child. The child's expectations come back as an exit
 * status, which the parent turns into a skip, a pass or a failure. The last test needs no mount:
 * it starts the real program from a shell with a lowered limit and reads what it left behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/DriverHarness.h"
#include "app/ProgramRun.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Must differ from 0 and 1, the statuses of a finished body, and from -1, which WithSmallDisk
// gives for a child that did not exit normally.
constexpr int kNoTmpfs = 77;

// The explicit flush brings out an error the kernel reports on the write itself; left to the
// destructor, that error would be lost.
bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// A mount namespace of this process's own, as root or, failing that, as the root of a user
// namespace of its own.
bool EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) != 0) {
    // Read before the second unshare: inside a new user namespace without a mapping, getuid and
    // getgid give the overflow id instead.
    const std::string uid = std::to_string(getuid());
    const std::string gid = std::to_string(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
    // this comes before the maps.
    WriteFile("/proc/self/setgroups", "deny");
    // The format is inside id, outside id, count: for user 1000, "0 1000 1" makes that one user
    // root in here.
    if (!WriteFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + gid + " 1")) {
      return false;
    }
  }
  // Where "/" is shared, a mount made here would spread to the parent's namespace; making the
  // whole tree private stops that.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs `body` in a child process that sees a tmpfs of 2 MB at `dir`; the child's failures are
// its own, so the result is its exit status: 0 when `body` met every expectation, kNoTmpfs when
// no tmpfs can be mounted here.
int WithSmallDisk(const std::string& dir, const std::function<void()>& body) {
  // The child works on a copy of memory: what `body` assigns to captured variables stays in the
  // child.
  const pid_t child = fork();
  if (child == 0) {
    if (!EnterMountNamespace() || mount("upmerge-test", dir.c_str(), "tmpfs", 0, "size=2m") != 0) {
      _exit(kNoTmpfs);
    }
    body();
    // _exit runs no destructors, so the child's copy of the fixture does not delete the directory,
    // and the child does not go on to the remaining tests. A failed ASSERT in `body` leaves just
    // the lambda, so it still ends up here as 1.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  // A child killed by a signal, say in a crash, has no exit status and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fills the file system of `file` up to its last byte.
void FillUp(const std::string& file) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string chunk(4096, 'x');
  while (write(fd, chunk.data(), chunk.size()) > 0) {
  }
  // Whole chunks stop fitting first; single bytes then use up what is left of the last page.
  while (write(fd, chunk.data(), 1) > 0) {
  }
  close(fd);
}

// Empties the output first, since the parse takes the whole buffer as one JSON value; whatever the
// game printed before is dropped.
nlohmann::json Dump(driver_test::SessionFixture& game) {
  game.out.str("");
  game.Run("dump");
  return nlohmann::json::parse(game.out.str());
}

// What a player sees of the game in a dump.
nlohmann::json Shown(const nlohmann::json& dump) {
  // Leaves out storeError, which differs between a full and a freed disk. The dump is const, so a
  // missing key is not added: these keys must all be in it.
  nlohmann::json shown;
  for (const char* key : {"board", "curScore", "highestScore", "curBlockNumber", "nextBlockNumber",
                          "diamondCnt", "curHighBlockNumber"}) {
    shown[key] = dump[key];
  }
  return shown;
}

// `dir` is the mount point and the data folder lies below it, so a game started inside the child
// keeps its files on the tmpfs.
struct StoreFullDiskTest : ::testing::Test {
  store_test::TempDir dir;

  upmerge::app::Options GameOptions() const {
    auto options = driver_test::TestOptions();
    options.scene = "GameScene";
    options.dataDir = dir / "data";
    return options;
  }
};

// Moves made on the full disk stay in memory with an error showing, are written once there is
// room, and are what a second session reads back.
TEST_F(StoreFullDiskTest, WritesFailOnAFullDiskAndAllReachItWhenSpaceReturns) {
  const int status = WithSmallDisk(dir.Path().string(), [&] {
    nlohmann::json shown;
    {
      driver_test::SessionFixture game(GameOptions());
      game.Run("pref board 8,2 16,4,2 - 4 2");
      game.Run("pref set float curScore 38");
      game.Run("wait 0.5");
      game.Run("tap Road2");
      game.Run("wait 3");
      // Shows that saving worked before the disk was filled, so the error below comes from the
      // filler.
      EXPECT_EQ(Dump(game)["storeError"], nullptr);

      FillUp(dir / "filler");
      for (const char* road : {"Road0", "Road4", "Road1"}) {
        game.Run(std::string("tap ") + road);
        game.Run("wait 3");
      }
      const nlohmann::json full = Dump(game);
      EXPECT_EQ(full["storeError"], "database or disk is full");
      EXPECT_NE(game.world().Find("StoreTipsRoot"), nullptr) << "the notice shows";

      // No move follows the removal: two frames alone must be enough for the game to try again and
      // take the notice down.
      fs::remove(dir / "filler");
      game.Run("frames 2");
      const nlohmann::json saved = Dump(game);
      EXPECT_EQ(saved["storeError"], nullptr);
      EXPECT_EQ(game.world().Find("StoreTipsRoot"), nullptr);
      EXPECT_EQ(Shown(saved), Shown(full));
      shown = Shown(saved);
      EXPECT_TRUE(game.host.Stop());
    }
    // Starts after the block has ended the first session, because a data folder in use is refused
    // to a second store.
    driver_test::SessionFixture restarted(GameOptions());
    restarted.Run("wait 0.5");
    EXPECT_EQ(Shown(Dump(restarted)), shown);
  });
  if (status == kNoTmpfs) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(status, 0) << "the child's failures are printed above";
}

TEST_F(StoreFullDiskTest, QuittingOnAFullDiskSaysThatTheLastMovesAreLost) {
  const int status = WithSmallDisk(dir.Path().string(), [&] {
    driver_test::SessionFixture game(GameOptions());
    game.Run("pref set float curScore 38");  // a game in progress: no start-from chooser
    game.Run("wait 0.5");
    FillUp(dir / "filler");
    game.Run("tap Road2");
    // Stop gives false here and true in the test above, where the writes had reached the disk; the
    // reason can still be read afterwards.
    EXPECT_FALSE(game.host.Stop());
    EXPECT_EQ(game.host.prefs().CommitError(), "database or disk is full");
  });
  if (status == kNoTmpfs) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(status, 0) << "the child's failures are printed above";
}

TEST_F(StoreFullDiskTest, AReadOnlyDataFolderSaysItCannotBeWritten) {
  const std::string data = dir / "data";
  const int status = WithSmallDisk(dir.Path().string(), [&] {
    engine::Log log;
    std::string error;
    auto store = upmerge::app::OpenSqliteStore(data, log, error);
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("diamondCnt", 400);
    // Closes the store's files first: the kernel refuses a read-only remount while a file on it is
    // open for writing.
    store.reset();
    ASSERT_EQ(mount(nullptr, dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_EQ(upmerge::app::OpenSqliteStore(data, log, error), nullptr);
    EXPECT_EQ(error, "cannot write in the data directory " + data + ": Read-only file system");
  });
  if (status == kNoTmpfs) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(status, 0) << "the child's failures are printed above";
}

// Over a file-size limit the program goes on, reports the failed writes, and a write it cannot
// keep never reaches the store.
TEST_F(StoreFullDiskTest, AFileSizeLimitIsAWriteErrorAndNotTheEndOfTheProgram) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  // A value that takes most of the limit, so that the game's first commits reach it.
  std::string script = "pref set string pad " + std::string(250000, 'x') + "\n";
  script += "pref board 8,2 16,4,2 - 4 2\npref set float curScore 38\nload GameScene\nwait 0.5\n";
  for (const char* road : {"Road2", "Road0", "Road4", "Road1", "Road3", "Road2"}) {
    script += std::string("tap ") + road + "\nwait 2\n";
  }
  script += "dump\npref set int diamondCnt 9\n";
  // Every script line ends in a newline, so the count is the number of the last line: 5 to set up,
  // 12 for the taps, the dump and the final set make 19.
  const auto lastLine = std::count(script.begin(), script.end(), '\n');
  // In POSIX's units of 512 bytes the limit is 307,200 bytes per file, of which the pad takes
  // 250,000. A write beyond it raises SIGXFSZ, which by default ends the process; status 2 shows
  // that the program lived on.
  const auto run = program_test::RunProgram(
      "--headless --seed 1 --data-dir '" + (dir / "data") + "'", script, "ulimit -f 600;");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "line " + std::to_string(lastLine) + ": cannot save: disk I/O error\n");
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(nlohmann::json::parse(run.out)["storeError"], "disk I/O error");

  engine::Log log;
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dir / "data", log, error);
  ASSERT_NE(store, nullptr) << error;
  // 350 is the default passed in, so getting it back means the key is absent; a 9 would be the
  // write that was reported as failed.
  EXPECT_EQ(store->GetInt("diamondCnt", 350), 350);
  EXPECT_GT(store->GetFloat("curScore"), 38) << "the first sends were kept";
}

}  // namespace
