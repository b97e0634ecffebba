#include "app/render/BlockPalette.h"

#include <algorithm>
#include <array>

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

}  // namespace

BlockLook BlockLookFor(int k) {
  k = std::max(k, 0);
  const int inCycle = k % kBlockLooks;
  const Hsv base = kBase[static_cast<size_t>(inCycle % 10)];
  const Hsv tier = kTier[static_cast<size_t>(inCycle / 10)];
  const engine::Color colour = shapes::Hsv(base.h + tier.h, std::min(1.0f, base.s * tier.s),
                                           std::min(1.0f, base.v * tier.v));
  return {colour, inCycle / 10, k / kBlockLooks};
}

}  // namespace upmerge::render
