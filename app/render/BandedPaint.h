#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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
  // Takes each band once painted: its rows from `from` up to `to` as bytes (Painter::ToRgba).
  using Rows = std::function<void(int from, int to, const uint8_t* rgba)>;
  // Goes on painting `request` in `look` (anew when it is not the sprite under way) for about
  // `ms` milliseconds, at least one band, handing each band to `rows` if given; returns the
  // painting once it is whole.
  std::optional<Painter> Paint(const SpriteRequest& request, const Look& look, Lettering* lettering,
                               double ms, const Rows& rows = nullptr);
  // Whether the sprite under way is `request` in `look`.
  bool Painting(const SpriteRequest& request, const Look& look) const;

 private:
  std::optional<Painter> painter_;
  SpriteRequest request_;
  Look look_;
  int row_ = 0;
  double msPerPixel_ = 0;       // as the sprite's bands so far took
  std::vector<uint8_t> bytes_;  // a band's, for `rows`
};

}  // namespace upmerge::render
