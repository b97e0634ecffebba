#pragma once

#include <string>

#include "app/render/Painter.h"

struct SDL_Surface;

// The painted sprites on SDL: the painter's pixels as a surface, ready to become a texture.
namespace upmerge::render {

class Lettering;

// A new 32-bit RGBA surface with the painter's pixels (straight alpha); null when out of memory.
SDL_Surface* ToSurface(const Painter& painter);
// PaintSprite as a new surface (null only when out of memory).
SDL_Surface* DrawSprite(const std::string& name, int width, int height, Lettering* lettering,
                        const Look& look = {});

}  // namespace upmerge::render
