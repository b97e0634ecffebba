#include "app/render/PngScreenshotter.h"

namespace upmerge::render {

bool PngScreenshotter::Write(engine::World& world, const std::string& path, std::string& error) {
  if (!font_) {
    font_ = Font::OpenDefault(error);
    if (!font_) return false;
    offscreen_ = std::make_unique<OffscreenRenderer>(font_.get());
  }
  SDL_Surface* frame = offscreen_->Render(world, error);
  return frame && WritePng(frame, path, error);
}

}  // namespace upmerge::render
