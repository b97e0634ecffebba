#pragma once

#include <functional>
#include <string>

#include "app/render/IdleCache.h"
#include "app/render/Painter.h"

namespace upmerge::web {

// The painted sprites as offscreen canvases of the page, made on first use and kept while frames
// use them; one that no frame has used for `maxIdleFrames` frames is dropped.
class SpriteCanvases {
 public:
  explicit SpriteCanvases(int maxIdleFrames);
  SpriteCanvases(const SpriteCanvases&) = delete;
  SpriteCanvases& operator=(const SpriteCanvases&) = delete;

  // The canvas id under `key`; on a miss `paint` paints it, once.
  int Get(const std::string& key, const std::function<render::Painter()>& paint);
  bool Has(const std::string& key) const { return canvases_.Has(key); }
  // A new canvas id, for a canvas written in bands (upmerge_sprite_rows) before Adopt.
  int NewId() { return nextId_++; }
  // Keeps the canvas `id`, written whole, under `key` until a frame uses it.
  void Adopt(const std::string& key, int id);
  // Paints the canvas under `key` ahead of its first use, kept until a frame uses it.
  void Keep(const std::string& key, const std::function<render::Painter()>& paint);
  // Ends a frame and drops the canvases left idle too long.
  void EndFrame() { canvases_.EndFrame(); }

 private:
  std::function<int()> Maker(const std::function<render::Painter()>& paint);

  int nextId_ = 1;
  render::IdleCache<int> canvases_;
};

}  // namespace upmerge::web
