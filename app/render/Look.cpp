#include "app/render/Look.h"

#include <algorithm>
#include <cmath>

#include "game/profile/Comfort.h"

namespace upmerge::render {
namespace {

constexpr float kDarkWriting = 0.5f;     // HSL lightness below which writing counts as dark
constexpr float kLightestFloor = 0.74f;  // the least lightness of writing made light

// The colour of a hue (degrees) at a saturation and lightness, all HSL.
engine::Color FromHsl(float h, float s, float l, float a) {
  const float c = (1 - std::fabs(2 * l - 1)) * s;
  const float hp = std::fmod(h / 60.0f, 6.0f);
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) {
    r = c, g = x;
  } else if (hp < 2) {
    r = x, g = c;
  } else if (hp < 3) {
    g = c, b = x;
  } else if (hp < 4) {
    g = x, b = c;
  } else if (hp < 5) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  const float m = l - c / 2;
  return {r + m, g + m, b + m, a};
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
