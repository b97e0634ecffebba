#include <gtest/gtest.h>

#include "app/DriverHarness.h"

namespace {

using driver_test::RunScript;

const char* const kOpenBoard =
    "pref board 8,4 - - - -\n"
    "load GameScene\n"
    "wait 0.5\n";

TEST(DriverBoard, TheDumpShowsTheBoardPerRoadFromTheTopRow) {
  const auto run = RunScript(std::string(kOpenBoard) + "dump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto state = run.LastJson();
  EXPECT_EQ(state["board"], nlohmann::json::parse("[[8, 4], [], [], [], []]"));
  EXPECT_EQ(state["moving"], false);
  EXPECT_EQ(state["usingItem"], 0);
  EXPECT_EQ(state["gameOver"], false);
  EXPECT_EQ(state["curScore"], 12);
}

TEST(DriverBoard, TapcellTapsTheBlockThatReachesTheRoadBehindIt) {
  // Outside item use a block takes no taps: the road under it gets the send. No score is saved
  // with the board, so the start-from chooser has opened and is closed first.
  const auto run = RunScript(std::string(kOpenBoard) +
                             "tap startFromBox/Panel/OnExitBtn\ntapcell 0 1\nwait 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LastJson()["board"][0].size(), 3u);
}

TEST(DriverBoard, TapcellOnAnEmptyOrAMissingCellIsAnError) {
  struct Case {
    const char* cell;
    const char* error;
  };
  for (const Case& c : {Case{"0 2", "cell 0 2 is empty"}, Case{"1 0", "cell 1 0 is empty"},
                        Case{"5 0", "no cell 5 0 (roads 0-4, rows 0-6)"},
                        Case{"-1 0", "no cell -1 0 (roads 0-4, rows 0-6)"},
                        Case{"0 7", "no cell 0 7 (roads 0-4, rows 0-6)"}}) {
    const auto run = RunScript(std::string(kOpenBoard) + "tapcell " + c.cell + "\n");
    EXPECT_EQ(run.status, 2) << c.cell;
    EXPECT_EQ(run.err, std::string("line 4: tapcell: ") + c.error + "\n");
  }
}

}  // namespace
