/*
 * Copies a painter's pixels into a new SDL surface, either from a finished painter or from a
 * sprite painted by name; the caller owns the surface and frees it with SDL_FreeSurface.
 */
#include "app/render/SpriteSurface.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "app/render/Sprites.h"

namespace upmerge::render {

SDL_Surface* ToSurface(const Painter& painter) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, painter.Width(), painter.Height(), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const std::vector<uint8_t> rgba = painter.ToRgba();
  const size_t rowBytes = static_cast<size_t>(painter.Width()) * 4;
  for (int y = 0; y < painter.Height(); ++y) {
    // Copied row by row because SDL may pad its rows: `pitch` can exceed width * 4, while the
    // painter's rows are tightly packed.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
  }
  return surface;
}

SDL_Surface* DrawSprite(const std::string& name, int width, int height, Lettering* lettering,
                        const Look& look) {
  return ToSurface(PaintSprite(name, width, height, lettering, look));
}

}  // namespace upmerge::render
