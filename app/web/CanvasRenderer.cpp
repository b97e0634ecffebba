/*
 * Draws the UI's commands through the page's canvas. In Draw, an image goes through PictureOf and
 * the sprite cache to its draw call, and a text through WritingOf and the cache of broken lines to
 * its own. Prepare fills the same caches ahead of time within a time budget, so both paths must
 * derive sizes and keys through the same helpers. look_ goes into sprite keys and text colours and
 * is set before either path uses it.
 */
#include "app/web/CanvasRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/render/Geometry.h"
#include "app/render/LineBreak.h"
#include "app/render/Sprites.h"
#include "app/web/PageApi.h"
#include "engine/ui/Widgets.h"
#include "scenes/SpriteNames.h"

namespace upmerge::web {
namespace {

constexpr int kIdleFrames = 240;
constexpr int kSoftSide = 240;  // pixels along the longer side of a sprite without edges

// The size a sprite drawn at `drawn` is painted at. The sky behind the screens has no edge:
// painted at most kSoftSide pixels along its longer side and stretched as it is drawn, it looks
// the same and paints in a fraction of the time (on a phone's first start, the most of the first
// frame's work).
render::PixelSize PaintedSize(const std::string& sprite, render::PixelSize drawn) {
  const int longer = std::max(drawn.width, drawn.height);
  if (sprite != sprites::kBackground || longer <= kSoftSide) return drawn;
  // A background drawn at 1080 by 2400 gets k = 0.1 and is painted at 108 by 240. The floor of 1
  // below keeps a very thin one from rounding to nothing.
  const float k = static_cast<float>(kSoftSide) / static_cast<float>(longer);
  const auto shrink = [k](int side) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * k)));
  };
  return {shrink(drawn.width), shrink(drawn.height)};
}

using engine::Vec2;

// Looks only at the turning and skewing terms, so a mirrored or flipped map still counts as
// aligned.
bool AxisAligned(const engine::Affine& m) {
  return m.b == 0 && m.c == 0;
}

Vec2 Round(Vec2 p) {
  return {std::round(p.x), std::round(p.y)};
}

// The map of the unit square (u right, v down) onto `rect` through `toPixel`. Unturned maps land
// on whole pixels, so sprites drawn at their own size stay sharp.
engine::Affine UnitSquareMap(const engine::Rect& rect, const engine::Affine& toPixel) {
  // Three corners fix an affine map: the origin gives the translation, the other two the columns.
  Vec2 origin = toPixel.Apply(render::RectPoint(rect, {0, 0}));
  Vec2 across = toPixel.Apply(render::RectPoint(rect, {1, 0}));
  Vec2 down = toPixel.Apply(render::RectPoint(rect, {0, 1}));
  if (AxisAligned(toPixel)) {
    origin = Round(origin);
    // Each edge is rounded by itself, not the width: edges at 10.4 and 20.6 land on 10 and 21, so
    // two rects sharing an edge still meet. Taking the origin's y keeps the map free of skew.
    across = {std::round(across.x), origin.y};
    down = {origin.x, std::round(down.y)};
  }
  return {across.x - origin.x,
          across.y - origin.y,
          down.x - origin.x,
          down.y - origin.y,
          origin.x,
          origin.y};
}

std::vector<float> Flatten(const std::vector<Vec2>& points) {
  std::vector<float> out;
  out.reserve(points.size() * 2);
  for (Vec2 p : points) out.insert(out.end(), {p.x, p.y});
  return out;
}

}  // namespace

CanvasRenderer::CanvasRenderer()
    : sprites_(kIdleFrames), lines_(kIdleFrames, [](std::string&) {}) {}

void CanvasRenderer::Draw(const engine::World& world,
                          const std::vector<engine::ui::DrawCommand>& commands,
                          const render::Viewport& viewport) {
  look_ = render::LookOf(world);
  const engine::Color back = render::kLetterboxColour;
  upmerge_canvas_begin(back.r, back.g, back.b, viewport.x, viewport.y, viewport.width,
                       viewport.height);
  const engine::Affine toPixels = render::CanvasToViewport(world, viewport);
  for (const engine::ui::DrawCommand& command : commands) {
    const engine::Affine toPixel = toPixels * command.toCanvas;
    if (command.image) DrawImage(command, toPixel);
    if (command.text) DrawText(command, toPixel);
  }
  upmerge_canvas_end();
  // Once a drawn frame, after all commands have asked for their entries; Prepare does not count as
  // a frame for the caches.
  sprites_.EndFrame();
  lines_.EndFrame();
}

// None when nothing would show: no width, full transparency, or a fill that leaves no triangles.
// DrawImage and Prepare both ask here, so what is painted ahead is what drawing looks up.
std::optional<CanvasRenderer::Picture> CanvasRenderer::PictureOf(
    const engine::ui::DrawCommand& command, const engine::Affine& toPixel) {
  const engine::Image& image = *command.image;
  Picture p{image.sprite, render::SpriteSizeFor(command, toPixel), toPixel, image.color, {}};
  if (p.size.width == 0 || image.color.a <= 0) return std::nullopt;
  if (image.fillMethod != engine::FillMethod::None) {
    p.clip = Flatten(render::FillTriangles(image.fillMethod, image.fillAmount));
    if (p.clip.empty()) return std::nullopt;
  }
  // A turning picture painted turned ahead (the rays) is drawn unturned, as on the desktop.
  if (const std::optional<render::TurnedAhead> turned =
          p.clip.empty() ? render::TurnedPainting(image.sprite, command.rect, toPixel)
                         : std::nullopt) {
    p.sprite = turned->sprite;
    p.toPixel = turned->toPixel;
  }
  if (const std::optional<engine::Color> plain = render::PlainColour(p.sprite, p.colour)) {
    // An empty sprite name marks a plain colour: DrawImage then sends id 0, and Prepare has
    // nothing to paint.
    p.colour = *plain;
    p.sprite.clear();
  }
  return p;
}

void CanvasRenderer::DrawImage(const engine::ui::DrawCommand& command,
                               const engine::Affine& toPixel) {
  const std::optional<Picture> p = PictureOf(command, toPixel);
  if (!p) return;
  int id = 0;
  if (!p->sprite.empty()) {
    const render::PixelSize painted = PaintedSize(p->sprite, p->size);
    // The key holds the painted size, not the drawn one: backgrounds drawn at 1080 by 2400 and 540
    // by 1200 share one sprite of 108 by 240. The look is in it too, so a new look asks for
    // sprites of its own.
    id = sprites_.Get(render::SpriteKey(p->sprite, painted.width, painted.height, look_), [&] {
      return render::PaintSprite(p->sprite, painted.width, painted.height, &lettering_, look_);
    });
  }
  const engine::Affine m = UnitSquareMap(command.rect, p->toPixel);
  const engine::Color c = p->colour;
  // The clip is a flat list of x, y pairs, so half its length is the number of points; 0 means no
  // clip.
  upmerge_draw_image(id, m.a, m.b, m.c, m.d, m.tx, m.ty, c.r, c.g, c.b, c.a, p->clip.data(),
                     static_cast<int>(p->clip.size() / 2));
}

// False means the time ran out: call again with the commands, and what is already cached is passed
// over. True means no sprite or text is left to prepare. Sprites go first, texts after them.
bool CanvasRenderer::Prepare(const engine::World& world,
                             const std::vector<engine::ui::DrawCommand>& commands,
                             const render::Viewport& viewport, double ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  look_ = render::LookOf(world);
  const engine::Affine toPixels = render::CanvasToViewport(world, viewport);
  std::vector<render::SpriteRequest> wanted;
  for (const engine::ui::DrawCommand& command : commands) {
    if (!command.image) continue;
    const std::optional<Picture> p = PictureOf(command, toPixels * command.toCanvas);
    if (!p || p->sprite.empty()) continue;
    render::SpriteRequest request{p->sprite, p->size.width, p->size.height};
    if (std::find(wanted.begin(), wanted.end(), request) == wanted.end()) {
      wanted.push_back(std::move(request));
    }
  }
  // Starts from the first sprite at each call; those finished earlier are found by Prepaint in the
  // cache at once.
  size_t next = 0;
  const bool painted = render::PaintInTurn(
      wanted, next, ms,
      [this](const render::SpriteRequest& r, double left) { return Prepaint(r, left); });
  if (!painted) return false;
  for (const engine::ui::DrawCommand& command : commands) {
    if (!command.text) continue;
    // Repeats on one text until it has no work left. The clock is read after a step, so even a
    // call whose time went on sprites moves a text forward.
    while (PrepaintText(world, command, viewport)) {
      if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= ms) {
        return false;
      }
    }
  }
  return true;
}

// True once the sprite is in the cache. A sprite that needs more time stays half painted in ahead_
// and aheadId_, and the next call for it goes on from there.
bool CanvasRenderer::Prepaint(const render::SpriteRequest& request, double ms) {
  const render::PixelSize size = PaintedSize(request.sprite, {request.width, request.height});
  const std::string key = render::SpriteKey(request.sprite, size.width, size.height, look_);
  if (sprites_.Has(key)) return true;
  // The canvas takes each band as it is painted, so that no frame writes a whole large sprite.
  const render::SpriteRequest painted{request.sprite, size.width, size.height};
  // Another sprite, size or look than the one in progress: the old id is dropped, as its rows
  // belong to a different picture.
  if (!ahead_.Painting(painted, look_)) {
    if (aheadId_) upmerge_sprite_delete(aheadId_);  // a sprite left half painted
    aheadId_ = sprites_.NewId();
  }
  const auto rows = [&](int from, int to, const uint8_t* rgba) {
    upmerge_sprite_rows(aheadId_, size.width, size.height, from, to - from, rgba);
  };
  if (!ahead_.Paint(painted, look_, &lettering_, ms, rows)) return false;
  sprites_.Adopt(key, aheadId_);
  // The cache owns the id from here; left set, it would be deleted when the next sprite starts.
  aheadId_ = 0;
  return true;
}

// Holds everything the line breaks depend on, as in 24b300|Play for bold text of 24 pixels in a
// width of 300. The text comes last, so a bar or digits inside it cannot be mistaken for the other
// parts.
std::string CanvasRenderer::LinesKey(const std::string& text, int pixelSize, bool bold, int width) {
  return std::to_string(pixelSize) + (bold ? "b" : "n") + std::to_string(width) + '|' + text;
}

// Widths come from the page itself, so the breaks fit the font that the canvas writes with.
std::string CanvasRenderer::BreakText(const std::string& text, int pixelSize, bool bold,
                                      int width) {
  return render::JoinLines(render::BreakLines(text, width, [&](const std::string& s) {
    return upmerge_text_width(s.c_str(), pixelSize, bold ? 1 : 0);
  }));
}

std::optional<CanvasRenderer::Writing> CanvasRenderer::WritingOf(
    const engine::ui::DrawCommand& command, const engine::Affine& toPixel) const {
  const engine::Text& text = *command.text;
  const float sx = render::ScaleX(toPixel), sy = render::ScaleY(toPixel);
  // Whole pixel sizes keep the cache keys few: a font size of 18 at a scale of 1.3 gives 23.4,
  // written at 23.
  const auto pixelSize = static_cast<float>(std::lround(text.fontSize * sy));
  if (text.text.empty() || pixelSize < 1 || sx <= 0 || sy <= 0) return std::nullopt;
  Writing w;
  // Output pixels, y down, along the object's own axes.
  w.frame = toPixel * engine::Affine::Scale(1 / sx, -1 / sy);
  if (AxisAligned(toPixel)) {
    w.frame = {w.frame.a, 0, 0, w.frame.d, std::round(w.frame.tx), std::round(w.frame.ty)};
  }
  float outline = 0;
  engine::Color ring{0, 0, 0, 0};
  if (const engine::Outline* o = command.outline; o && o->effectColor.a > 0) {
    // At least one pixel, so that a thin outline does not vanish at small scales: a distance of 1
    // at 0.3 rounds to 0 and becomes 1.
    outline = std::max(1.0f, static_cast<float>(std::lround(o->effectDistance * sy)));
    ring = o->effectColor;
    ring.a *= text.color.a;  // the outline fades with its text
  }
  const engine::Color c = render::TextColour(look_, text.color);
  w.style = {
      pixelSize, text.bold ? 1.0f : 0.0f, c.r, c.g, c.b, c.a, outline, ring.r, ring.g, ring.b,
      ring.a};
  const engine::Rect& r = command.rect;
  // Turning y down swaps top and bottom: a rect from y -20 to 30 at scale 2 has its top at -60 and
  // its bottom at 40.
  w.box = {r.xMin * sx, -r.yMax * sy, r.xMax * sx, -r.yMin * sy};
  // Rounded down, so that lines are not broken for more room than the box has: 100.7 gives 100.
  const int width = static_cast<int>(std::floor((r.xMax - r.xMin) * sx));
  w.linesKey = LinesKey(text.text, static_cast<int>(pixelSize), text.bold, width);
  w.pixelSize = static_cast<int>(pixelSize);
  w.width = width;
  w.align = static_cast<int>(text.alignment);
  return w;
}

void CanvasRenderer::DrawText(const engine::ui::DrawCommand& command,
                              const engine::Affine& toPixel) {
  const std::optional<Writing> w = WritingOf(command, toPixel);
  if (!w) return;
  const engine::Text& text = *command.text;
  const std::string& lines = lines_.Get(
      w->linesKey, [&] { return BreakText(text.text, w->pixelSize, text.bold, w->width); });
  Write(upmerge_draw_text, lines, *w);
}

// Does one step of work and returns whether it did any; false ends the caller's loop. Breaking and
// writing are separate steps, so that the caller can check its time between them.
bool CanvasRenderer::PrepaintText(const engine::World& world,
                                  const engine::ui::DrawCommand& command,
                                  const render::Viewport& viewport) {
  look_ = render::LookOf(world);
  const std::optional<Writing> w =
      WritingOf(command, render::CanvasToViewport(world, viewport) * command.toCanvas);
  // A text that would not be drawn needs no work.
  if (!w) return false;
  const engine::Text& text = *command.text;
  const std::string* lines = lines_.Peek(w->linesKey);
  if (!lines) {
    // Breaking a text into lines measures it, which costs a phone most the first time in a size.
    lines_.Keep(w->linesKey,
                [&] { return BreakText(text.text, w->pixelSize, text.bold, w->width); });
    return true;
  }
  return Write(upmerge_text_ahead, *lines, *w) != 0;
}

}  // namespace upmerge::web
