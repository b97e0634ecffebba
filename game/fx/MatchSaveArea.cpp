/*
 * Turns the safe area's size into anchors, once.
 */
#include "game/fx/MatchSaveArea.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void MatchSaveArea::Start() {
  rectTransform = gameObject();
  const engine::ScreenInfo& screen = world().Screen();
  const float wr = screen.safeArea.Width() / screen.width;
  const float hr = screen.safeArea.Height() / screen.height;
  // A safe width of 0.9 puts the anchors at 0.1 and 0.9, leaving 0.8.
  rectTransform->anchorMin = {1 - wr, 1 - hr};
  rectTransform->anchorMax = {wr, hr};
}
