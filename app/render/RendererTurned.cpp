#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/render/FrameSignature.h"
#include "app/render/Geometry.h"
#include "app/render/Renderer.h"

// The renderer's turned pictures: one turned by an angle that stays (the wordmark's tilted tiles
// and letters, a dialog's crossed close button) is mapped through triangles once, into a texture
// of its own, and then copied from it at whole pixels wherever it moves. A software renderer maps
// a picture through triangles many times slower than it copies one.
namespace upmerge::render {

bool Renderer::PlacedInWholePixels(const engine::ui::DrawCommand& command,
                                   const engine::Affine& toPixel) const {
  if (path_ != Path::Fast || !back_ || Straight(toPixel)) return false;
  const engine::Image* image = command.image;
  return !image || (!image->sprite.empty() && image->fillMethod == engine::FillMethod::None &&
                    !PlainColour(image->sprite, image->color) && !TurnsAlways(image->sprite));
}

uint64_t Renderer::LayerSignature(const engine::ui::DrawCommand& command,
                                  const engine::Affine& toPixel) const {
  if (!PlacedInWholePixels(command, toPixel)) return CommandSignature(command);
  // Its pixels are those of its copies, placed by its translation in whole pixels: a picture
  // floating by fractions of a pixel stands still to the layer until it moves a whole one.
  engine::ui::DrawCommand unplaced = command;
  unplaced.toCanvas.tx = unplaced.toCanvas.ty = 0;
  uint64_t signature = CommandSignature(unplaced);
  for (const long place : {std::lround(toPixel.tx), std::lround(toPixel.ty)}) {
    signature = (signature ^ static_cast<uint64_t>(place)) * 1099511628211ull;
  }
  return signature;
}

bool Renderer::DrawTurned(const CachedTexture& texture, const std::string& key,
                          const engine::Rect& rect, const engine::Affine& toPixel,
                          engine::Color colour) {
  // The turn and the size without the place: the copy serves wherever the picture moves.
  const engine::Affine turn{toPixel.a, toPixel.b, toPixel.c, toPixel.d, 0, 0};
  engine::Rect box{1e9f, 1e9f, -1e9f, -1e9f};
  for (engine::Vec2 uv : {engine::Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const engine::Vec2 p = turn.Apply(RectPoint(rect, uv));
    box = {std::min(box.xMin, p.x), std::min(box.yMin, p.y), std::max(box.xMax, p.x),
           std::max(box.yMax, p.y)};
  }
  const int x0 = static_cast<int>(std::floor(box.xMin)) - 1;
  const int y0 = static_cast<int>(std::floor(box.yMin)) - 1;
  const int w = static_cast<int>(std::ceil(box.xMax)) + 1 - x0;
  const int h = static_cast<int>(std::ceil(box.yMax)) + 1 - y0;
  if (w <= 0 || h <= 0) return false;
  char shape[160];
  std::snprintf(shape, sizeof shape, "|turned|%.5g,%.5g,%.5g,%.5g|%.4g,%.4g,%.4g,%.4g", turn.a,
                turn.b, turn.c, turn.d, rect.xMin, rect.yMin, rect.xMax, rect.yMax);
  const std::string turnedKey = key + shape;
  const CachedTexture* turned = turned_.Find(turnedKey);
  if (!turned) {
    const CachedTexture made = MapTurned(texture, rect, turn, {x0, y0, w, h});
    if (!made.texture) return false;
    turned_.Adopt(turnedKey, made);
    turned = turned_.Find(turnedKey);
    if (!turned) return false;
  }
  Used(turned_, turnedKey);
  // Copied as a picture of its pixels (y up, as own units are) at the place rounded to whole
  // pixels.
  const float x = static_cast<float>(std::lround(toPixel.tx) + x0);
  const float y = static_cast<float>(std::lround(toPixel.ty) + y0);
  const engine::Affine pixels{1, 0, 0, -1, 0, 0};
  Copy(turned, {x, -y - static_cast<float>(h), x + static_cast<float>(w), -y}, pixels, colour,
       {0, 0, 1, 1});
  return true;
}

CachedTexture Renderer::MapTurned(const CachedTexture& texture, const engine::Rect& rect,
                                  const engine::Affine& turn, const SDL_Rect& box) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, box.w, box.h);
  if (!target) return {};
  // Switching targets forgets the clip of the one drawn into (a back layer's box).
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return {};
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  std::vector<SDL_Vertex> vertices;
  for (engine::Vec2 uv : FillTriangles(engine::FillMethod::None, 1)) {
    const engine::Vec2 p = turn.Apply(RectPoint(rect, uv));
    vertices.push_back({{p.x - static_cast<float>(box.x), p.y - static_cast<float>(box.y)},
                        {255, 255, 255, 255},
                        {uv.x, uv.y}});
  }
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, 255);
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, texture.texture, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  return {target, box.w, box.h, false, {}};
}

}  // namespace upmerge::render
