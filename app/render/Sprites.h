#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/render/Painter.h"

namespace upmerge::render {

class Lettering;

// Paints the named sprite at width x height pixels; a name the painters do not know gets a plain
// rounded panel. `lettering` writes the sprites that carry writing (combo digits and caption, the
// multiplier labels); without it they are painted without their writing. `look`: the comfort look.
Painter PaintSprite(const std::string& name, int width, int height, Lettering* lettering,
                    const Look& look = {});
// Paints the named sprite on `painter`, at its size and in its look, within the rows it allows.
void PaintSpriteOn(Painter& painter, const std::string& name, Lettering* lettering);
// The colour, under the image colour `tint`, of a sprite that is one colour all over (the dim
// behind dialogs); nothing for the others. Drawn as a filled rectangle, it needs no painting
// and costs a software renderer the least of any picture.
std::optional<engine::Color> PlainColour(const std::string& name, engine::Color tint);
// A turned picture of a sprite that is painted turned ahead (the rays): drawn unturned from the
// painting nearest its turning, through `toPixel`, which keeps its middle and size.
struct TurnedAhead {
  std::string sprite;
  engine::Affine toPixel;
};
// That painting for `sprite` drawn on `rect` through the turned map `toPixel`, if it has one.
std::optional<TurnedAhead> TurnedPainting(const std::string& sprite, const engine::Rect& rect,
                                          const engine::Affine& toPixel);
// Whether pictures of `sprite` turn in every frame they are shown (the rays): never still, they
// are painted turned ahead and kept out of a composed layer.
bool TurnsAlways(const std::string& sprite);
// The names of all those paintings of `sprite` (none for most sprites).
std::vector<std::string> TurnedPaintings(const std::string& sprite);
// Whether the painters know the name (otherwise it is drawn as the plain panel).
bool IsKnownSprite(const std::string& name);

}  // namespace upmerge::render
