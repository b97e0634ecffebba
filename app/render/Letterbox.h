#pragma once

#include "engine/Math.h"
#include "engine/World.h"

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

// The largest rectangle of the reference aspect (width : height) centred in an output of the
// given size; the rest of the output is the letterbox. Never smaller than 1 x 1 pixel.
Viewport FitViewport(int outputWidth, int outputHeight, int referenceWidth = 750,
                     int referenceHeight = 1334);

// The map from the world's canvas units (origin at the centre, y up) to output pixels of a
// viewport that shows the world's screen.
engine::Affine CanvasToViewport(const engine::World& world, const Viewport& viewport);

// The world's screen for a viewport: its size in pixels and the safe area, measured from the
// bottom-left corner. With `notch`, a phone's notch (top) and home bar (bottom) are left out.
engine::ScreenInfo ViewportScreen(const Viewport& viewport, bool notch);
// The insets of the simulated notch and home bar, in pixels of a viewport this high.
float NotchInset(int height);
float HomeBarInset(int height);

}  // namespace upmerge::render
