#pragma once

#include <memory>
#include <string>

#include "app/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace upmerge::render {

// Renders a world's frame into memory with SDL's software renderer: no display needed. The
// surface and the texture caches are kept for the next frame of the same size.
class OffscreenRenderer {
 public:
  // `font` may be null (texts are then not drawn); it must outlive this renderer.
  explicit OffscreenRenderer(Font* font, Renderer::Path path = Renderer::Path::Fast)
      : font_(font), path_(path) {}
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws the frame of a window, the letterbox around the world's view; the surface stays valid
  // until the next call. Null with `error` set when the surface cannot be made.
  SDL_Surface* Render(const engine::World& world, const WindowView& window, std::string& error);
  // The world's screen alone, over black.
  SDL_Surface* Render(const engine::World& world, std::string& error);
  // The renderer of the current size; null before the first frame.
  Renderer* renderer() { return renderer_.get(); }

 private:
  bool Resize(int width, int height, std::string& error);
  void Release();

  Font* font_;
  Renderer::Path path_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Writes a surface as a PNG file; false with `error` set on failure.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace upmerge::render
