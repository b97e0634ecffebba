#include "app/render/BlockPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/render/Shapes.h"

namespace upmerge::render {
namespace {

struct Hsv {
  float h, s, v;
};

// Ten friendly hues, neighbours far apart, all mid-bright so white and dark text both read.
constexpr std::array<Hsv, 10> kBase{{{200, 0.62f, 0.96f},
                                     {28, 0.76f, 1.0f},
                                     {340, 0.55f, 0.98f},
                                     {145, 0.7f, 0.82f},
                                     {255, 0.5f, 0.92f},
                                     {50, 0.8f, 0.97f},
                                     {5, 0.72f, 0.92f},
                                     {218, 0.78f, 0.94f},
                                     {290, 0.58f, 0.9f},
                                     {172, 0.85f, 0.72f}}};
// Per tier of ten: hue shift, saturation and value factors.
constexpr std::array<Hsv, 4> kTier{
    {{0, 1, 1}, {18, 1.1f, 0.88f}, {-14, 0.9f, 0.76f}, {8, 1.18f, 0.9f}}};

struct Lch {
  float l, c, h;  // CIE L*, chroma and hue in degrees
};

// Ten colours light and dark by turns (L* 78 to 86, then 40 to 48), hues spread so that even
// faces of the same lightness differ: under every kind of colour blindness, and in grey,
// neighbouring faces stay more than 20 L* apart.
constexpr std::array<Lch, 10> kSafeBase{{{82, 40, 235},
                                         {42, 55, 285},
                                         {86, 70, 95},
                                         {48, 70, 40},
                                         {80, 45, 150},
                                         {40, 55, 330},
                                         {84, 60, 70},
                                         {46, 45, 200},
                                         {78, 40, 350},
                                         {44, 55, 60}}};
// Per tier of ten: a turn of the hue; the lightness stays.
constexpr std::array<float, 4> kSafeTierTurn{0, 15, -15, 30};

float Encoded(float linear) {
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// CIE L*a*b* (D65) in linear sRGB; false where it lies outside the screen's colours.
bool LinearRgbOf(float l, float a, float b, std::array<float, 3>& rgb) {
  const float fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
  auto inverse = [](float t) {
    return t * t * t > 0.008856f ? t * t * t : (t - 16.0f / 116) / 7.787f;
  };
  const float x = 0.95047f * inverse(fx), y = inverse(fy), z = 1.08883f * inverse(fz);
  rgb = {3.2406f * x - 1.5372f * y - 0.4986f * z, -0.9689f * x + 1.8758f * y + 0.0415f * z,
         0.0557f * x - 0.2040f * y + 1.0570f * z};
  return std::all_of(rgb.begin(), rgb.end(), [](float v) { return v >= 0 && v <= 1; });
}

// The colour of an L*C*h, its chroma lowered until the screen can show it at that lightness.
engine::Color FromLch(Lch c) {
  const float h = c.h * std::numbers::pi_v<float> / 180;
  std::array<float, 3> rgb{};
  float chroma = c.c;
  while (chroma > 0 && !LinearRgbOf(c.l, chroma * std::cos(h), chroma * std::sin(h), rgb)) {
    chroma -= 2;
  }
  if (chroma <= 0) LinearRgbOf(c.l, 0, 0, rgb);  // a grey of that lightness
  return {Encoded(rgb[0]), Encoded(rgb[1]), Encoded(rgb[2]), 1};
}

BlockLook SafeLook(int k) {
  const int inCycle = k % kBlockLooks;
  Lch c = kSafeBase[static_cast<size_t>(inCycle % 10)];
  c.h += kSafeTierTurn[static_cast<size_t>(inCycle / 10)];
  return {FromLch(c), inCycle / 10, k / kBlockLooks, k % kBlockMarks};
}

}  // namespace

BlockLook BlockLookFor(int k, bool safe) {
  k = std::max(k, 0);
  if (safe) return SafeLook(k);
  const int inCycle = k % kBlockLooks;
  const Hsv base = kBase[static_cast<size_t>(inCycle % 10)];
  const Hsv tier = kTier[static_cast<size_t>(inCycle / 10)];
  const engine::Color colour = shapes::Hsv(base.h + tier.h, std::min(1.0f, base.s * tier.s),
                                           std::min(1.0f, base.v * tier.v));
  return {colour, inCycle / 10, k / kBlockLooks};
}

}  // namespace upmerge::render
