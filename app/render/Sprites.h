#pragma once

#include <string>

#include "app/render/Painter.h"

namespace upmerge::render {

class Lettering;

// Paints the named sprite at width x height pixels; a name the painters do not know gets a plain
// rounded panel. `lettering` writes the sprites that carry writing (combo digits and caption, the
// multiplier labels); without it they are painted without their writing. `look`: the comfort look.
Painter PaintSprite(const std::string& name, int width, int height, Lettering* lettering,
                    const Look& look = {});
// Whether the painters know the name (otherwise it is drawn as the plain panel).
bool IsKnownSprite(const std::string& name);

}  // namespace upmerge::render
