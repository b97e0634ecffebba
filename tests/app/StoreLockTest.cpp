/*
 * Tries to open one data folder twice in several ways, to show that it has one owner at a time:
 * within a process, against the built program, against a child that gets killed, and through a
 * lock file without write permission. A refused opening returns null, names the folder in `error`
 * and changes no file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/KilledChild.h"
#include "app/ProgramRun.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

struct StoreLockTest : ::testing::Test {
  store_test::TempDir dir;
  engine::Log log;
  std::string error;

  std::unique_ptr<engine::PrefsStore> Open() {
    // The tests share `error`, so it is emptied here and any text in it comes from the latest
    // call.
    error.clear();
    return upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  }

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> Files() const {
    // The lock file is included, unlike in store_test::Files, so a refused game that wrote to it
    // would be noticed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      files[entry.path().filename().string()] = store_test::ReadBytes(entry.path());
    }
    return files;
  }
};

TEST_F(StoreLockTest, ASecondGameOnAFolderInUseIsRefusedAndTouchesNothing) {
  auto first = Open();
  ASSERT_NE(first, nullptr) << error;
  first->SetFloat("highestScore", 488);
  first->Flush();
  const auto before = Files();

  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(error, std::string(upmerge::app::kAlreadyRunning) + ": " + dir.Path().string());
  if (program_test::HaveProgram()) {
    // Had the program got as far as its input, it would have set the score to 2 and played on. The
    // empty output and the 488 read below show that it stopped before that.
    const auto second = program_test::RunProgram(
        "--headless --scene GameScene --data-dir '" + dir.Path().string() + "'",
        "pref set float highestScore 2\nframes 30\ntap Road2\nframes 60\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "upmerge: " + error + "\n");
    EXPECT_EQ(second.out, "");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(first->GetFloat("highestScore"), 488);

  // Gives the folder up; until then another Open() is refused, as above.
  first.reset();
  auto next = Open();
  ASSERT_NE(next, nullptr) << error;
  EXPECT_EQ(next->GetFloat("highestScore"), 488);
}

TEST_F(StoreLockTest, AKilledGameLeavesNoLockBehind) {
  std::unique_ptr<engine::PrefsStore> held;  // the child's, open until it dies
  store_test::KilledChild child([&] {
    held = Open();
    return held != nullptr;
  });
  ASSERT_TRUE(child.Held());
  EXPECT_EQ(Open(), nullptr) << "the living child holds the folder";
  ASSERT_TRUE(child.Kill());
  EXPECT_NE(Open(), nullptr) << error;
}

// A lock file that may only be read (another user's, or one made read-only) locks the folder as
// well: the lock is taken on the open file, never written. As root every file may be written,
// so the check runs as another user there.
TEST_F(StoreLockTest, ALockFileThatMayOnlyBeReadStillLocks) {
  const std::string lockFile = dir / "upmerge.lock";
  store_test::WriteBytes(lockFile, "");
  fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // mkdtemp makes a folder for its owner alone, so another user could not even reach the lock file
  // without this.
  fs::permissions(dir.Path(), fs::perms::all);
  const pid_t child = fork();
  // The child leaves through _exit on every path: a normal return would run the fixture's
  // destructor and remove the folder under the parent.
  if (child == 0) {
    // The group goes first, because a process that has given up root may no longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const auto held = upmerge::app::DataDirLock::Take(dir.Path().string(), error);
    if (!held) _exit(1);
    // `held` is still alive, so the lock has to count between two openings in the same process
    // too.
    const auto second = upmerge::app::DataDirLock::Take(dir.Path().string(), error);
    const bool refused =
        !second && error == std::string(upmerge::app::kAlreadyRunning) + ": " + dir.Path().string();
    _exit(refused ? 0 : 2);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not locked, 2: locked twice, 3: no other user";
}

}  // namespace
