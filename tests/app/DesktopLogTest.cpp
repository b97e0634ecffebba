/*
 * Tests the sinks that carry the engine's log to a file and to the console. Each test attaches a
 * DesktopLog to a fresh engine log, writes a few lines and compares the two outputs. Together they
 * cover which lines go where, the change to a new file at the size limit, and what remains when
 * there is no folder or it cannot be written.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/StoreTempDir.h"
#include "app/common/DesktopLog.h"

namespace {

using upmerge::app::DesktopLog;

// Counts the lines of `text` that end with `line`.
int CountEnding(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  int n = 0;
  for (std::string got; std::getline(in, got);) {
    // Adds 1 for each match. The length is tested first because the subtraction would wrap round
    // for a shorter line. Only the end is compared, since lines in the file carry more text in
    // front.
    n += got.size() >= line.size() && got.compare(got.size() - line.size(), line.size(), line) == 0;
  }
  return n;
}

TEST(DesktopLog, FileTakesEveryLineConsoleTheErrorsUnlessVerbose) {
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose);
    store_test::TempDir dir;
    std::ostringstream console;
    engine::Log log;
    // Neither "state" nor "upmerge" exists yet, so the sink has to create both folders.
    DesktopLog sinks(dir.Path() / "state" / "upmerge", verbose, console);
    sinks.Attach(log);
    log.Info("配置表加载完成");
    log.Error("saved-value store: commit failed");

    const std::string file = store_test::ReadBytes(dir.Path() / "state/upmerge/upmerge.log");
    EXPECT_EQ(CountEnding(file, " 配置表加载完成"), 1) << file;
    // In the file an error is marked with "error:", while the console gets the bare text.
    EXPECT_EQ(CountEnding(file, " error: saved-value store: commit failed"), 1) << file;
    EXPECT_EQ(console.str(), verbose ? "配置表加载完成\nsaved-value store: commit failed\n"
                                     : "saved-value store: commit failed\n");
  }
}

TEST(DesktopLog, RotatesAtItsSizeKeepingOneOldFile) {
  store_test::TempDir dir;
  // 301 bytes, already over the limit of 200 given below.
  store_test::WriteBytes(dir.Path() / "upmerge.log", std::string(300, 'x') + "\n");
  std::ostringstream console;
  engine::Log log;
  DesktopLog sinks(dir.Path(), false, console, 200);
  sinks.Attach(log);
  // The full file of an earlier run is set aside at start.
  EXPECT_EQ(store_test::ReadBytes(dir.Path() / "upmerge.log.1").size(), 301u);
  // The texts and their line breaks alone come to 254 bytes, so the limit is passed at least once
  // during the loop.
  for (int i = 0; i < 12; ++i) log.Info("line " + std::to_string(i) + " of a long run");

  const std::string now = store_test::ReadBytes(dir.Path() / "upmerge.log");
  const std::string old = store_test::ReadBytes(dir.Path() / "upmerge.log.1");
  EXPECT_LE(now.size(), 200u);
  EXPECT_LE(old.size(), 200u);
  EXPECT_EQ(CountEnding(now, " line 11 of a long run"), 1) << now;
  // Joining the files would lose a match if the old one ended in a line without its line break, so
  // equal counts show that the change of file falls between whole lines.
  EXPECT_EQ(CountEnding(old + now, " of a long run"),
            CountEnding(old, " of a long run") + CountEnding(now, " of a long run"));
  EXPECT_EQ(console.str(), "");
}

TEST(DesktopLog, UnwritableFolderIsSaidOnceAndErrorsStillReachTheConsole) {
  store_test::TempDir dir;
  // A plain file stands where a folder is needed, so the log folder cannot be created below it.
  store_test::WriteBytes(dir.Path() / "taken", "a file, not a folder");
  std::ostringstream console;
  engine::Log log;
  DesktopLog sinks(dir.Path() / "taken" / "upmerge", false, console);
  sinks.Attach(log);
  log.Info("quiet");
  log.Error("loud");
  const std::string text = console.str();
  EXPECT_EQ(
      text.rfind("upmerge: cannot write the log file " + (dir / "taken/upmerge/upmerge.log"), 0),
      0u)
      << text;
  // After the one warning line only the error is left: "quiet" is not printed, and the second
  // write brings no second warning.
  EXPECT_EQ(text.substr(text.find('\n') + 1), "loud\n");
  EXPECT_FALSE(sinks.FilePath());
}

TEST(DesktopLog, WithoutAFolderOnlyTheConsole) {
  std::ostringstream console;
  engine::Log log;
  // No folder is a valid choice, not a failure, so there is no warning ahead of the error line.
  DesktopLog sinks(std::nullopt, false, console);
  sinks.Attach(log);
  log.Info("quiet");
  log.Error("loud");
  EXPECT_EQ(console.str(), "loud\n");
}

}  // namespace
