#pragma once

#include <string>

#include "app/render/Painter.h"

struct SDL_Surface;

namespace upmerge::render {

class Font;

// Paints the named sprite at width x height pixels; a name the painters do not know gets a plain
// rounded panel. `font` writes the sprites that carry writing (combo digits and caption, the
// multiplier labels); without one they are painted without their writing.
Painter PaintSprite(const std::string& name, int width, int height, Font* font);
// The same, as a new RGBA surface (null only when out of memory).
SDL_Surface* DrawSprite(const std::string& name, int width, int height, Font* font);
// Whether the painters know the name (otherwise it is drawn as the plain panel).
bool IsKnownSprite(const std::string& name);

}  // namespace upmerge::render
