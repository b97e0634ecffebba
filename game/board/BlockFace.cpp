#include "game/board/BlockFace.h"

#include <algorithm>
#include <cmath>

namespace {

// The base-2 logarithm truncated to an integer, 0 where the logarithm is not finite, so that no
// float-to-int conversion is undefined.
int32_t Log2Truncated(float value) {
  const float l = std::log2(value);
  if (!std::isfinite(l)) return 0;
  return static_cast<int32_t>(std::trunc(std::clamp(l, -1000.0f, 1000.0f)));
}

}  // namespace

int32_t BlockFaceIndex(float value, int32_t faces) {
  return ((Log2Truncated(value) - 1) % faces + faces) % faces;
}
