#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "app/render/Painter.h"

namespace upmerge::web {

// The painted sprites as offscreen canvases of the page, made on first use and kept while frames
// use them; one that no frame has used for `maxIdleFrames` frames is dropped.
class SpriteCanvases {
 public:
  explicit SpriteCanvases(int maxIdleFrames) : maxIdleFrames_(maxIdleFrames) {}
  ~SpriteCanvases();
  SpriteCanvases(const SpriteCanvases&) = delete;
  SpriteCanvases& operator=(const SpriteCanvases&) = delete;

  // The canvas id under `key`; on a miss `paint` paints it, once.
  int Get(const std::string& key, const std::function<render::Painter()>& paint);
  // Ends a frame and drops the canvases left idle too long.
  void EndFrame();

 private:
  struct Entry {
    int id = 0;
    int64_t lastUsed = 0;
  };
  int maxIdleFrames_;
  int nextId_ = 1;
  int64_t frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace upmerge::web
