#pragma once

#include <array>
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
  // Prepares what `commands`, the frame of `world`, draw and what is not ready yet, for about
  // `ms` milliseconds: paints their sprites (a large one in bands over several calls), then
  // breaks their texts into lines and writes them; whether all is ready.
  bool Prepare(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
               const render::Viewport& viewport, double ms);
  // Paints a sprite ahead of its first use for about `ms` milliseconds (PaintAhead), a large one
  // in bands over several calls; kept until a frame draws it. Whether it is painted.
  bool Prepaint(const render::SpriteRequest& request, double ms);
  // Sets a text command of `world` shown in `viewport` ahead of its first drawing: breaks it into
  // lines, then writes it into a canvas of its own; kept until a frame draws it. Whether it had
  // something to do: call again until it has none (PaintAhead::SetText).
  bool PrepaintText(const engine::World& world, const engine::ui::DrawCommand& command,
                    const render::Viewport& viewport);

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

  // How a text command is written (upmerge_draw_text's arguments but its lines): the frame of
  // its own axes in pixels, its box there, its alignment and style, and its lines' key with what
  // breaks them (its pixel size and width).
  struct Writing {
    engine::Affine frame;
    std::array<float, 4> box;
    int align = 0;
    std::array<float, 11> style;
    std::string linesKey;
    int pixelSize = 0;
    int width = 0;
  };
  // None when it writes nothing (no text, too small).
  std::optional<Writing> WritingOf(const engine::ui::DrawCommand& command,
                                   const engine::Affine& toPixel) const;
  template <class Writer>
  static auto Write(Writer writer, const std::string& lines, const Writing& w) {
    return writer(lines.c_str(), w.frame.a, w.frame.b, w.frame.c, w.frame.d, w.frame.tx, w.frame.ty,
                  w.box[0], w.box[1], w.box[2], w.box[3], w.align, w.style.data());
  }
  static std::string LinesKey(const std::string& text, int pixelSize, bool bold, int width);
  // The text broken into lines (joined by line breaks) as it is set in `width` pixels.
  static std::string BreakText(const std::string& text, int pixelSize, bool bold, int width);

  CanvasLettering lettering_;
  SpriteCanvases sprites_;
  render::BandedPaint ahead_;  // the sprite being painted ahead
  int aheadId_ = 0;            // its canvas
  render::IdleCache<std::string> lines_;
  render::Look look_;  // the look of the frame being drawn
};

}  // namespace upmerge::web
