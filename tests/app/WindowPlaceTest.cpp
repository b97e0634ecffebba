/*
 * Checks how the window's place is kept between runs and fitted to the displays at hand. Saving
 * and loading go through window.json in the data folder, and a file that is not a complete,
 * sensible place loads as none. Settle then limits the size and decides whether the saved position
 * can still be used.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/StoreTempDir.h"
#include "app/common/WindowPlace.h"

namespace {

using upmerge::app::DisplayArea;
using upmerge::app::LoadWindowPlace;
using upmerge::app::SaveWindowPlace;
using upmerge::app::Settle;
using upmerge::app::WindowPlace;

TEST(WindowPlaceTest, ThePlaceSavedIsThePlaceLoadedAndNothingElseIsOne) {
  store_test::TempDir dir;
  EXPECT_FALSE(LoadWindowPlace(dir.Path().string()));
  std::string error;
  const WindowPlace saved{120, -40, 600, 900, true, false};
  ASSERT_TRUE(SaveWindowPlace(dir.Path().string(), saved, error)) << error;
  EXPECT_EQ(LoadWindowPlace(dir.Path().string()), saved);
  // Not JSON, not an object, no height, a negative width, text for a number and a width far too
  // large: one bad field spoils the whole place.
  for (const char* text : {"", "not json", "[1, 2]", R"({"x": 1, "y": 2, "width": 3})",
                           R"({"x": 1, "y": 2, "width": -3, "height": 4})",
                           R"({"x": "1", "y": 2, "width": 3, "height": 4})",
                           R"({"x": 1, "y": 2, "width": 1e9, "height": 4})"}) {
    std::ofstream(dir.Path() / "window.json", std::ios::trunc) << text;
    EXPECT_FALSE(LoadWindowPlace(dir.Path().string())) << text;
  }
  // The folder does not exist and is not created; the error must name the file.
  EXPECT_FALSE(SaveWindowPlace((dir.Path() / "no" / "such").string(), saved, error));
  EXPECT_NE(error.find("window.json"), std::string::npos) << error;
}

TEST(WindowPlaceTest, ThePlaceFitsTheDisplaysThereAreNow) {
  // Side by side, the displays cover x from 0 to 1920 and from 1920 to 3200.
  const std::vector<DisplayArea> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
  struct Case {
    const char* name;
    WindowPlace saved;
    WindowPlace settled;
  };
  // The last flag asks for centring. At x 3500 the window lies right of both displays, so the flag
  // is set while x and y stay as saved. At x -300 a window 450 wide still shows 150 pixels and
  // keeps its place. Sizes are held between 300 x 480 and the display, so 5000 x 3000 becomes 1920
  // x 1050.
  for (const Case& c : {
           Case{"on the first display", {100, 80, 450, 800}, {100, 80, 450, 800}},
           Case{"on the second display", {2000, 50, 450, 800}, {2000, 50, 450, 800}},
           Case{"on a display since unplugged",
                {3500, 50, 450, 800},
                {3500, 50, 450, 800, false, true}},
           Case{"title bar above the desktop",
                {100, -300, 450, 800},
                {100, -300, 450, 800, false, true}},
           Case{"partly off the left edge, still draggable",
                {-300, 10, 450, 800},
                {-300, 10, 450, 800}},
           Case{"smaller than the least size", {10, 10, 100, 100}, {10, 10, 300, 480}},
           Case{"larger than any display", {0, 0, 5000, 3000}, {0, 0, 1920, 1050}},
           Case{"asked for centred", {0, 0, 450, 800, false, true}, {0, 0, 450, 800, false, true}},
       }) {
    EXPECT_EQ(Settle(c.saved, two, 300, 480), c.settled) << c.name;
  }
}

}  // namespace
