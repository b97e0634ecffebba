#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
    error.clear();
    return upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  }

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> Files() const {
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
    const auto second = program_test::RunProgram(
        "--headless --scene GameScene --data-dir '" + dir.Path().string() + "'",
        "pref set float highestScore 2\nframes 30\ntap Road2\nframes 60\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "upmerge: " + error + "\n");
    EXPECT_EQ(second.out, "");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(first->GetFloat("highestScore"), 488);

  first.reset();
  auto next = Open();
  ASSERT_NE(next, nullptr) << error;
  EXPECT_EQ(next->GetFloat("highestScore"), 488);
}

TEST_F(StoreLockTest, AKilledGameLeavesNoLockBehind) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto store = Open();
    const char report = store ? '1' : '0';
    if (write(fds[1], &report, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(fds[1]);
  char report = 0;
  EXPECT_EQ(read(fds[0], &report, 1), 1);
  close(fds[0]);
  EXPECT_EQ(report, '1');
  EXPECT_EQ(Open(), nullptr) << "the living child holds the folder";

  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_NE(Open(), nullptr) << error;
}

}  // namespace
