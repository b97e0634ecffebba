#include "app/render/BandedPaint.h"

#include <algorithm>
#include <chrono>

#include "app/render/Sprites.h"

namespace upmerge::render {
namespace {

// The first band of a sprite, in pixels, small enough for the costliest sprites on a phone. The
// next bands take half the time left at the pace of the sprite's last band, and at most twice
// its rows: a sprite's rows differ in cost (its clear top against the busy middle), and rows
// dearer than the last band's then carry a band only a little past its time.
constexpr double kFirstBandPixels = 2048;
constexpr double kShareOfTimeLeft = 0.5;
constexpr int kGrowth = 2;
constexpr int kFewestRows = 4;

}  // namespace

void BandedPaint::KeptTexts::Start(Lettering* lettering) {
  lettering_ = lettering;
  kept_.clear();
}

void BandedPaint::KeptTexts::Until(Clock::time_point deadline) {
  deadline_ = deadline;
  missed_ = false;
  wrote_ = false;
}

bool BandedPaint::KeptTexts::Late() {
  missed_ = missed_ || (wrote_ && Clock::now() >= deadline_);
  wrote_ = !missed_;
  return missed_;
}

BandedPaint::KeptTexts::Kept& BandedPaint::KeptTexts::Find(const std::string& text,
                                                           const TextStyle& style) {
  for (Kept& kept : kept_) {
    if (kept.text == text && kept.style == style) return kept;
  }
  kept_.push_back({text, style, std::nullopt, -1});
  return kept_.back();
}

TextMask BandedPaint::KeptTexts::Write(const std::string& text, const TextStyle& style) {
  Kept& kept = Find(text, style);
  if (kept.mask) return *kept.mask;
  if (Late()) return {};
  kept.mask = lettering_->Write(text, style);
  return *kept.mask;
}

int BandedPaint::KeptTexts::Width(const std::string& text, const TextStyle& style) {
  Kept& kept = Find(text, style);
  if (kept.mask) return kept.mask->width;
  if (kept.width < 0) {
    if (Late()) return 0;
    kept.width = lettering_->Width(text, style);
  }
  return kept.width;
}

bool BandedPaint::Painting(const SpriteRequest& request, const Look& look) const {
  return painter_ && request == request_ && look == look_;
}

bool BandedPaint::Letter(Painter& p, const std::string& sprite, Clock::time_point deadline) {
  texts_.Until(deadline);
  p.StartBand(0, 0);
  PaintSpriteOn(p, sprite, &texts_);
  const bool all = !texts_.Missed();
  texts_.Until(Clock::time_point::max());
  return all;
}

bool BandedPaint::Paint(const SpriteRequest& request, const Look& look, Lettering* lettering,
                        double ms, const Rows& rows) {
  const Clock::time_point start = Clock::now();
  if (!Painting(request, look)) {
    painter_.emplace(Painter::InBands(request.width, request.height, look));
    request_ = request;
    look_ = look;
    row_ = 0;
    msPerPixel_ = 0;
    lastRows_ = 0;
    lettered_ = !lettering;
    texts_.Start(lettering);
  }
  Painter& p = *painter_;
  // Its texts first, as many as fit in the first part of the time, a call after another: a
  // band then costs its pixels only. A call that writes texts need not paint a band too.
  bool first = true;
  if (!lettered_) {
    const auto share = std::chrono::duration<double, std::milli>(ms * kShareOfTimeLeft);
    lettered_ =
        Letter(p, request.sprite, start + std::chrono::duration_cast<Clock::duration>(share));
    if (!lettered_) return false;
    first = false;
  }
  const auto width = static_cast<double>(p.Width());
  double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  for (; row_ < p.Height() && (first || spent < ms); first = false) {
    const double pixels =
        msPerPixel_ > 0 ? (ms - spent) * kShareOfTimeLeft / msPerPixel_ : kFirstBandPixels;
    int band = std::max(kFewestRows, static_cast<int>(pixels / width));
    if (lastRows_ > 0) band = std::min(band, std::max(kFewestRows, lastRows_ * kGrowth));
    const int to = std::min(p.Height(), row_ + band);
    const Clock::time_point bandStart = Clock::now();
    p.StartBand(row_, to);
    PaintSpriteOn(p, request.sprite, lettering ? &texts_ : nullptr);
    bytes_.resize(static_cast<size_t>(p.Width()) * static_cast<size_t>(to - row_) * 4);
    p.RowsToRgba(row_, to, bytes_.data());
    rows(row_, to, bytes_.data());
    const Clock::time_point now = Clock::now();
    const double bandMs = std::chrono::duration<double, std::milli>(now - bandStart).count();
    msPerPixel_ = bandMs / (width * (to - row_));
    lastRows_ = to - row_;
    row_ = to;
    spent = std::chrono::duration<double, std::milli>(now - start).count();
  }
  if (row_ < p.Height()) return false;
  painter_.reset();
  return true;
}

}  // namespace upmerge::render
