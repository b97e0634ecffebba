#pragma once

#include <string>

#include "app/render/Painter.h"
#include "app/render/Shapes.h"

// The building blocks that the procedural sprites share: the theme's colours, boxes, shadows,
// bevelled bodies and written labels.
namespace upmerge::render {

class Lettering;

namespace kit {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Theme colours.
inline const Color kInk = engine::Rgba(58, 52, 92);  // dark outlines and shadows' hue
inline const Color kPanelWhite = engine::Rgba(255, 255, 255);
inline const Color kGold = engine::Rgba(255, 200, 61);
inline const Color kGoldDark = engine::Rgba(196, 124, 24);

// The colours of the interface's surfaces in a theme: Day's light panels on a pastel sky, or
// Night's dark ones on a night sky.
struct Surfaces {
  Color skyTop, skyBottom;
  float skyBlobAlpha;
  Color panelTop, panelBottom, panelBorder;
  Color plainTop, plainBottom, plainBorder;  // the plain panel of unknown names
  Color insetEdge, insetFace;
  Color board, boardRim;
  float laneAlpha;  // how strongly the roads' lanes show
  Color switchOff;
  Color knobTop, knobBottom;
  Color progressBack;
};
const Surfaces& SurfacesOf(const Painter& p);

// The whole painter as a rectangle, and the centred square inside it shrunk by `pad` (a
// fraction of its side).
Rect Whole(const Painter& p);
Rect CentredSquare(const Painter& p, float pad = 0.06f);
float Side(const Rect& r);
// A point given as fractions of a box.
Vec2 At(const Rect& box, float fx, float fy);

// A soft shadow of `shape`, `offset` pixels below it.
void DropShadow(Painter& p, const Shape& shape, float offset, float blur, float alpha);
// `shape` filled with `body` inside an outline of `width` pixels.
void Outlined(Painter& p, const Shape& shape, const Paint& body, Color outline, float width);
// A white glyph with a soft shadow, to be tinted by the image colour.
void WhiteGlyph(Painter& p, const Shape& shape, float side);
// A rounded body in `base` colour with a darker lip below, a lighter top and a gloss band: the
// look of buttons and blocks.
void BevelBody(Painter& p, const Rect& box, float radius, Color base);
// Writes `text` as large as fits in `box`, filled with `fill` and outlined. Does nothing
// without lettering.
void PaintLabel(Painter& p, Lettering* lettering, const std::string& text, const Rect& box,
                const Paint& fill, Color outline, float outlineFraction);

}  // namespace kit
}  // namespace upmerge::render
