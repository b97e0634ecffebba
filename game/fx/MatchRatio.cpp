/*
 * Sets the fitter's ratio once, from the screen size at creation.
 */
#include "game/fx/MatchRatio.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/fx/UtilsScreen.h"

void MatchAspectRatio::Awake() {
  aspectRatioFitter = gameObject()->GetComponent<engine::AspectRatioFitter>();
  if (!aspectRatioFitter) return;
  const engine::ScreenInfo& screen = world().Screen();
  // A 2668 by 750 screen gives max(0.5, 1) = 1.
  aspectRatioFitter->aspectRatio =
      std::max(Utils::DesignWidth / screen.width, Utils::DesightHeight / screen.height);
}
