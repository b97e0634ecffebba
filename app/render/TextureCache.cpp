/*
 * Turns surfaces drawn by the callers into textures and hands them to the idle cache, which owns
 * them from then on. A miss runs the caller's drawing function, converts the surface if needed,
 * uploads it and frees it; dropping an entry destroys its texture.
 */
#include "app/render/TextureCache.h"

#include <SDL.h>

#include <cstdint>

namespace upmerge::render {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Expects 32-bit ARGB pixels, so MakeTexture converts first. A surface that needs locking counts
// as not opaque, which merely costs blending.
bool Opaque(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & 0xff000000u) != 0xff000000u) return false;
    }
  }
  return true;
}

// The texture of a surface (which it frees), in the renderer's usual format.
CachedTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->format->format != kFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    SDL_FreeSurface(surface);
    if (!converted) return {};
    surface = converted;
  }
  // Size and opacity are read here because the surface is freed next; they stay set even when the
  // texture is null.
  CachedTexture made{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h,
                     Opaque(surface)};
  SDL_FreeSurface(surface);
  if (made.texture) {
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
  }
  return made;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, int maxIdleFrames)
    : renderer_(renderer), entries_(maxIdleFrames, [](CachedTexture& made) {
        if (made.texture) SDL_DestroyTexture(made.texture);
      }) {}

std::function<CachedTexture()> TextureCache::Maker(const std::function<SDL_Surface*()>& make) {
  // Captures `make` by reference, so the returned function must not outlive the caller's `make`.
  return [this, &make]() -> CachedTexture {
    SDL_Surface* surface = make();
    return surface ? MakeTexture(renderer_, surface) : CachedTexture{};
  };
}

const CachedTexture& TextureCache::Get(const std::string& key,
                                       const std::function<SDL_Surface*()>& make) {
  return entries_.Get(key, Maker(make));
}

void TextureCache::Keep(const std::string& key, const std::function<SDL_Surface*()>& make) {
  entries_.Keep(key, Maker(make));
}

}  // namespace upmerge::render
