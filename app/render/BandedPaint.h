#pragma once

#include <optional>

#include "app/render/Look.h"
#include "app/render/PaintAhead.h"
#include "app/render/Painter.h"

namespace upmerge::render {

class Lettering;

// Paints one sprite at a time in bands of rows, for a given time a call, so that a large
// sprite's painting spreads over frames instead of stalling one. Each band runs every fill of
// the sprite limited to its rows, so the bands together give the pixels of one whole painting.
class BandedPaint {
 public:
  // Goes on painting `request` in `look` (anew when it is not the sprite under way) for about
  // `ms` milliseconds, at least one band; returns the painting once it is whole.
  std::optional<Painter> Paint(const SpriteRequest& request, const Look& look, Lettering* lettering,
                               double ms);

 private:
  std::optional<Painter> painter_;
  SpriteRequest request_;
  Look look_;
  int row_ = 0;
  double msPerPixel_ = 0;  // as the sprite's bands so far took
};

}  // namespace upmerge::render
