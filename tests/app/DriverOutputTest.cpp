/*
 * Checks what the dump and tree commands print. Each test runs lines in a SessionFixture, whose
 * stream gathers the output of all of them, so tests with several dumps read the newest through
 * LastLine. No frame runs until a line asks for one, which lets a test see the state before the
 * first screen.
 */
#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace {

// Needs text that ends in a newline. The second search starts just before that newline and finds
// the end of the line before, if there is one: in "{}\n[1]\n" the newlines are at 6 and 2, so
// parsing starts at 3.
nlohmann::json LastLine(const std::ostringstream& out) {
  const std::string text = out.str();
  const size_t end = text.rfind('\n');
  const size_t start = text.rfind('\n', end - 1);
  return nlohmann::json::parse(text.substr(start == std::string::npos ? 0 : start + 1));
}

TEST(DriverOutput, DumpHasEveryMemberOfTheStateOnOneLine) {
  driver_test::SessionFixture f;
  f.Run("dump");
  const std::string text = f.out.str();
  // The first newline is also the last character, so the dump is exactly one line.
  ASSERT_EQ(text.find('\n'), text.size() - 1);
  const auto state = nlohmann::json::parse(text);
  for (const char* key :
       {"scene", "time", "diamondCnt", "curScore", "highestScore", "curBlockNumber",
        "nextBlockNumber", "curHighBlockNumber", "curGameHighestNumber", "baseNumber", "board",
        "moving", "usingItem", "comboCnt", "language", "dialogs", "log"}) {
    EXPECT_TRUE(state.contains(key)) << key;
  }
}

TEST(DriverOutput, DumpShowsTheScreenAndTheGameTime) {
  driver_test::SessionFixture f;
  f.Run("dump");
  EXPECT_EQ(LastLine(f.out)["scene"], nullptr) << "no screen before the first frame";
  f.Run("wait 12.35");
  f.Run("dump");
  EXPECT_EQ(LastLine(f.out)["scene"], "MainScene");
  // Comparing the printed text, not the number, catches a time that shows rounding noise.
  EXPECT_EQ(LastLine(f.out)["time"].dump(), "12.35");
}

TEST(DriverOutput, DumpCarriesTheLogLinesSinceThePreviousDump) {
  driver_test::SessionFixture f;
  f.host.log().Info("切到后台");
  f.host.log().Error("异常");
  f.Run("dump");
  EXPECT_EQ(LastLine(f.out)["log"], (nlohmann::json{"切到后台", "异常"}));
  // The first dump used up the recorded lines, so this one has an empty list, not a missing
  // member.
  f.Run("dump");
  EXPECT_EQ(LastLine(f.out)["log"], nlohmann::json::array());
}

TEST(DriverOutput, TreeListsObjectsIndentedWithTheirComponents) {
  driver_test::SessionFixture f;
  engine::GameObject* canvas = f.world().CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* box = f.world().CreateObject("gameOverBox", canvas);
  // The button inside stays active itself, so only the box is marked in the listing.
  box->SetActive(false);
  engine::GameObject* button = f.world().CreateObject("OnPlayBtn", box);
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  f.world().CreateObject("Empty");
  f.Run("tree");
  EXPECT_EQ(f.out.str(),
            "Canvas [CanvasScaler]\n"
            "  gameOverBox (inactive)\n"
            "    OnPlayBtn [Image, Button]\n"
            "Empty\n");
}

}  // namespace
