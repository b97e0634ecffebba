#include "app/render/PngScreenshotter.h"

namespace upmerge::render {

SDL_Surface* PngScreenshotter::Frame(engine::World& world, std::string& error) {
  if (!font_) {
    font_ = Font::OpenDefault(error);
    if (!font_) return nullptr;
    offscreen_ = std::make_unique<OffscreenRenderer>(font_.get());
  }
  return offscreen_->Render(world, error);
}

bool PngScreenshotter::Write(engine::World& world, const std::string& path, std::string& error) {
  SDL_Surface* frame = Frame(world, error);
  return frame && WritePng(frame, path, error);
}

bool PngScreenshotter::Draw(engine::World& world, std::string& error) {
  return Frame(world, error) != nullptr;
}

}  // namespace upmerge::render
