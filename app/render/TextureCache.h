#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "app/render/Cover.h"
#include "app/render/IdleCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace upmerge::render {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully covered: it may be copied without blending
  SDL_Rect core{};      // a rectangle of its pixels that are all fully covered (Cover.h)
};

// Textures made on first use and kept while frames use them; an entry that no frame has used
// for `maxIdleFrames` frames is dropped.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, int maxIdleFrames);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under `key`; on a miss `make` draws a surface (null: nothing to show) that
  // becomes the texture, blended by alpha, in the pixel format of the software renderer's
  // surfaces, so that copies need no conversion.
  const CachedTexture& Get(const std::string& key, const std::function<SDL_Surface*()>& make);
  // The texture under `key` if it is made (counted as used), else null.
  const CachedTexture* Find(const std::string& key) { return entries_.Find(key); }
  bool Has(const std::string& key) const { return entries_.Has(key); }
  // Makes the texture under `key` ahead of its first use, kept until a frame uses it.
  void Keep(const std::string& key, const std::function<SDL_Surface*()>& make);
  // Keeps `made` (a texture filled by bands, TextureBands) under `key` until a frame uses it;
  // the cache owns it from then on.
  void Adopt(const std::string& key, const CachedTexture& made);
  // Keeps an entry as if a frame had used it (its texture is shown through a composed layer).
  void Touch(const std::string& key) { entries_.Touch(key); }
  // Ends a frame and drops the entries left idle too long.
  void EndFrame() { entries_.EndFrame(); }
  size_t Size() const { return entries_.Size(); }
  // How many textures the last ended frame had to make.
  size_t MadeLastFrame() const { return entries_.MadeLastFrame(); }

 private:
  std::function<CachedTexture()> Maker(const std::function<SDL_Surface*()>& make);

  SDL_Renderer* renderer_;
  IdleCache<CachedTexture> entries_;
};

// A texture filled band by band as its sprite is painted ahead (BandedPaint), in the cache's
// format: each band is converted and copied as it comes, so that no frame converts a whole
// large sprite at once.
class TextureBands {
 public:
  explicit TextureBands(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureBands();
  TextureBands(const TextureBands&) = delete;
  TextureBands& operator=(const TextureBands&) = delete;

  // Starts a texture of `width` x `height`, dropping one left half filled; it is made with its
  // first band, whose time it then counts in.
  void Start(int width, int height);
  // Fills its rows from `from` up to (not with) `to` from straight RGBA bytes, as
  // Painter::RowsToRgba gives them.
  void Rows(int from, int to, const uint8_t* rgba);
  // The texture with every band filled, handed over (a null texture: it could not be made).
  CachedTexture Take();
  // About how long making a texture of `width` x `height` may take, at the slowest pace seen (0
  // before the first): a large one comes as fresh memory, which takes milliseconds to fill.
  double MakingMs(int width, int height) const;

 private:
  void Drop();

  SDL_Renderer* renderer_;
  CachedTexture made_;
  OpaqueCore core_{0, 0};
  bool started_ = false;
  double msPerPixel_ = 0;      // the slowest a texture took to make
  std::vector<uint8_t> band_;  // a band in the texture's format
};

}  // namespace upmerge::render
