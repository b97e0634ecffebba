#pragma once

namespace upmerge::render {

// A rectangle of output pixels, top-left origin.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

// The largest rectangle of the reference aspect (width : height) centred in an output of the
// given size; the rest of the output is the letterbox. Never smaller than 1 x 1 pixel.
Viewport FitViewport(int outputWidth, int outputHeight, int referenceWidth = 750,
                     int referenceHeight = 1334);

}  // namespace upmerge::render
