#include "app/render/TextureCache.h"

#include <SDL.h>

namespace upmerge::render {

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
    if (SDL_Surface* surface = make()) {
      entry.texture = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
      SDL_FreeSurface(surface);
      if (entry.texture.texture) {
        SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.texture, SDL_ScaleModeLinear);
      }
    }
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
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
