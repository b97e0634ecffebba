/*
 * Draws small worlds offscreen and reads pixels back, to check that fills, tints, rotation, canvas
 * scaling, sprites and text end up where they should. Most tests follow one path: create objects
 * on the fixture's world, set their components, call Render, then probe single pixels or count
 * those of a colour in a box. Rendering again after an edit gives a new frame to probe. Colours
 * are matched loosely because edges are blended. The last test instead writes a PNG of a whole
 * window, loads it and checks it the same way.
 */
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "app/render/PngScreenshotter.h"

namespace {

using engine::FillMethod;
using render_testing::IsBlack;
using render_testing::IsGreen;
using render_testing::IsRed;
using render_testing::IsWhite;
using render_testing::RenderFixture;

const engine::Color kRed{1, 0, 0, 1};

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  // A point inside the filled part and one outside it.
  int inX, inY, outX, outY;
};

// RenderFixture already derives from the Test class, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillTest : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  engine::Image* image = SolidImage(Root(100, 100), kRed);
  image->fillMethod = c.method;
  image->fillAmount = c.amount;
  Render();
  EXPECT_TRUE(IsRed(Pixel(c.inX, c.inY)));
  EXPECT_TRUE(IsBlack(Pixel(c.outX, c.outY)));
}

// Pixel rows count downwards, so a vertical fill of 0.3 covers rows 70 to 100: row 85 is red and
// row 60 is not. A quarter of the radial sweep fills the top right, and three quarters leave just
// the top left empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"HorizontalHalfFromTheLeft", FillMethod::Horizontal, 0.5f, 25, 50, 75, 50},
        FillCase{"VerticalThirdFromTheBottom", FillMethod::Vertical, 0.3f, 50, 85, 50, 60},
        FillCase{"RadialQuarterClockwiseFromTheTop", FillMethod::Radial360, 0.25f, 75, 25, 25, 25},
        FillCase{"RadialThreeQuartersLeavesTopLeft", FillMethod::Radial360, 0.75f, 25, 75, 25, 25}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RenderFixture, FillAmountOutsideZeroToOneIsClamped) {
  engine::Image* image = SolidImage(Root(100, 100), kRed);
  image->fillMethod = FillMethod::Horizontal;
  // An amount below 0 must leave no red pixel, and one above 1 must fill exactly the 100 x 100
  // image without spilling or wrapping round.
  image->fillAmount = -0.5f;
  Render();
  EXPECT_EQ(Count(0, 0, 100, 100, IsRed), 0);
  image->fillAmount = 1.5f;
  Render();
  EXPECT_EQ(Count(0, 0, 100, 100, IsRed), 100 * 100);
}

TEST_F(RenderFixture, TintAlphaBlendsOverWhatIsBelow) {
  SolidImage(Root(100, 100), {1, 0, 0, 0.5f});
  Render();
  const render_testing::Rgb p = Pixel(50, 50);
  // Half of full red over black is 255 * 0.5, about 128; the margin allows for rounding in the
  // blend.
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_EQ(p.g, 0);
}

TEST_F(RenderFixture, HiddenObjectsAreNotDrawn) {
  engine::GameObject* obj = Root(100, 100);
  SolidImage(obj, kRed);
  obj->SetActive(false);
  Render();
  EXPECT_EQ(Count(0, 0, 100, 100, IsRed), 0);
}

TEST_F(RenderFixture, RotationTurnsTheImage) {
  engine::GameObject* bar = Root(80, 10);
  SolidImage(bar, kRed);
  // Lying flat, the bar covers columns 10 to 90 and rows 45 to 55. A quarter turn swaps the two,
  // so (50, 20) becomes red and (20, 50) black; without the turn both checks would fail.
  bar->localEulerAngles = {0, 0, 90};
  Render();
  EXPECT_TRUE(IsRed(Pixel(50, 20)));  // the bar now stands upright
  EXPECT_TRUE(IsBlack(Pixel(20, 50)));
}

TEST_F(RenderFixture, CanvasUnitsAreScaledToTheScreen) {
  tw->SetScreen({375, 667, {0, 0, 375, 667}});  // half the reference canvas
  engine::GameObject* canvas = tw->CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* left = tw->CreateObject("left", canvas);
  left->sizeDelta = {375, 1334};  // the left half of the canvas
  // Positions are those of the object's centre. The scale is 375 / 750 = 0.5, so 375 units become
  // 187.5 pixels, from the left edge to the middle: column 185 is inside and 190 outside.
  left->localPosition = {-187.5f, 0, 0};
  SolidImage(left, kRed);
  Render();
  EXPECT_EQ(frame->w, 375);
  EXPECT_TRUE(IsRed(Pixel(90, 300)));
  EXPECT_TRUE(IsRed(Pixel(185, 660)));
  EXPECT_TRUE(IsBlack(Pixel(190, 300)));
}

TEST_F(RenderFixture, SpritesAreDrawnInTheirRectangle) {
  engine::GameObject* block = Root(60, 60);
  block->AddComponent<engine::Image>()->sprite = "block/3";
  Render();
  EXPECT_FALSE(IsBlack(Pixel(50, 50)));
  // The 60 pixel square is centred on the screen and covers columns 20 to 80, so column 10 must
  // stay black.
  EXPECT_TRUE(IsBlack(Pixel(10, 50)));
}

struct LabelCase {
  const char* name;
  engine::TextAlign align;
  // The columns where the text must show and where it must not.
  int inX0, inX1, outX0, outX1;
};

class LabelTest : public RenderFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, WhiteLabelShowsInsideItsBoxAtItsAlignment) {
  const LabelCase& c = GetParam();
  tw->SetScreen({200, 100, {0, 0, 200, 100}});
  // The box spans the full width, which leaves the place across to the alignment alone, and rows
  // 30 to 70 of the 100.
  auto* text = Root(200, 40)->AddComponent<engine::Text>();
  text->text = "Up";
  text->fontSize = 30;
  text->alignment = c.align;
  Render();
  // A minimum count instead of exact pixels keeps the test independent of the shapes of the
  // letters and their smoothed edges.
  EXPECT_GT(Count(c.inX0, 30, c.inX1, 70, IsWhite), 20);
  EXPECT_EQ(Count(c.outX0, 0, c.outX1, 100, IsWhite), 0);
  EXPECT_EQ(Count(0, 0, 200, 25, IsWhite), 0);  // centred up and down in its box
  EXPECT_EQ(Count(0, 75, 200, 100, IsWhite), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelTest,
    ::testing::Values(LabelCase{"Left", engine::TextAlign::Left, 0, 50, 100, 200},
                      LabelCase{"Center", engine::TextAlign::Center, 75, 125, 0, 50},
                      LabelCase{"Right", engine::TextAlign::Right, 150, 200, 0, 100}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RenderFixture, OutlineSurroundsTheTextAndFadesWithIt) {
  engine::GameObject* obj = Root(100, 60);
  auto* text = obj->AddComponent<engine::Text>();
  text->text = "8";
  text->fontSize = 50;
  auto* outline = obj->AddComponent<engine::Outline>();
  outline->effectColor = {0, 1, 0, 1};
  outline->effectDistance = 3;
  Render();
  EXPECT_GT(Count(0, 0, 100, 100, IsWhite), 20);
  EXPECT_GT(Count(0, 0, 100, 100, IsGreen), 20);
  // The outline's own colour stays opaque here. Nothing at all may remain, so the outline has to
  // take the text's alpha into account.
  text->color.a = 0;
  Render();
  EXPECT_EQ(Count(0, 0, 100, 100, [](render_testing::Rgb p) { return !IsBlack(p); }), 0);
}

TEST_F(RenderFixture, ChineseAndJapaneseTextIsDrawn) {
  auto* text = Root(100, 60)->AddComponent<engine::Text>();
  for (const char* words : {"\xE5\x88\x87\xE5\x88\xB0", "\xE3\x81\x82\xE3\x81\x84"}) {
    text->text = words;  // 切到, あい
    Render();
    EXPECT_GT(Count(0, 0, 100, 100, IsWhite), 20) << words;
  }
}

// A landscape window: the game's view is pillarboxed in the middle of the picture.
TEST(PngScreenshotterTest, WritesTheWholeWindowAndReportsUnwritablePaths) {
  testing_support::TestWorld tw;
  const upmerge::render::WindowView window = upmerge::render::FitWindow(120, 90, false);
  // The world's screen has the size of the view, not of the window, so the red image made to fill
  // it must leave the bars at the sides free.
  tw->SetScreen(upmerge::render::ViewportScreen(window.view, false));
  engine::GameObject* fill = tw->CreateObject("fill");
  fill->sizeDelta = {tw->Screen().width, tw->Screen().height};
  fill->AddComponent<engine::Image>()->color = kRed;
  upmerge::render::PngScreenshotter shots;
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("upmerge_shot_" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(shots.Write(*tw, window, path.string(), error)) << error;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Converting to one known format lets the colours be read with fixed shifts, whatever format the
  // PNG was loaded in: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
  SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, 120);
  EXPECT_EQ(back->h, 90);
  const auto at = [back](int x, int y) {
    // The pitch is in bytes and may include padding, so rows are found by bytes before the pointer
    // is read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(back->pixels) + y * back->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return render_testing::Rgb{static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
                               static_cast<int>(p & 0xff)};
  };
  EXPECT_TRUE(IsRed(at(60, 45)));
  // These two columns lie just outside the view, one on each side, and catch a picture that is
  // stretched over the window or shifted.
  EXPECT_FALSE(IsRed(at(window.view.x - 3, 45)));
  EXPECT_FALSE(IsRed(at(window.view.x + window.view.width + 2, 45)));
  SDL_FreeSurface(back);
  std::filesystem::remove(path);

  // Two different failures: the first path can't be opened because its folder does not exist,
  // while /dev/full opens but refuses the data as if the disk were full. Either must return false
  // and name the path in the error.
  for (const std::string bad : {"/nonexistent-dir/shot.png", "/dev/full"}) {
    error.clear();
    EXPECT_FALSE(shots.Write(*tw, window, bad, error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

}  // namespace
