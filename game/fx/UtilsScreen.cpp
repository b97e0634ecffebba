/*
 * Measures the screen for the fitting components, caching the matching weight in per-world state.
 */
#include "game/fx/UtilsScreen.h"

#include "engine/World.h"

namespace Utils {
namespace {

// The matching weight once worked out; -1 until then.
struct ScreenAdjustor {
  float adjustor = -1;
};

}  // namespace

float GetMatchSceenAdjustor(const engine::World& world) {
  float& adjustor = world.State<ScreenAdjustor>().adjustor;
  // The threshold separates the unset -1 from both real results, 0 and 1.
  if (adjustor >= -0.5f) return adjustor;
  const float r = world.Screen().width / world.Screen().height;
  // 1024 by 768 is 1.33, below 1.78, so 0; 2:1 gives 1.
  adjustor = r < DesignWidth / DesightHeight ? 0.0f : 1.0f;
  return adjustor;
}

void GetSaveArea(const engine::World& world, float& w, float& h) {
  w = world.Screen().safeArea.Width();
  h = world.Screen().safeArea.Height();
}

}  // namespace Utils
