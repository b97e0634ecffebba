#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/render/Geometry.h"

namespace {

using engine::FillMethod;
using engine::Vec2;
using upmerge::render::FillTriangles;

// Sums half the absolute cross product of two sides of each triangle, so the winding does not
// matter. Corners (0,0), (1,0), (0,1) give 0.5. Overlapping triangles would count twice and show
// up as too large an area.
float Area(const std::vector<Vec2>& tris) {
  float sum = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vec2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

struct FillAreaCase {
  FillMethod method;
  float amount;
  float area;
};

class FillAreaTest : public ::testing::TestWithParam<FillAreaCase> {};

// On the square, a radial sweep of whole eighths covers that many eighths of the area.
TEST_P(FillAreaTest, CoversTheFilledShareOfTheImage) {
  const FillAreaCase& c = GetParam();
  const std::vector<Vec2> tris = FillTriangles(c.method, c.amount);
  EXPECT_EQ(tris.size() % 3, 0u);
  EXPECT_NEAR(Area(tris), c.area, 1e-4);
  // The area alone would not reveal a corner outside the image, so the corners are checked too,
  // with a little room for rounding.
  for (Vec2 p : tris) {
    EXPECT_GE(p.x, -1e-6f);
    EXPECT_LE(p.x, 1 + 1e-6f);
    EXPECT_GE(p.y, -1e-6f);
    EXPECT_LE(p.y, 1 + 1e-6f);
  }
}

// None shows the whole image whatever the amount. Amounts outside 0 to 1 are clamped: 2 fills
// everything and -1 nothing.
INSTANTIATE_TEST_SUITE_P(Fills, FillAreaTest,
                         ::testing::Values(FillAreaCase{FillMethod::None, 0.2f, 1},
                                           FillAreaCase{FillMethod::Horizontal, 0.5f, 0.5f},
                                           FillAreaCase{FillMethod::Horizontal, 0, 0},
                                           FillAreaCase{FillMethod::Horizontal, 2, 1},
                                           FillAreaCase{FillMethod::Vertical, 0.25f, 0.25f},
                                           FillAreaCase{FillMethod::Radial360, 0.125f, 0.125f},
                                           FillAreaCase{FillMethod::Radial360, 0.375f, 0.375f},
                                           FillAreaCase{FillMethod::Radial360, 0.5f, 0.5f},
                                           FillAreaCase{FillMethod::Radial360, 1, 1},
                                           FillAreaCase{FillMethod::Radial360, -1, 0}));

TEST(TextBoxTest, AlignsAcrossAndCentresUpAndDown) {
  const engine::Rect rect{-50, -20, 50, 20};
  using upmerge::render::TextBox;
  const engine::Rect left = TextBox(rect, 30, 10, engine::TextAlign::Left);
  const engine::Rect centre = TextBox(rect, 30, 10, engine::TextAlign::Center);
  const engine::Rect right = TextBox(rect, 30, 10, engine::TextAlign::Right);
  // The box is centred on 0, so a text 30 wide starts at 0 - 30 / 2 = -15 when centred, and one
  // 140 wide at -70, 20 beyond the left edge.
  EXPECT_FLOAT_EQ(left.xMin, -50);
  EXPECT_FLOAT_EQ(centre.xMin, -15);
  EXPECT_FLOAT_EQ(right.xMax, 50);
  EXPECT_FLOAT_EQ(centre.yMin, -5);
  EXPECT_FLOAT_EQ(centre.yMax, 5);
  // A text wider than its box overflows on both sides when centred.
  EXPECT_FLOAT_EQ(TextBox(rect, 140, 10, engine::TextAlign::Center).xMin, -70);
}

struct TextureSizeCase {
  float pixels;
  int size;
};

class SpriteTextureSizeTest : public ::testing::TestWithParam<TextureSizeCase> {};

TEST_P(SpriteTextureSizeTest, OwnSizeWithinATexturesBounds) {
  const TextureSizeCase& c = GetParam();
  EXPECT_EQ(upmerge::render::SpriteTextureSize(c.pixels), c.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpriteTextureSizeTest,
                         ::testing::Values(TextureSizeCase{137.4f, 137},
                                           TextureSizeCase{137.6f, 138}, TextureSizeCase{0.2f, 1},
                                           TextureSizeCase{1e9f, 4096}));

// A picture growing from nothing to past its size (the banner's pop) is drawn from one texture,
// its size at rest, at every frame; too small to see it draws nothing.
TEST(SpriteSizeForTest, AScaleAnimationDrawsFromTheTextureAtRest) {
  const engine::Affine toPixels{2, 0, 0, -2, 100, 100};  // two pixels a unit, y down
  for (float scale : {0.1f, 0.5f, 1.0f, 1.2f, 1.45f}) {
    const engine::ui::DrawCommand command{engine::Affine{scale, 0, 0, scale, 0, 0},
                                          {-60, -20, 60, 20}};
    const upmerge::render::PixelSize size =
        upmerge::render::SpriteSizeFor(command, toPixels * command.toCanvas);
    EXPECT_EQ(size.width, 240) << scale;
    EXPECT_EQ(size.height, 80) << scale;
  }
  const engine::ui::DrawCommand speck{engine::Affine{0.001f, 0, 0, 0.001f, 0, 0},
                                      {-60, -20, 60, 20}};
  EXPECT_EQ(upmerge::render::SpriteSizeFor(speck, toPixels * speck.toCanvas).width, 0);
}

// A dialog shrunk to fit a small screen is painted at the size it is drawn, so that it is copied
// unscaled; a scale of its own within it (a smaller piece) still draws from the size at rest.
TEST(SpriteSizeForTest, TheScaleThatFitsTheScreenIsPartOfTheSize) {
  const engine::Affine toPixels{2, 0, 0, -2, 100, 100};
  const engine::Rect rect{-60, -20, 60, 20};
  const engine::ui::DrawCommand fitted{
      engine::Affine{0.75f, 0, 0, 0.75f, 0, 0}, rect, nullptr, nullptr, nullptr, 0.75f};
  const upmerge::render::PixelSize size =
      upmerge::render::SpriteSizeFor(fitted, toPixels * fitted.toCanvas);
  EXPECT_EQ(size.width, 180);
  EXPECT_EQ(size.height, 60);
  const engine::ui::DrawCommand smaller{
      engine::Affine{0.375f, 0, 0, 0.375f, 0, 0}, rect, nullptr, nullptr, nullptr, 0.75f};
  EXPECT_EQ(upmerge::render::SpriteSizeFor(smaller, toPixels * smaller.toCanvas).width, 180);
}

}  // namespace
