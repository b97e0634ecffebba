#include "app/render/PngScreenshotter.h"

#include <SDL.h>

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
  SDL_Surface* frame = Frame(world, error);
  if (!frame) return false;
  // Drawn frames are a window's: the loading screen paints the next screens' sprites meanwhile.
  ahead_.Frame(world, {0, 0, frame->w, frame->h},
               [this](const SpriteRequest& r) { offscreen_->renderer()->Prepaint(r); });
  return true;
}

}  // namespace upmerge::render
