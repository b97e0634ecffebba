#pragma once

#include <memory>
#include <string>

#include "app/headless/Screenshot.h"
#include "app/render/Font.h"
#include "app/render/Offscreen.h"
#include "app/render/PaintAhead.h"

namespace upmerge::render {

// The headless driver's screenshots: the frame drawn offscreen at the world's screen size, by
// the same renderer as the window, written as PNG. The font is opened at the first shot.
class PngScreenshotter : public app::Screenshotter {
 public:
  bool Write(engine::World& world, const WindowView& window, const std::string& path,
             std::string& error) override;
  bool Draw(engine::World& world, const WindowView& window, std::string& error) override;

 private:
  // The frame drawn offscreen; null with `error` set when it cannot be.
  SDL_Surface* Frame(engine::World& world, const WindowView& window, std::string& error);
  std::unique_ptr<Font> font_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  PaintAhead ahead_{PaintAhead::kWindowFrameMs,
                    PaintAhead::kWindowOpeningMs};  // as the window paints
};

}  // namespace upmerge::render
