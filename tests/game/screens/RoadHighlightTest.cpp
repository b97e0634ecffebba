/*
 * Checks that the overlay on the board lights the road under the pointer only while a tap there
 * would send a block. PointAt moves the pointer and runs a frame, and Lit then reads whether the
 * overlay's image is enabled.
 */
#include <functional>

#include "GameScreenFixture.h"
#include "engine/ui/Layout.h"

namespace {

using screen_testing::GameScreenFixture;

struct RoadHighlightTest : GameScreenFixture {
  engine::GameObject* Overlay() const { return board->chessBorad->FindChild("roadHighlight"); }
  bool Lit() const { return Overlay()->GetComponent<engine::Image>()->IsEnabled(); }
  void PointAt(const std::string& road) {
    // CentreOf gives canvas units while the pointer is set in screen units, hence the conversion.
    tw->SetPointerPosition(
        engine::ui::CanvasToScreen(*tw, engine::ui::CentreOf(tw->Find(road), *tw)));
    tw.Advance(board_testing::kFrame);
  }
};

TEST_F(RoadHighlightTest, TheRoadUnderThePointerLightsUpWhileATapThereWouldSend) {
  struct Case {
    const char* what;
    std::function<void(RoadHighlightTest&)> before;
    bool lit;
  };
  const Case cases[] = {
      {"over a road", [](RoadHighlightTest&) {}, true},
      {"an item in use", [](RoadHighlightTest& t) { t.board->UseItem(1); }, false},
      {"a dialog over the board",
       [](RoadHighlightTest& t) { t.screen->restartBox->SetActive(true); }, false},
  };
  for (const Case& c : cases) {
    // A new world for each case, so an item in use or an open dialog does not carry over and the
    // pointer is unmoved again.
    tw.Reset();
    OpenScreen({{8}}, 8);
    EXPECT_FALSE(Lit()) << c.what << ": the pointer has not moved";
    c.before(*this);
    PointAt("Road3");
    EXPECT_EQ(Lit(), c.lit) << c.what;
    if (c.lit) {
      EXPECT_EQ(Overlay()->localPosition.x, tw->Find("Road3")->localPosition.x) << c.what;
    }
  }
  PointAt("OnItemBtn1");
  EXPECT_FALSE(Lit()) << "off the board";
}

TEST_F(RoadHighlightTest, LightGoesOffWhileAnItemIsInUseUnderARestingPointer) {
  OpenScreen({{8}}, 8);
  PointAt("Road1");
  ASSERT_TRUE(Lit());
  // The pointer stays where it is from here on, so the light must follow the item's state frame by
  // frame and not only pointer moves.
  board->UseItem(1);
  tw.Advance(board_testing::kFrame);
  EXPECT_FALSE(Lit()) << "a tap on the road would not send now";
  board->UseItemOver(1, false);
  tw.Advance(board_testing::kFrame);
  EXPECT_TRUE(Lit());
}

}  // namespace
