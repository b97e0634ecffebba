#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/Layout.h"

// Where the game's picture sits in a window: the frontends' shared rules, header-only so that
// the headless driver, which draws nothing itself, lays its screen out as the window does.
namespace upmerge::render {

// A rectangle of output pixels, top-left origin.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

// The colour around the letterboxed game.
inline constexpr engine::Color kLetterboxColour{0.17f, 0.16f, 0.25f, 1};

// The shapes (width : height) the game fills: every phone held upright, from 5 : 12, and tablets
// up to 3 : 4. The screens fit themselves to any shape in between.
inline constexpr int kNarrowestW = 5, kNarrowestH = 12;
inline constexpr int kWidestW = 3, kWidestH = 4;

// The game's view in an output of the given size: all of it when its shape is one the game fills,
// else the largest rectangle of the nearest such shape, centred, with the letterbox around (a
// landscape window shows the portrait game pillarboxed). Never smaller than 1 x 1 pixel.
inline Viewport FitViewport(int outputWidth, int outputHeight) {
  const int64_t outW = std::max(outputWidth, 1);
  const int64_t outH = std::max(outputHeight, 1);
  // Integer arithmetic: the output is wider than w : h when outW * h > outH * w.
  int64_t width = outW;
  int64_t height = outH;
  if (outW * kWidestH > outH * kWidestW) {
    width = std::max<int64_t>(1, (outH * kWidestW + kWidestH / 2) / kWidestH);
  } else if (outW * kNarrowestH < outH * kNarrowestW) {
    height = std::max<int64_t>(1, (outW * kNarrowestH + kNarrowestW / 2) / kNarrowestW);
  }
  return {static_cast<int>((outW - width) / 2), static_cast<int>((outH - height) / 2),
          static_cast<int>(width), static_cast<int>(height)};
}

// A window (or the headless driver's screen) and where the game's view sits in it.
struct WindowView {
  int width = 0;
  int height = 0;
  Viewport view;
  bool notch = false;  // a phone's notch and home bar are simulated over the view
};
inline WindowView FitWindow(int width, int height, bool notch) {
  return {width, height, FitViewport(width, height), notch};
}

// The insets of the simulated notch and home bar, in pixels of a viewport this high.
inline float NotchInset(int height) {
  return static_cast<float>(height) * 44.0f / 812.0f;
}
inline float HomeBarInset(int height) {
  return static_cast<float>(height) * 34.0f / 812.0f;
}

// The world's screen for a viewport: its size in pixels and the safe area, measured from the
// bottom-left corner. With `notch`, a phone's notch (top) and home bar (bottom) are left out.
inline engine::ScreenInfo ViewportScreen(const Viewport& viewport, bool notch) {
  const auto w = static_cast<float>(viewport.width);
  const auto h = static_cast<float>(viewport.height);
  if (!notch) return {w, h, {0, 0, w, h}};
  return {w, h, {0, HomeBarInset(viewport.height), w, h - NotchInset(viewport.height)}};
}

// The map from the world's canvas units (origin at the centre, y up) to output pixels of a
// viewport that shows the world's screen.
inline engine::Affine CanvasToViewport(const engine::World& world, const Viewport& viewport) {
  const engine::ui::CanvasFit fit = engine::ui::WorldCanvasFit(world);
  const engine::ScreenInfo& screen = world.Screen();
  const float sx = screen.width > 0 ? static_cast<float>(viewport.width) / screen.width : 1;
  const float sy = screen.height > 0 ? static_cast<float>(viewport.height) / screen.height : 1;
  return {fit.scale * sx,
          0,
          0,
          -fit.scale * sy,
          static_cast<float>(viewport.x) + static_cast<float>(viewport.width) / 2,
          static_cast<float>(viewport.y) + static_cast<float>(viewport.height) / 2};
}

}  // namespace upmerge::render
