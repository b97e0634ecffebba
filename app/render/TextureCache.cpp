/*
 * Turns painted surfaces, or bands of RGBA rows, into SDL textures of one pixel format and keeps
 * them by key in an idle cache that destroys what it drops. A surface passes from the caller's
 * function through Maker to MakeTexture. A banded texture goes through Start, then Rows for each
 * band, then Take, after which Adopt can put it in the cache. Both ways also work out which
 * rectangle is fully opaque.
 */
#include "app/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/render/Cover.h"

namespace upmerge::render {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Whether an opaque core is the whole picture: every pixel fully covered.
bool Whole(const SDL_Rect& core, int width, int height) {
  return core.x == 0 && core.y == 0 && core.w == width && core.h == height;
}

// How the cache's textures are drawn: blended by alpha, scaled smoothly.
void Settle(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

// The texture of a surface (which it frees), in the renderer's usual format.
CachedTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->format->format != kFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    SDL_FreeSurface(surface);
    if (!converted) return {};
    surface = converted;
  }
  // The size stays set even if SDL makes no texture, so only a null texture tells that there is
  // nothing to draw.
  CachedTexture made{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  made.core = OpaqueCoreOf(surface);
  made.opaque = Whole(made.core, made.width, made.height);
  SDL_FreeSurface(surface);
  if (made.texture) Settle(made.texture);
  return made;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, int maxIdleFrames)
    : renderer_(renderer), entries_(maxIdleFrames, [](CachedTexture& made) {
        if (made.texture) SDL_DestroyTexture(made.texture);
      }) {}

// The returned function holds `make` by reference and the cache by pointer, so it must run while
// the caller's `make` still exists.
std::function<CachedTexture()> TextureCache::Maker(const std::function<SDL_Surface*()>& make) {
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

void TextureCache::Adopt(const std::string& key, const CachedTexture& made) {
  entries_.Keep(key, [&] { return made; });
}

TextureBands::~TextureBands() {
  Drop();
}

// Leaves `started_` as it is: after a failed band it stays true, so later bands find no texture
// and return early instead of making a new one.
void TextureBands::Drop() {
  if (made_.texture) SDL_DestroyTexture(made_.texture);
  made_ = {};
}

void TextureBands::Start(int width, int height) {
  Drop();
  made_ = {nullptr, std::max(width, 1), std::max(height, 1)};  // as the painter's
  core_ = OpaqueCore(made_.width, made_.height);
  started_ = false;
}

void TextureBands::Rows(int from, int to, const uint8_t* rgba) {
  if (!started_) {
    started_ = true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    made_.texture =
        SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, made_.width, made_.height);
    if (made_.texture) Settle(made_.texture);
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    // Keeps the slowest pace across textures: 2 ms for 1000 x 500 pixels is 0.000004 ms a pixel,
    // so MakingMs then gives 4 ms for 1000 x 1000.
    msPerPixel_ =
        std::max(msPerPixel_, took.count() / (static_cast<double>(made_.width) * made_.height));
  }
  if (!made_.texture || to <= from) return;
  const int pitch = made_.width * 4;
  const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(to - from);
  // `rgba` begins at row `from`, not at the picture's top: with `from` 64, row 66 is read two
  // pitches in. The 3 is the alpha byte's place in a pixel.
  for (int y = from; y < to; ++y) core_.Row(y, rgba + static_cast<size_t>(y - from) * pitch, 3);
  band_.resize(bytes);
  const SDL_Rect rows{0, from, made_.width, to - from};
  if (SDL_ConvertPixels(made_.width, to - from, SDL_PIXELFORMAT_RGBA32, rgba, pitch, kFormat,
                        band_.data(), pitch) != 0 ||
      SDL_UpdateTexture(made_.texture, &rows, band_.data(), pitch) != 0) {
    Drop();  // nothing to draw rather than a texture with a band missing
  }
}

double TextureBands::MakingMs(int width, int height) const {
  return msPerPixel_ * static_cast<double>(width) * static_cast<double>(height);
}

// Clearing `made_` hands over ownership, so the destructor won't destroy the texture. It also
// clears the size, so Start must come before the next Rows.
CachedTexture TextureBands::Take() {
  CachedTexture made = made_;
  made.core = core_.Core();
  made.opaque = Whole(made.core, made.width, made.height);
  made_ = {};
  started_ = false;
  return made;
}

}  // namespace upmerge::render
