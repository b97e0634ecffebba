#include "app/render/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/render/Shapes.h"

namespace {

using namespace upmerge::render;
using namespace upmerge::render::shapes;

// Fill settles whole tiles inside and outside a shape at once: every pixel must still get the
// coverage its own distance gives, for shapes made every way and for wide soft edges.
TEST(PainterTest, AFillCoversEachPixelAsItsOwnDistanceSays) {
  const std::vector<std::pair<std::string, Shape>> shapes{
      {"round rect", RoundRect(3.3f, 5.1f, 117.6f, 90.2f, 14)},
      {"rim", Subtract(RoundRect(2, 2, 118, 94, 20), RoundRect(9, 9, 111, 87, 13))},
      {"star", Star({60, 48}, 45, 19, 5, 0.3f)},
      {"ring", Ring({60, 48}, 30, 7)},
      {"grown union", Grow(Union(Circle({30, 30}, 20), Capsule({40, 70}, {100, 20}, 9)), 3)},
  };
  for (const auto& [name, shape] : shapes) {
    for (float feather : {1.0f, 6.5f, 25.0f}) {
      Painter painter(120, 96, {});
      painter.Fill(shape, engine::Color{1, 1, 1, 1}, feather);
      for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 120; ++x) {
          const float d =
              shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
          const float coverage = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
          ASSERT_EQ(painter.At(x, y).a, coverage)
              << name << " feather " << feather << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
