#pragma once

#include "engine/Math.h"

namespace upmerge::render {

// How the face of "block/<k>" looks: its colour, its ornament tier (0..3), how many times the
// forty looks have been gone round, and its shape mark (none: -1).
struct BlockLook {
  engine::Color colour;
  int tier = 0;
  int cycle = 0;
  int mark = -1;
};
inline constexpr int kBlockLooks = 40;
inline constexpr int kBlockMarks = 6;  // circle, triangle, square, diamond, star, cross

// The standard look of face k, or (`safe`) the colour-vision-safe one: a palette in which
// neighbouring values differ in lightness as well as hue, light and dark by turns, each face
// with one of six shape marks by turns, so that colour is never the only cue.
BlockLook BlockLookFor(int k, bool safe = false);

}  // namespace upmerge::render
