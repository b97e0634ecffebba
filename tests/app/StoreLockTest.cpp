/*
 * Checks that one data folder serves one store at a time. A second open, in this process or from
 * the real program, must fail with a message and leave the folder's bytes as they were, while the
 * first store goes on working. The folder is free again once its holder closes the store or is
 * killed.
 */
#include <gtest/gtest.h>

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
  // Taken after the flush, so that a difference found later comes from the refused opens and not
  // from the first store's own write.
  const auto before = Files();

  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(error, std::string(upmerge::app::kAlreadyRunning) + ": " + dir.Path().string());
  if (program_test::HaveProgram()) {
    const auto second = program_test::RunProgram(
        "--headless --scene GameScene --data-dir '" + dir.Path().string() + "'",
        "pref set float highestScore 2\nframes 30\ntap Road2\nframes 60\n");
    EXPECT_EQ(second.status, 1);
    // `error` still holds the text of the refusal just above; the program must print the same
    // reason behind its own prefix.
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
  // Declared outside the lambda because a store local to it would close on return and free the
  // folder before the parent looks.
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

}  // namespace
