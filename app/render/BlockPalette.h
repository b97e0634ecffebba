#pragma once

#include "engine/Math.h"

namespace upmerge::render {

// How the face of "block/<k>" looks: its colour, its ornament tier (0..3) and how many times the
// forty looks have been gone round.
struct BlockLook {
  engine::Color colour;
  int tier = 0;
  int cycle = 0;
};
inline constexpr int kBlockLooks = 40;

BlockLook BlockLookFor(int k);

}  // namespace upmerge::render
