#include "app/render/Look.h"

#include <algorithm>
#include <cmath>

#include "app/render/Shapes.h"
#include "game/profile/Comfort.h"

namespace upmerge::render {
namespace {

constexpr float kDarkWriting = 0.5f;     // HSL lightness below which writing counts as dark
constexpr float kLightestFloor = 0.74f;  // the least lightness of writing made light

// The colour of a hue (degrees) at a saturation and lightness, all HSL: the same colour in HSV.
engine::Color FromHsl(float h, float s, float l, float a) {
  const float v = l + s * std::min(l, 1 - l);
  return shapes::WithAlpha(shapes::Hsv(h, v > 0 ? 2 * (1 - l / v) : 0, v), a);
}

}  // namespace

Look LookOf(const engine::World& world) {
  const ComfortSettings& comfort = Comfort::Of(world);
  return {comfort.theme == ComfortSettings::Night,
          comfort.blockPalette == ComfortSettings::ColourVisionSafe};
}

std::string LookTag(const Look& look) {
  return std::string(look.night ? "n" : "d") + (look.safeBlocks ? "s" : "c");
}

engine::Color TextColour(const Look& look, engine::Color colour) {
  if (!look.night) return colour;
  const float hi = std::max({colour.r, colour.g, colour.b});
  const float lo = std::min({colour.r, colour.g, colour.b});
  const float l = (hi + lo) / 2;
  if (l >= kDarkWriting) return colour;
  const float d = hi - lo;
  const float s = d <= 0 ? 0 : d / (1 - std::fabs(2 * l - 1));
  float h = 0;
  if (d > 0) {
    if (hi == colour.r) {
      h = 60 * std::fmod((colour.g - colour.b) / d + 6, 6.0f);
    } else if (hi == colour.g) {
      h = 60 * ((colour.b - colour.r) / d + 2);
    } else {
      h = 60 * ((colour.r - colour.g) / d + 4);
    }
  }
  return FromHsl(h, s, std::max(1 - l, kLightestFloor), colour.a);
}

}  // namespace upmerge::render
