/*
 * Checks how the game's view is placed in a window and what screen the game is then told it has. A
 * window between the widest and the tallest allowed shape is used whole; otherwise the view takes
 * the nearest allowed shape and is centred, leaving bars at the sides or above and below. The
 * view's size then becomes the screen size, less a safe area where there is a notch.
 */
#include <gtest/gtest.h>

#include "app/render/Letterbox.h"

namespace {

using upmerge::render::FitViewport;
using upmerge::render::Viewport;

struct LetterboxCase {
  const char* name;
  int width, height;
  Viewport expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, WholeOutputForPhonesAndTabletsElseTheNearestShapeCentred) {
  const LetterboxCase& c = GetParam();
  EXPECT_EQ(FitViewport(c.width, c.height), c.expected);
}

// The view is at most 3/4 as wide as it is high: 1920 x 1080 gives 1080 * 3 / 4 = 810 wide,
// starting at (1920 - 810) / 2 = 555. It is at most 2.4 times as high as wide: width 100 gives
// 240. Even an empty window yields a view of one pixel.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LetterboxTest,
    ::testing::Values(LetterboxCase{"Reference", 750, 1334, {0, 0, 750, 1334}},
                      LetterboxCase{"DefaultWindow", 450, 800, {0, 0, 450, 800}},
                      LetterboxCase{"HiDpiDefaultWindow", 900, 1600, {0, 0, 900, 1600}},
                      LetterboxCase{"TallPhone", 1080, 2340, {0, 0, 1080, 2340}},
                      LetterboxCase{"Tablet", 768, 1024, {0, 0, 768, 1024}},
                      LetterboxCase{"Square", 800, 800, {100, 0, 600, 800}},
                      LetterboxCase{"Landscape", 1920, 1080, {555, 0, 810, 1080}},
                      LetterboxCase{"LandscapeReference", 1334, 750, {385, 0, 563, 750}},
                      LetterboxCase{"VeryWide", 3000, 100, {1462, 0, 75, 100}},
                      LetterboxCase{"VeryTall", 100, 5000, {0, 2380, 100, 240}},
                      LetterboxCase{"Tiny", 1, 1, {0, 0, 1, 1}},
                      LetterboxCase{"OnePixelHigh", 500, 1, {249, 0, 1, 1}},
                      LetterboxCase{"Empty", 0, 0, {0, 0, 1, 1}},
                      LetterboxCase{"Huge", 16384, 16384, {2048, 0, 12288, 16384}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ViewportScreenTest, ScreenIsTheViewportAndTheNotchNarrowsTheSafeArea) {
  using upmerge::render::ViewportScreen;
  // The view's offset of 10 in the window does not show in the screen, which has just its size.
  const engine::ScreenInfo plain = ViewportScreen({10, 0, 406, 812}, false);
  EXPECT_EQ(plain.width, 406);
  EXPECT_EQ(plain.height, 812);
  EXPECT_EQ(plain.safeArea.Width(), 406);
  EXPECT_EQ(plain.safeArea.Height(), 812);
  const engine::ScreenInfo notched = ViewportScreen({10, 0, 406, 812}, true);
  EXPECT_EQ(notched.safeArea.Width(), 406);
  EXPECT_FLOAT_EQ(notched.safeArea.yMin, 34);  // home bar, at the bottom
  EXPECT_FLOAT_EQ(notched.safeArea.yMax, 812 - 44);
}

}  // namespace
