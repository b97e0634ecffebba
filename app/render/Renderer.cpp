#include "app/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/render/Cover.h"
#include "app/render/Font.h"
#include "app/render/Geometry.h"
#include "app/render/SpriteSurface.h"
#include "app/render/Sprites.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace upmerge::render {
namespace {

constexpr int kIdleFrames = 240;
// How long a frame paints sprites before it draws the others from their sizes painted before.
constexpr double kPaintBudgetMs = 4;
// The rows of the band that see-through fills are copied from.
constexpr int kFillBand = 32;

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int Pixel(float v) {
  return static_cast<int>(std::lround(v));
}

// A text's key: its words, its style and the colour its pixels are set in.
std::string TextKey(const std::string& text, const TextStyle& s, SDL_Color tint) {
  return std::to_string(s.pixelSize) + '|' + (s.bold ? 'b' : 'n') + '|' +
         std::to_string(s.outline) + '|' + std::to_string(s.wrapWidth) + '|' +
         std::to_string(static_cast<int>(s.align)) + '|' + std::to_string(tint.r) + ',' +
         std::to_string(tint.g) + ',' + std::to_string(tint.b) + '|' + text;
}

SDL_Color Tint(engine::Color colour) {
  return {Channel(colour.r), Channel(colour.g), Channel(colour.b), 255};
}

// The font's white text set in `tint`, as tinting it while copying would show it: a software
// renderer copies a picture that it need not tint many times faster.
SDL_Surface* Tinted(SDL_Surface* text, SDL_Color tint) {
  if (!text || text->format->format != SDL_PIXELFORMAT_ARGB8888) return text;
  const Uint32 rgb = (Uint32{tint.r} << 16) | (Uint32{tint.g} << 8) | tint.b;
  for (int y = 0; y < text->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(text->pixels) + y * text->pitch);
    for (int x = 0; x < text->w; ++x) row[x] = (row[x] & 0xff000000u) | rgb;
  }
  return text;
}

// A colour's opacity alone, for a text set in its colour.
engine::Color AlphaOf(engine::Color colour) {
  return {1, 1, 1, colour.a};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The flags are read only after the query succeeds, as info is otherwise unset. Render targets
  // are required as well as software drawing.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
         (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Font* font, Path path)
    : renderer_(renderer),
      font_(font),
      path_(path),
      sprites_(renderer, kIdleFrames),
      texts_(renderer, kIdleFrames),
      fills_(renderer, kIdleFrames),
      turned_(renderer, kIdleFrames),
      bands_(renderer) {
  if (path == Path::Fast && IsSoftware(renderer)) back_ = std::make_unique<BackLayer>(renderer);
}

void Renderer::Draw(const engine::World& world, const Viewport& viewport) {
  Draw(world, engine::ui::BuildDrawList(world), viewport);
}

void Renderer::Draw(const engine::World& world,
                    const std::vector<engine::ui::DrawCommand>& commands,
                    const Viewport& viewport) {
  const SDL_Rect clip{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const engine::Affine toPixels = CanvasToViewport(world, viewport);
  if (const Look look = LookOf(world); look != look_) {
    look_ = look;
    lastSize_.clear();
    if (back_) back_ = std::make_unique<BackLayer>(renderer_);  // composed in the old look
    layerAhead_ = {};
  }
  paintedMs_ = 0;
  paintedAhead_ = false;
  standIns_ = false;
  // The view resized: every sprite is painted anew, over a few frames.
  if (drawn_ && !(viewport == lastView_)) resizing_ = true;
  drawn_ = true;
  lastView_ = viewport;
  std::vector<bool> layered(commands.size(), false);
  TakeLayerAhead(world);
  if (back_) layered = ShowBackLayer(world, commands, viewport, toPixels);
  std::vector<bool> over(layered.size());
  for (size_t i = 0; i < layered.size(); ++i) over[i] = !layered[i];
  DrawPass(commands, over, toPixels);
  layered_ = static_cast<size_t>(std::count(layered.begin(), layered.end(), true));
  still_ = layered_ > 0 && layered_ == commands.size() && LayerPixelsDrawn() == 0;
  // A layer composed with stand-ins would keep them: the next frame composes it anew.
  if (standIns_ && back_) back_ = std::make_unique<BackLayer>(renderer_);
  resizing_ = resizing_ && standIns_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  texts_.EndFrame();
  fills_.EndFrame();
  turned_.EndFrame();
}

void Renderer::DrawWindow(const engine::World& world,
                          const std::vector<engine::ui::DrawCommand>& commands,
                          const WindowView& window) {
  const engine::Color back = kLetterboxColour;
  SDL_SetRenderDrawColor(renderer_, Channel(back.r), Channel(back.g), Channel(back.b), 255);
  const Viewport& v = window.view;
  if (back_ && OpaqueBack(commands, CanvasToViewport(world, v), v)) {
    // A software renderer fills each pixel itself: only the border around a covered view.
    const SDL_Rect border[] = {{0, 0, window.width, v.y},
                               {0, v.y + v.height, window.width, window.height - v.y - v.height},
                               {0, v.y, v.x, v.height},
                               {v.x + v.width, v.y, window.width - v.x - v.width, v.height}};
    for (const SDL_Rect& r : border) {
      if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    }
  } else {
    SDL_RenderClear(renderer_);
  }
  Draw(world, commands, v);
  if (window.notch) DrawNotch(window.view);
}

// The simulated phone: a notch at the top centre and a home bar at the bottom.
void Renderer::DrawNotch(const Viewport& view) {
  const float top = NotchInset(view.height);
  const float bottom = HomeBarInset(view.height);
  const float w = static_cast<float>(view.width), x = static_cast<float>(view.x);
  const float y = static_cast<float>(view.y), h = static_cast<float>(view.height);
  // Centred by its shares of the width: 0.26 + 0.48 + 0.26 = 1. A view 400 wide has it from 104 to
  // 296.
  const SDL_FRect notch{x + w * 0.26f, y, w * 0.48f, top * 0.75f};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRectF(renderer_, &notch);
  // Also centred, from 140 to 260 in a view 400 wide, and at least 2 pixels high so that it shows
  // in small windows.
  const SDL_FRect bar{x + w * 0.35f, y + h - bottom * 0.45f, w * 0.3f,
                      std::max(2.0f, bottom * 0.12f)};
  SDL_SetRenderDrawColor(renderer_, 20, 20, 30, 200);
  SDL_RenderFillRectF(renderer_, &bar);
}

void Renderer::DrawCommand(const engine::ui::DrawCommand& command, const engine::Affine& toPixels,
                           const Sprite* sprite) {
  const engine::Affine toPixel = toPixels * command.toCanvas;
  if (command.image) DrawImage(command, toPixel, sprite);
  if (command.text) DrawText(command, toPixel);
}

std::optional<Renderer::Sprite> Renderer::SpriteOf(const engine::ui::DrawCommand& command,
                                                   const engine::Affine& toPixel,
                                                   const std::string& name) {
  const engine::Image& image = *command.image;
  const PixelSize size = SpriteSizeFor(command, toPixel);
  if (size.width == 0 || image.color.a <= 0) return std::nullopt;
  if (name.empty()) return Sprite{};
  Sprite sprite{SpriteKey(name, size.width, size.height, look_)};
  const SpriteRequest request{name, size.width, size.height};
  if (resizing_ && paintedMs_ >= kPaintBudgetMs) {
    // After a resize, once the frame has painted for long enough: a sprite painted at another
    // size stands in, scaled, and its own size is painted in a later frame.
    const auto last = lastSize_.find(name);
    const CachedTexture* other = last == lastSize_.end() ? nullptr : sprites_.Find(last->second);
    if (other && other->texture) {
      standIns_ = true;
      return Sprite{last->second, other};
    }
  }
  sprite.texture = &sprites_.Get(sprite.key, [&] { return Paint(request, sprite.key); });
  if (!sprite.texture->texture) return std::nullopt;
  return sprite;
}

SDL_Surface* Renderer::Paint(const SpriteRequest& request, const std::string& key) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  SDL_Surface* painted = DrawSprite(request.sprite, request.width, request.height, font_, look_);
  paintedMs_ += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  lastSize_[request.sprite] = key;
  return painted;
}

bool Renderer::Prepaint(const SpriteRequest& request, double ms) {
  const std::string key = SpriteKey(request.sprite, request.width, request.height, look_);
  if (sprites_.Has(key)) {
    sprites_.Touch(key);  // kept while the screen may show it
    return true;
  }
  // The texture takes each band as it is painted, so that no frame converts a whole sprite. A
  // sprite whose texture would take longer to make than the time left starts first in the
  // painting of a later frame.
  if (!ahead_.Painting(request, look_)) {
    if (paintedAhead_ && bands_.MakingMs(request.width, request.height) > ms) return false;
    bands_.Start(request.width, request.height);
  }
  paintedAhead_ = true;
  const auto rows = [this](int from, int to, const uint8_t* rgba) { bands_.Rows(from, to, rgba); };
  if (!ahead_.Paint(request, look_, font_, ms, rows)) return false;
  sprites_.Adopt(key, bands_.Take());
  lastSize_[request.sprite] = key;
  return true;
}

// A turning picture painted turned ahead (the rays) is copied, not mapped through triangles.
std::optional<TurnedAhead> Renderer::TurnedOf(const engine::ui::DrawCommand& command,
                                              const engine::Affine& toPixel) const {
  const engine::Image& image = *command.image;
  if (path_ != Path::Fast || image.fillMethod != engine::FillMethod::None) return std::nullopt;
  return TurnedPainting(image.sprite, command.rect, toPixel);
}

void Renderer::DrawImage(const engine::ui::DrawCommand& command, const engine::Affine& toPixel,
                         const Sprite* found) {
  const engine::Image& image = *command.image;
  if (const std::optional<engine::Color> plain = PlainColour(image.sprite, image.color)) {
    DrawMapped(nullptr, {}, command.rect, toPixel, *plain, image.fillMethod, image.fillAmount);
    return;
  }
  const std::optional<TurnedAhead> turned = TurnedOf(command, toPixel);
  const engine::Affine& map = turned ? turned->toPixel : toPixel;
  std::optional<Sprite> looked;
  const Sprite* sprite = turned ? nullptr : found;
  if (!sprite) {
    looked = SpriteOf(command, map, turned ? turned->sprite : image.sprite);
    if (!looked) return;
    sprite = &*looked;
  }
  if (sprite->texture) Used(sprites_, sprite->key);
  DrawMapped(sprite->texture, sprite->key, command.rect, map, image.color, image.fillMethod,
             image.fillAmount);
}

std::optional<Renderer::SetText> Renderer::StyleOf(const engine::ui::DrawCommand& command,
                                                   const engine::Affine& toPixel) const {
  const engine::Text& text = *command.text;
  // A text scaled by its object or a parent (a pop, the banner's growth) is set at its resting
  // size and its glyphs scaled: it is set again only when its words, size or style change. The
  // scale that fits it to the screen is part of its size.
  const float fit = command.fit > 0 ? command.fit : 1;
  const float restX = ScaleX(command.toCanvas) / fit, restY = ScaleY(command.toCanvas) / fit;
  if (!font_ || text.text.empty() || restX <= 0 || restY <= 0) return std::nullopt;
  SetText set;
  set.unitsX = ScaleX(toPixel) / restX;
  set.unitsY = ScaleY(toPixel) / restY;
  set.style = {static_cast<int>(std::lround(text.fontSize * set.unitsY)), text.bold, 0,
               std::max(0, static_cast<int>(command.rect.Width() * set.unitsX)), text.alignment};
  if (set.style.pixelSize < 1 || set.unitsX <= 0 || set.unitsY <= 0) return std::nullopt;
  set.tint = Tint(TextColour(look_, text.color));
  set.key = TextKey(text.text, set.style, set.tint);
  return set;
}

std::optional<Renderer::SetText> Renderer::TextOf(const engine::ui::DrawCommand& command,
                                                  const engine::Affine& toPixel) {
  std::optional<SetText> set = StyleOf(command, toPixel);
  if (!set) return std::nullopt;
  const engine::Text& text = *command.text;
  set->glyphs = &texts_.Get(
      set->key, [&] { return Tinted(font_->Render(text.text, set->style), set->tint); });
  if (!set->glyphs->texture) return std::nullopt;
  set->box = TextBox(command.rect, static_cast<float>(set->glyphs->width) / set->unitsX,
                     static_cast<float>(set->glyphs->height) / set->unitsY, text.alignment);
  return set;
}

bool Renderer::PrepaintText(const engine::World& world, const engine::ui::DrawCommand& command,
                            const Viewport& viewport, double ms) {
  std::optional<SetText> set =
      StyleOf(command, CanvasToViewport(world, viewport) * command.toCanvas);
  if (!set) return false;
  const std::string& words = command.text->text;
  // Each step is a call of its own: loading the glyphs, a few at a time, then setting them (in
  // the same call when the loading left time for it), and the same for the outline's ring; each
  // of them may take a few milliseconds.
  const auto step = [&](const std::string& key, const TextStyle& style, SDL_Color tint) {
    if (texts_.Has(key)) return false;
    if (font_->Ready(words, style, ms)) {
      texts_.Keep(key, [&] { return Tinted(font_->Render(words, style), tint); });
    }
    return true;
  };
  if (step(set->key, set->style, set->tint)) return true;
  const engine::Outline* outline = command.outline;
  if (!outline || outline->effectColor.a <= 0) return false;
  set->style.outline = OutlinePixels(*outline, set->unitsY);
  const SDL_Color ringTint = Tint(outline->effectColor);
  return step(TextKey(words, set->style, ringTint), set->style, ringTint);
}

void Renderer::DrawText(const engine::ui::DrawCommand& command, const engine::Affine& toPixel) {
  std::optional<SetText> set = TextOf(command, toPixel);
  if (!set) return;
  Used(texts_, set->key);
  const engine::Text& text = *command.text;
  const engine::Rect& box = set->box;
  if (const engine::Outline* outline = command.outline; outline && outline->effectColor.a > 0) {
    TextStyle& style = set->style;
    style.outline = OutlinePixels(*outline, set->unitsY);
    const SDL_Color ringTint = Tint(outline->effectColor);
    const std::string ringKey = TextKey(text.text, style, ringTint);
    const CachedTexture& ring =
        texts_.Get(ringKey, [&] { return Tinted(font_->Render(text.text, style), ringTint); });
    if (ring.texture) {
      Used(texts_, ringKey);
      const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
      const float hw = static_cast<float>(ring.width) / set->unitsX / 2;
      const float hh = static_cast<float>(ring.height) / set->unitsY / 2;
      // The outline fades with its text.
      const engine::Color colour{1, 1, 1, outline->effectColor.a * text.color.a};
      DrawMapped(&ring, ringKey, {cx - hw, cy - hh, cx + hw, cy + hh}, toPixel, colour,
                 engine::FillMethod::None, 1);
    }
  }
  DrawMapped(set->glyphs, set->key, box, toPixel, AlphaOf(TextColour(look_, text.color)),
             engine::FillMethod::None, 1);
}

void Renderer::DrawMapped(const CachedTexture* texture, const std::string& key,
                          const engine::Rect& rect, const engine::Affine& toPixel,
                          engine::Color colour, engine::FillMethod fill, float amount) {
  if (path_ == Path::Fast && Straight(toPixel)) {
    if (const std::optional<engine::Rect> box = FillBox(fill, amount)) {
      Copy(texture, rect, toPixel, colour, *box);
      return;
    }
  }
  // A software renderer copies a picture turned ahead many times faster than it maps one.
  if (path_ == Path::Fast && back_ && texture && texture->texture && !key.empty() &&
      fill == engine::FillMethod::None && !covered_ &&
      DrawTurned(*texture, key, rect, toPixel, colour)) {
    return;
  }
  Triangles(texture, rect, toPixel, colour, FillTriangles(fill, amount));
}

SDL_Rect Renderer::CopyTarget(const engine::Rect& rect, const engine::Affine& toPixel,
                              const engine::Rect& box) {
  // The corners land on whole pixels, as the triangles' do, so pictures drawn at their own size
  // stay sharp.
  const engine::Vec2 p0 = toPixel.Apply(RectPoint(rect, {box.xMin, box.yMin}));
  const engine::Vec2 p1 = toPixel.Apply(RectPoint(rect, {box.xMax, box.yMax}));
  return {Pixel(p0.x), Pixel(p0.y), Pixel(p1.x) - Pixel(p0.x), Pixel(p1.y) - Pixel(p0.y)};
}

void Renderer::Copy(const CachedTexture* texture, const engine::Rect& rect,
                    const engine::Affine& toPixel, engine::Color colour, const engine::Rect& box) {
  SDL_Rect dst = CopyTarget(rect, toPixel, box);
  if (dst.w <= 0 || dst.h <= 0 || covered_) return;
  const Uint8 r = Channel(colour.r), g = Channel(colour.g), b = Channel(colour.b);
  const Uint8 a = Channel(colour.a);
  if (!texture && a < 255 && back_) return FillSeeThrough(dst, {r, g, b, a});
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  const auto tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
  SDL_Rect src{Pixel(box.xMin * tw), Pixel(box.yMin * th),
               Pixel(box.xMax * tw) - Pixel(box.xMin * tw),
               Pixel(box.yMax * th) - Pixel(box.yMin * th)};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_SetTextureColorMod(texture->texture, r, g, b);
  SDL_SetTextureAlphaMod(texture->texture, a);
  const SDL_BlendMode blend =
      texture->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!Unscaled(src, dst)) {
    SDL_SetTextureBlendMode(texture->texture, blend);
    SDL_RenderCopy(renderer_, texture->texture, &src, &dst);
    return;
  }
  // Unscaled, each pixel shows the one at the same place in `src`: what a later picture covers is
  // left out, and an untinted opaque middle is copied without blending.
  const bool untinted = r == 255 && g == 255 && b == 255 && a == 255;
  SDL_Rect core = untinted ? Intersection(texture->core, src) : SDL_Rect{};
  core.x += dst.x - src.x;
  core.y += dst.y - src.y;
  for (const SDL_Rect& piece : hole_ ? Around(dst, *hole_) : std::vector<SDL_Rect>{dst}) {
    const SDL_Rect inner = Intersection(piece, core);
    if (!IsEmpty(inner)) CopyPiece(*texture, SDL_BLENDMODE_NONE, inner, src, dst);
    for (const SDL_Rect& rest : Around(piece, inner)) CopyPiece(*texture, blend, rest, src, dst);
  }
}

bool Renderer::Unscaled(SDL_Rect& src, SDL_Rect& dst) {
  // A picture painted at its size may land a pixel wider or narrower than it was painted, as its
  // corners are rounded apart: it is copied unscaled, a row or column of its edge left out,
  // rather than stretched by a pixel at many times the cost.
  if (std::abs(src.w - dst.w) > 1 || std::abs(src.h - dst.h) > 1) return false;
  src.w = dst.w = std::min(src.w, dst.w);
  src.h = dst.h = std::min(src.h, dst.h);
  return true;
}

void Renderer::CopyPiece(const CachedTexture& texture, SDL_BlendMode blend, const SDL_Rect& piece,
                         const SDL_Rect& src, const SDL_Rect& dst) {
  const SDL_Rect from{src.x + piece.x - dst.x, src.y + piece.y - dst.y, piece.w, piece.h};
  SDL_SetTextureBlendMode(texture.texture, blend);
  SDL_RenderCopy(renderer_, texture.texture, &from, &piece);
}

// A software renderer blends a copied picture about twice as fast as it fills a see-through
// rectangle: such a fill (the dim behind a dialog) is copied from a band of its colour, band
// after band.
void Renderer::FillSeeThrough(const SDL_Rect& dst, SDL_Color colour) {
  const std::string key = "fill|" + std::to_string(colour.r) + ',' + std::to_string(colour.g) +
                          ',' + std::to_string(colour.b) + ',' + std::to_string(colour.a) + '|' +
                          std::to_string(dst.w);
  const CachedTexture& band = fills_.Get(key, [&] {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, dst.w, kFillBand, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    return s;
  });
  if (!band.texture) return;
  Used(fills_, key);
  SDL_SetTextureColorMod(band.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(band.texture, 255);
  SDL_SetTextureBlendMode(band.texture, SDL_BLENDMODE_BLEND);
  // What a later picture covers is left out.
  for (const SDL_Rect& piece : hole_ ? Around(dst, *hole_) : std::vector<SDL_Rect>{dst}) {
    for (int y = 0; y < piece.h; y += kFillBand) {
      const int h = std::min(kFillBand, piece.h - y);
      const SDL_Rect src{0, 0, piece.w, h};
      const SDL_Rect to{piece.x, piece.y + y, piece.w, h};
      SDL_RenderCopy(renderer_, band.texture, &src, &to);
    }
  }
}

void Renderer::Triangles(const CachedTexture* texture, const engine::Rect& rect,
                         const engine::Affine& toPixel, engine::Color colour,
                         const std::vector<engine::Vec2>& uvTriangles) {
  if (uvTriangles.empty() || covered_) return;
  // Unturned maps land on whole pixels, so text and sprites drawn at their own size stay sharp.
  const bool axisAligned = toPixel.b == 0 && toPixel.c == 0;
  const SDL_Color tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(uvTriangles.size());
  for (engine::Vec2 uv : uvTriangles) {
    engine::Vec2 p = toPixel.Apply(RectPoint(rect, uv));
    if (axisAligned) p = {std::round(p.x), std::round(p.y)};
    vertices.push_back({{p.x, p.y}, tint, {uv.x, uv.y}});
  }
  SDL_Texture* sdlTexture = texture ? texture->texture : nullptr;
  if (sdlTexture) {
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

}  // namespace upmerge::render
