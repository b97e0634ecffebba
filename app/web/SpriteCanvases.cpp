#include "app/web/SpriteCanvases.h"

#include <vector>

#include "app/web/PageApi.h"

namespace upmerge::web {

SpriteCanvases::~SpriteCanvases() {
  for (const auto& [key, entry] : entries_) upmerge_sprite_delete(entry.id);
}

int SpriteCanvases::Get(const std::string& key, const std::function<render::Painter()>& paint) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const render::Painter painter = paint();
    const std::vector<uint8_t> rgba = painter.ToRgba();
    const int id = nextId_++;
    upmerge_sprite_create(id, painter.Width(), painter.Height(), rgba.data());
    it = entries_.emplace(key, Entry{id, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.id;
}

void SpriteCanvases::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames_) {
      upmerge_sprite_delete(it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace upmerge::web
