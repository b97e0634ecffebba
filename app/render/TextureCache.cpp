#include "app/render/TextureCache.h"

#include <SDL.h>

#include <cstdint>

namespace upmerge::render {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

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
    : renderer_(renderer), maxIdleFrames_(maxIdleFrames) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
}

const CachedTexture& TextureCache::Get(const std::string& key,
                                       const std::function<SDL_Surface*()>& make) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (SDL_Surface* surface = make()) entry.texture = MakeTexture(renderer_, surface);
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextureCache::Touch(const std::string& key) {
  if (auto it = entries_.find(key); it != entries_.end()) it->second.lastUsed = frame_;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames_) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace upmerge::render
