/*
 * Draws a world into an SDL surface in plain memory through SDL's software renderer, and writes
 * such a surface out as PNG. Both Render overloads clamp the size, have Resize keep or rebuild the
 * surface, SDL renderer and Renderer as one set, draw, and flush. The surface they return still
 * belongs to the object: the caller must not free it, and a call with another size destroys it.
 */
#include "app/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/ui/DrawList.h"

namespace upmerge::render {

OffscreenRenderer::~OffscreenRenderer() {
  Release();
}

// Nulls both pointers, so a second call does nothing, as when the destructor follows a failed
// Resize.
void OffscreenRenderer::Release() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  sdl_ = nullptr;
  surface_ = nullptr;
}

bool OffscreenRenderer::Resize(int width, int height, std::string& error) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  Release();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    // Reads SDL's message before Release, whose own SDL calls might replace it.
    error = std::string("cannot make an offscreen image: ") + SDL_GetError();
    Release();
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdl_, font_, path_);
  return true;
}

SDL_Surface* OffscreenRenderer::Render(const engine::World& world, const WindowView& window,
                                       std::string& error) {
  const int width = std::clamp(window.width, 1, 8192);
  const int height = std::clamp(window.height, 1, 8192);
  if (!Resize(width, height, error)) return nullptr;
  renderer_->DrawWindow(world, engine::ui::BuildDrawList(world), window);
  // SDL may queue drawing commands; without the flush the surface could still lack the last of
  // them.
  SDL_RenderFlush(sdl_);
  return surface_;
}

SDL_Surface* OffscreenRenderer::Render(const engine::World& world, std::string& error) {
  const int width = std::clamp(static_cast<int>(std::lround(world.Screen().width)), 1, 8192);
  const int height = std::clamp(static_cast<int>(std::lround(world.Screen().height)), 1, 8192);
  if (!Resize(width, height, error)) return nullptr;
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  renderer_->Draw(world, {0, 0, width, height});
  SDL_RenderFlush(sdl_);
  return surface_;
}

// The file is closed here, not by the PNG writer, whose close goes unchecked: the last bytes
// reach the file only there, and a full disk (or /dev/full) says so only there.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  // The 0 leaves the file open for the close below, which runs after a failed write too.
  const bool written = file && IMG_SavePNG_RW(surface, file, 0) == 0;
  const bool closed = file && SDL_RWclose(file) == 0;
  if (written && closed) return true;
  error = "cannot write " + path + ": " + SDL_GetError();
  return false;
}

}  // namespace upmerge::render
