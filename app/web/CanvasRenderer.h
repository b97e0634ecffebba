#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/render/BandedPaint.h"
#include "app/render/Geometry.h"
#include "app/render/IdleCache.h"
#include "app/render/Letterbox.h"
#include "app/render/Look.h"
#include "app/render/PaintAhead.h"
#include "app/web/CanvasLettering.h"
#include "app/web/SpriteCanvases.h"
#include "engine/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {
class World;
}

namespace upmerge::web {

// Draws a world's frame on the page's canvas with the look of the desktop: the same painted
// sprites (uploaded once per sprite and size), texts written by the canvas with their outlines,
// fills by clipping, and the letterbox around the game.
class CanvasRenderer {
 public:
  CanvasRenderer();

  // Draws `commands`, the frame of `world`, into `viewport` (canvas pixels), and the letterbox
  // over the rest of the canvas.
  void Draw(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
            const render::Viewport& viewport);
  // Paints the sprites that `commands` draw and that are not painted yet, for about `ms`
  // milliseconds (a large one in bands over several calls); whether they are all painted.
  bool PaintSprites(const engine::World& world,
                    const std::vector<engine::ui::DrawCommand>& commands,
                    const render::Viewport& viewport, double ms);
  // Paints a sprite ahead of its first use for about `ms` milliseconds (PaintAhead), a large one
  // in bands over several calls; kept until a frame draws it. Whether it is painted.
  bool Prepaint(const render::SpriteRequest& request, double ms);

 private:
  // What an image command draws: the sprite at the size it is drawn (none for a plain colour),
  // the map of its unit square, its colour and the triangles it is clipped to (none: whole).
  struct Picture {
    std::string sprite;
    render::PixelSize size;
    engine::Affine toPixel;
    engine::Color colour;
    std::vector<float> clip;
  };
  // None when it draws nothing (clear, no size, an empty fill).
  static std::optional<Picture> PictureOf(const engine::ui::DrawCommand& command,
                                          const engine::Affine& toPixel);
  void DrawImage(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);
  void DrawText(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);

  // A text broken into lines (joined by line breaks) as it is set in `width` pixels.
  const std::string& Broken(const std::string& text, int pixelSize, bool bold, int width);

  CanvasLettering lettering_;
  SpriteCanvases sprites_;
  render::BandedPaint ahead_;  // the sprite being painted ahead
  int aheadId_ = 0;            // its canvas
  render::IdleCache<std::string> lines_;
  render::Look look_;  // the look of the frame being drawn
};

}  // namespace upmerge::web
