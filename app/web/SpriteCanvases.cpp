/*
 * Turns painted sprites into page canvases: the pixels go to the page under a fresh id, and the
 * idle cache holds only that id, with a deleter for the page's canvas.
 */
#include "app/web/SpriteCanvases.h"

#include <vector>

#include "app/web/PageApi.h"

namespace upmerge::web {

SpriteCanvases::SpriteCanvases(int maxIdleFrames)
    : canvases_(maxIdleFrames, [](int& id) { upmerge_sprite_delete(id); }) {}

// The maker holds `paint` by reference, so it must not outlive the call that passed it.
std::function<int()> SpriteCanvases::Maker(const std::function<render::Painter()>& paint) {
  return [this, &paint] {
    const render::Painter painter = paint();
    const std::vector<uint8_t> rgba = painter.ToRgba();
    const int id = NewId();
    upmerge_sprite_rows(id, painter.Width(), painter.Height(), 0, painter.Height(), rgba.data());
    return id;
  };
}

int SpriteCanvases::Get(const std::string& key, const std::function<render::Painter()>& paint) {
  return canvases_.Get(key, Maker(paint));
}

void SpriteCanvases::Adopt(const std::string& key, int id) {
  canvases_.Keep(key, [id] { return id; });
}

void SpriteCanvases::Keep(const std::string& key, const std::function<render::Painter()>& paint) {
  canvases_.Keep(key, Maker(paint));
}

}  // namespace upmerge::web
