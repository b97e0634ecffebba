/*
 * Feeds short scripts to the driver and checks what each run leaves: its exit status, its output
 * and its errors. Status 0 follows a script that ends or quits, 2 a bad line or an unknown first
 * screen, and 1 a store that cannot open. Tests that need saves to outlast a run give it a
 * temporary data folder, and the drawing tests pass in a fake screenshotter that records its
 * calls.
 */
#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/headless/Screenshot.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

using driver_test::RunScript;
using driver_test::TestOptions;

TEST(DriverScript, BlankAndCommentLinesAreSkippedAndTheEndOfTheScriptEndsTheRun) {
  const auto run = RunScript("\n   \n# a comment\n  # indented comment\r\ndump\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.OutLines().size(), 1u);
}

TEST(DriverScript, QuitEndsTheRunBeforeLaterLines) {
  // Had the run gone past quit, fly would have given status 2 and dump a line of output.
  const auto run = RunScript("quit\nfly\ndump\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

struct BadLine {
  const char* script;
  const char* error;
};
// GoogleTest finds this overload by argument-dependent lookup, so a failure names the script line
// instead of dumping the struct's bytes.
void PrintTo(const BadLine& line, std::ostream* os) {
  *os << line.script;
}

class DriverScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(DriverScriptErrors, PrintTheLineNumberAndMessageAndExitWithStatusTwo) {
  // The bad line is the third because the blank second line counts too. The dump after it would
  // add a second line of output if the run went on.
  const auto run = RunScript(std::string("dump\n\n") + GetParam().script + "\ndump\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, std::string("line 3: ") + GetParam().error + "\n");
  EXPECT_EQ(run.OutLines().size(), 1u) << "the run stops at the bad line";
}

// Several cases sit just past a limit: 3600 seconds at 60 frames a second is 216000 frames, so
// 3600.5 and 216001 are refused; 2147483648 is one more than a 32-bit int holds; 1e39 fits a
// double but not a float. 1e9 is still read as a number and meets the cap, while 1e10 is not
// accepted as one. A lone - passes as a road in the board cases, since the errors name other
// words.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverScriptErrors,
    testing::Values(
        BadLine{"fly", "unknown command: fly"}, BadLine{"Dump", "unknown command: Dump"},
        BadLine{"wait", "usage: wait SECONDS"}, BadLine{"wait 1 2", "usage: wait SECONDS"},
        BadLine{"wait -1", "not a number of seconds: -1"},
        BadLine{"wait 1s", "not a number of seconds: 1s"},
        BadLine{"wait nan", "not a number of seconds: nan"},
        BadLine{"wait 1e10", "not a number of seconds: 1e10"},
        BadLine{"wait 3600.5",
                "wait: at most 3600 seconds at a time (advance-clock moves the clock on)"},
        BadLine{"wait 1e9",
                "wait: at most 3600 seconds at a time (advance-clock moves the clock on)"},
        BadLine{"frames 216001", "frames: at most 216000 frames at a time"},

        BadLine{"frames 1.5", "not a number of frames: 1.5"},
        BadLine{"frames -2", "not a number of frames: -2"},
        BadLine{"advance-clock -5", "not a number of seconds: -5"},
        BadLine{"tap", "usage: tap PATH"},
        BadLine{"tap Nothing", "no active object matches: Nothing"},
        BadLine{"tapat 1", "usage: tapat X Y"}, BadLine{"tapat 1 y", "not a canvas coordinate: y"},
        BadLine{"load Nowhere", "unknown scene: Nowhere"},
        BadLine{"pref", "usage: pref set|del|board|dump ..."},
        BadLine{"pref frob", "unknown pref command: frob"},
        BadLine{"pref set int k", "usage: pref set int|float|string KEY VALUE"},
        BadLine{"pref set int k 1 2", "usage: pref set int|float|string KEY VALUE"},
        BadLine{"pref set bool k 1", "unknown value type: bool"},
        BadLine{"pref set int k 1.5", "not an integer: 1.5"},
        BadLine{"pref set int k 2147483648", "not an integer: 2147483648"},
        BadLine{"pref set float k inf", "not a finite number: inf"},
        BadLine{"pref set float k 1e39", "not a finite number: 1e39"},
        BadLine{"pref del", "usage: pref del KEY"},
        BadLine{"pref board 8 - - -", "usage: pref board R0 R1 R2 R3 R4"},
        BadLine{"pref board 8,,4 - - - -", "not a road: 8,,4"},
        BadLine{"pref board 8, - - - -", "not a road: 8,"},
        BadLine{"pref board 8 - x - -", "not a block value: x"},
        BadLine{"pref dump all", "usage: pref dump"}, BadLine{"dump now", "usage: dump"},
        BadLine{"background 1", "usage: background"},
        BadLine{"screenshot a.png", "screenshot: not available yet"},
        BadLine{"tapcell 0 0", "tapcell: no board on this screen"}));

TEST(DriverScript, ALineWithANulByteIsRefusedRatherThanCutShort) {
  // The explicit length of 16 keeps the NUL: 9 characters up to Road2, the NUL itself and 6 for
  // the rest. Built from the pointer alone, the string would end at Road2.
  const auto run = RunScript("dump\n" + std::string("tap Road2\0 extra", 16) + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "line 2: a NUL byte in the line\n");
}

TEST(DriverScript, AnUnknownFirstScreenIsABadCommandLine) {
  auto options = TestOptions();
  options.scene = "Nowhere";
  const auto run = RunScript("dump\n", options);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "upmerge: unknown scene: Nowhere\n");
  EXPECT_EQ(run.out, "");
}

TEST(DriverScript, AStoreThatCannotOpenEndsTheRunWithStatusOne) {
  store_test::TempDir dir;
  store_test::WriteBytes(dir.Path() / "file", "not a folder");
  auto options = TestOptions();
  options.dataDir = dir / "file";
  const auto run = RunScript("dump\n", options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. It
  // has to stop the test on failure: with an empty err, find gives npos and size() - 1 wraps to
  // the same value, so the next check would pass.
  ASSERT_EQ(run.err.rfind("upmerge: ", 0), 0u) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

TEST(DriverScript, SavedValuesLastAcrossRunsWithTheSameDataFolder) {
  store_test::TempDir dir;
  auto options = TestOptions();
  options.scene = "GameScene";
  options.dataDir = dir.Path().string();
  const auto first = RunScript("pref set int diamondCnt 7\ndump\n", options);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(first.LastJson().contains("scene"));

  // The second script sets nothing, so the 7 can reach it only through the data folder.
  const auto second = RunScript("pref dump\n", options);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.LastJson()["diamondCnt"], (nlohmann::json{{"type", "int"}, {"value", 7}}));
}

TEST(DriverScript, NothingReachesTheStoreAfterABadLine) {
  store_test::TempDir dir;
  auto options = TestOptions();
  options.dataDir = dir.Path().string();
  const auto run = RunScript("pref set int before 1\nfly\npref set int after 2\n", options);
  ASSERT_EQ(run.status, 2);

  engine::Log log;
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_FALSE(store->HasKey("after"));
}

// A screenshotter that records the files asked for and the frames drawn, and fails on demand.
struct FakeShots : upmerge::app::Screenshotter {
  std::vector<std::string> paths;
  std::vector<double> drawnAt;  // game time of each frame drawn
  // Empty means success; other text makes both methods return false with it as the error, after
  // they have recorded the call.
  std::string failure;
  bool Write(engine::World& /*world*/, const upmerge::render::WindowView& /*window*/,
             const std::string& path, std::string& error) override {
    paths.push_back(path);
    error = failure;
    return failure.empty();
  }
  bool Draw(engine::World& world, const upmerge::render::WindowView& /*window*/,
            std::string& error) override {
    drawnAt.push_back(world.Time());
    error = failure;
    return failure.empty();
  }
};

TEST(DriverScript, ScreenshotsGoThroughTheFrontendsScreenshotter) {
  FakeShots shots;
  EXPECT_EQ(RunScript("frames 1\nscreenshot out/a.png\n", TestOptions(), &shots).status, 0);
  EXPECT_EQ(shots.paths, std::vector<std::string>{"out/a.png"});

  shots.failure = "cannot write out/b.png";
  const auto run = RunScript("screenshot out/b.png\n", TestOptions(), &shots);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "line 1: screenshot: cannot write out/b.png\n");
}

TEST(DriverScript, RenderRunsFramesDrawingEachAndReportsTheirCost) {
  FakeShots shots;
  const auto run = RunScript("frames 1\nrender 3\ndump\n", TestOptions(), &shots);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(shots.drawnAt.size(), 3u);
  // One frame from frames 1 and three from render make 4/60 s; drawing before each step instead of
  // after it would leave the last at 3/60.
  EXPECT_NEAR(shots.drawnAt.back(), 4.0 / 60, 1e-6);
  EXPECT_TRUE(shots.paths.empty());
  const nlohmann::json report = nlohmann::json::parse(run.OutLines().at(0));
  EXPECT_EQ(report["frames"], 3);
  EXPECT_GE(report["msPerFrame"].get<double>(), 0);
  EXPECT_GE(report["msWorstFrame"].get<double>(), report["msPerFrame"].get<double>());
  EXPECT_NEAR(run.LastJson()["time"].get<double>(), 4.0 / 60, 1e-6);

  shots.failure = "cannot make an offscreen image";
  const auto failed = RunScript("render 2\n", TestOptions(), &shots);
  EXPECT_EQ(failed.status, 2);
  EXPECT_EQ(failed.err, "line 1: render: cannot make an offscreen image\n");
  // The failure is still set here, so getting this message shows that the count is checked before
  // anything is drawn.
  EXPECT_EQ(RunScript("render -1\n", TestOptions(), &shots).err,
            "line 1: not a number of frames: -1\n");
}

}  // namespace
