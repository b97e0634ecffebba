#include <gtest/gtest.h>

#include <cmath>

#include "app/render/AppIcon.h"

namespace {

using upmerge::render::PaintAppIcon;

// The pixel at fractions (fx, fy) of the icon.
engine::Color At(const upmerge::render::Painter& icon, float fx, float fy) {
  return icon.At(static_cast<int>(fx * static_cast<float>(icon.Width())),
                 static_cast<int>(fy * static_cast<float>(icon.Height())));
}

// The same picture at every hicolor size: transparent corners around an opaque tile, the two
// orange twins in the middle road, a blue block top left.
TEST(AppIconTest, IsTheSamePictureAtEverySize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const auto icon = PaintAppIcon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    EXPECT_EQ(icon.ToRgba().size(), static_cast<size_t>(size * size * 4));
    EXPECT_LT(icon.At(0, 0).a, 0.05f);
    EXPECT_LT(icon.At(size - 1, size - 1).a, 0.05f);
    for (float fy : {0.22f, 0.7f}) {
      const engine::Color twin = At(icon, 0.5f, fy);
      EXPECT_GT(twin.a, 0.99f);
      EXPECT_GT(twin.r, twin.g + 0.15f) << "orange at " << fy;
      EXPECT_GT(twin.g, twin.b + 0.15f) << "orange at " << fy;
    }
    const engine::Color blue = At(icon, 0.21f, 0.22f);
    EXPECT_GT(blue.b, blue.r + 0.3f);
  }
}

}  // namespace
