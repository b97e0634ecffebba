#include "app/render/BandedPaint.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/render/Sprites.h"

namespace upmerge::render {
namespace {

// The first band of a sprite, in pixels, small enough for the costliest sprites on a phone; the
// next bands are as large as the time left allows at the pace the sprite's bands have taken.
constexpr double kFirstBandPixels = 4096;
constexpr int kFewestRows = 4;

}  // namespace

bool BandedPaint::Painting(const SpriteRequest& request, const Look& look) const {
  return painter_ && request == request_ && look == look_;
}

std::optional<Painter> BandedPaint::Paint(const SpriteRequest& request, const Look& look,
                                          Lettering* lettering, double ms, const Rows& rows) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  if (!Painting(request, look)) {
    painter_.emplace(request.width, request.height, look);
    request_ = request;
    look_ = look;
    row_ = 0;
    msPerPixel_ = 0;
  }
  Painter& p = *painter_;
  const auto width = static_cast<double>(p.Width());
  double spent = 0;
  for (bool first = true; row_ < p.Height() && (first || spent < ms); first = false) {
    const double pixels = msPerPixel_ > 0 ? (ms - spent) / msPerPixel_ : kFirstBandPixels;
    const int band = std::max(kFewestRows, static_cast<int>(pixels / width));
    const int to = std::min(p.Height(), row_ + band);
    const Clock::time_point bandStart = Clock::now();
    p.SetRows(row_, to);
    PaintSpriteOn(p, request.sprite, lettering);
    if (rows) {
      bytes_.resize(static_cast<size_t>(p.Width()) * static_cast<size_t>(to - row_) * 4);
      p.RowsToRgba(row_, to, bytes_.data());
      rows(row_, to, bytes_.data());
    }
    const Clock::time_point now = Clock::now();
    const double bandMs = std::chrono::duration<double, std::milli>(now - bandStart).count();
    msPerPixel_ = bandMs / (width * (to - row_));
    row_ = to;
    spent = std::chrono::duration<double, std::milli>(now - start).count();
  }
  if (row_ < p.Height()) return std::nullopt;
  p.SetRows(0, p.Height());
  std::optional<Painter> whole = std::move(painter_);
  painter_.reset();
  return whole;
}

}  // namespace upmerge::render
