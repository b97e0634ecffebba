#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/render/Lettering.h"
#include "app/render/Look.h"
#include "app/render/PaintAhead.h"
#include "app/render/Painter.h"

namespace upmerge::render {

// Paints one sprite at a time in bands of rows, for a given time a call, so that a large
// sprite's painting spreads over frames instead of stalling one. Each band runs every fill of
// the sprite limited to its rows, so the bands together give the pixels of one whole painting;
// only the band under way is held, so that a large sprite's pixels are never all in memory. The
// texts a sprite carries are written before its first band, as many a call as fit.
class BandedPaint {
 public:
  // Takes each band once painted: its rows from `from` up to `to` as bytes (Painter::ToRgba).
  using Rows = std::function<void(int from, int to, const uint8_t* rgba)>;
  // Goes on painting `request` in `look` (anew when it is not the sprite under way) for about
  // `ms` milliseconds, at least one text or one band, handing each band to `rows`; whether the
  // sprite is now painted whole.
  bool Paint(const SpriteRequest& request, const Look& look, Lettering* lettering, double ms,
             const Rows& rows);
  // Whether the sprite under way is `request` in `look`.
  bool Painting(const SpriteRequest& request, const Look& look) const;

 private:
  using Clock = std::chrono::steady_clock;
  // The texts of the sprite under way, written before its first band over as many calls as they
  // take: its bands take them from here instead of writing them again, which costs a band more
  // than its pixels.
  class KeptTexts : public Lettering {
   public:
    // Starts a sprite written by `lettering`.
    void Start(Lettering* lettering);
    // Writes and measures texts not kept yet only until `deadline` (at least one); once one is
    // asked for later, it and all asked after it are missed (empty, 0 wide), as they may follow
    // from it.
    void Until(Clock::time_point deadline);
    // Whether a text was missed since Until.
    bool Missed() const { return missed_; }
    TextMask Write(const std::string& text, const TextStyle& style) override;
    int Width(const std::string& text, const TextStyle& style) override;

   private:
    bool Late();
    // A text written (`mask`) or only measured (`width`).
    struct Kept {
      std::string text;
      TextStyle style;
      std::optional<TextMask> mask;
      int width = -1;  // not measured yet
    };
    Kept& Find(const std::string& text, const TextStyle& style);
    Lettering* lettering_ = nullptr;
    std::vector<Kept> kept_;
    Clock::time_point deadline_ = Clock::time_point::max();
    bool missed_ = false;
    bool wrote_ = false;  // since Until
  };
  // Runs the sprite's painting on no rows until `deadline`, writing its texts; whether all are.
  bool Letter(Painter& p, const std::string& sprite, Clock::time_point deadline);

  std::optional<Painter> painter_;
  KeptTexts texts_;
  SpriteRequest request_;
  Look look_;
  bool lettered_ = false;  // its texts all written
  int row_ = 0;
  double msPerPixel_ = 0;       // as the sprite's last band took
  int lastRows_ = 0;            // the rows of its last band
  std::vector<uint8_t> bytes_;  // a band's, for `rows`
};

}  // namespace upmerge::render
