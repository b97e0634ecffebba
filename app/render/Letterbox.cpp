/*
 * Places the game's picture in an output and describes it to the world. FitViewport picks the
 * rectangle, ViewportScreen turns its size into a screen with a safe area, and CanvasToViewport
 * maps canvas units onto its pixels.
 */
#include "app/render/Letterbox.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Layout.h"

namespace upmerge::render {

Viewport FitViewport(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight) {
  const int64_t outW = std::max(outputWidth, 1);
  const int64_t outH = std::max(outputHeight, 1);
  const int64_t refW = std::max(referenceWidth, 1);
  const int64_t refH = std::max(referenceHeight, 1);
  // Integer arithmetic: the output is wider than the reference when outW * refH > outH * refW.
  int64_t width = outW;
  int64_t height = outH;
  if (outW * refH > outH * refW) {
    // Adding half the divisor rounds to the nearest pixel. A 1000 x 1000 output with a 9 : 16
    // reference gives (9000 + 8) / 16 = 563 wide, at x = 218.
    width = std::max<int64_t>(1, (outH * refW + refH / 2) / refH);
  } else {
    height = std::max<int64_t>(1, (outW * refH + refW / 2) / refW);
  }
  return {static_cast<int>((outW - width) / 2), static_cast<int>((outH - height) / 2),
          static_cast<int>(width), static_cast<int>(height)};
}

float NotchInset(int height) {
  return static_cast<float>(height) * 44.0f / 812.0f;
}

float HomeBarInset(int height) {
  return static_cast<float>(height) * 34.0f / 812.0f;
}

engine::ScreenInfo ViewportScreen(const Viewport& viewport, bool notch) {
  const auto w = static_cast<float>(viewport.width);
  const auto h = static_cast<float>(viewport.height);
  if (!notch) return {w, h, {0, 0, w, h}};
  // y runs up from the bottom, so the home bar raises the lower edge: a height of 812 leaves 34 to
  // 768.
  return {w, h, {0, HomeBarInset(viewport.height), w, h - NotchInset(viewport.height)}};
}

engine::Affine CanvasToViewport(const engine::World& world, const Viewport& viewport) {
  const engine::ui::CanvasFit fit = engine::ui::WorldCanvasFit(world);
  const engine::ScreenInfo& screen = world.Screen();
  // The ratio is 1 when the world's screen has the viewport's size, and also when the screen has
  // no width.
  const float sx = screen.width > 0 ? static_cast<float>(viewport.width) / screen.width : 1;
  const float sy = screen.height > 0 ? static_cast<float>(viewport.height) / screen.height : 1;
  // The canvas origin lands on the viewport's centre, and the minus sign turns y up into y down.
  return {fit.scale * sx,
          0,
          0,
          -fit.scale * sy,
          static_cast<float>(viewport.x) + static_cast<float>(viewport.width) / 2,
          static_cast<float>(viewport.y) + static_cast<float>(viewport.height) / 2};
}

}  // namespace upmerge::render
