/*
 * Drawing helpers shared by the sprite painters: boxes and shapes become fills on a Painter, each
 * laid over the ones before. Order therefore matters: shadows and outlines go down first, bodies
 * next, gloss last. Sizes are derived from the box or side passed in, often with a floor of a
 * pixel or two so that details survive in small pictures.
 */
#include "app/render/SpriteKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/Lettering.h"

namespace upmerge::render::kit {
namespace {

// Blends a written text centred on `centre`.
void BlendText(Painter& p, const TextMask& text, Vec2 centre, const Paint& paint) {
  // A text without width leaves the picture untouched.
  if (text.width <= 0) return;
  const int x = static_cast<int>(std::lround(centre.x - static_cast<float>(text.width) / 2));
  const int y = static_cast<int>(std::lround(centre.y - static_cast<float>(text.height) / 2));
  p.FillMask(text.coverage, text.width, x, y, paint);
}

// The values are matched to the fields of Surfaces by position alone, so a field added or moved
// there must be added or moved in both tables; two swapped colours would still compile.
const Surfaces kDay{engine::Rgba(161, 196, 253),
                    engine::Rgba(251, 194, 235),
                    0.16f,
                    kPanelWhite,
                    engine::Rgba(244, 246, 255),
                    engine::Rgba(226, 230, 246),
                    engine::Rgba(250, 251, 255),
                    engine::Rgba(236, 239, 250),
                    engine::Rgba(214, 220, 240),
                    engine::Rgba(214, 220, 240),
                    engine::Rgba(236, 239, 250),
                    Color{0.29f, 0.31f, 0.58f, 0.24f},
                    engine::Rgba(255, 255, 255, 0.55f),
                    1.0f,
                    engine::Rgba(176, 182, 200),
                    kPanelWhite,
                    engine::Rgba(232, 235, 245),
                    Color{0.2f, 0.17f, 0.4f, 0.3f}};

const Surfaces kNight{engine::Rgba(22, 26, 50),
                      engine::Rgba(46, 30, 64),
                      0.05f,
                      engine::Rgba(50, 48, 80),
                      engine::Rgba(40, 38, 66),
                      engine::Rgba(72, 68, 110),
                      engine::Rgba(48, 46, 76),
                      engine::Rgba(40, 38, 64),
                      engine::Rgba(66, 62, 100),
                      engine::Rgba(22, 21, 38),
                      engine::Rgba(30, 29, 50),
                      Color{0.02f, 0.02f, 0.08f, 0.45f},
                      engine::Rgba(150, 150, 210, 0.35f),
                      0.45f,
                      engine::Rgba(88, 92, 120),
                      engine::Rgba(220, 222, 236),
                      engine::Rgba(180, 184, 204),
                      Color{0.0f, 0.0f, 0.05f, 0.45f}};

}  // namespace

// Returns a reference to one of two constants, so callers may keep it; it follows the painter's
// look at the time of the call.
const Surfaces& SurfacesOf(const Painter& p) {
  return p.look().night ? kNight : kDay;
}

Rect Whole(const Painter& p) {
  return {0, 0, static_cast<float>(p.Width()), static_cast<float>(p.Height())};
}

// `pad` is taken off at both ends of the shorter side: 200 x 100 with 0.06 gives a side of 88,
// from (56, 6) to (144, 94).
Rect CentredSquare(const Painter& p, float pad) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float side = std::min(w, h) * (1 - 2 * pad);
  return {(w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2};
}

float Side(const Rect& r) {
  return std::min(r.Width(), r.Height());
}

// The fractions are not clamped, so values outside 0..1 give points beyond the box; 0, 0 is the
// upper left corner.
Vec2 At(const Rect& box, float fx, float fy) {
  return {box.xMin + box.Width() * fx, box.yMin + box.Height() * fy};
}

// Call it before filling the shape itself, or the shadow lands on top.
void DropShadow(Painter& p, const Shape& shape, float offset, float blur, float alpha) {
  p.Fill(shapes::Offset(shape, 0, offset), shapes::WithAlpha(kInk, alpha), blur);
}

// The outline is the whole grown shape, not a ring: the body must come second to cover its middle,
// and a translucent body lets it show through.
void Outlined(Painter& p, const Shape& shape, const Paint& body, Color outline, float width) {
  p.Fill(shapes::Grow(shape, width), outline);
  p.Fill(shape, body);
}

void WhiteGlyph(Painter& p, const Shape& shape, float side) {
  DropShadow(p, shape, side * 0.035f, std::max(1.0f, side * 0.04f), 0.35f);
  p.Fill(shape, kPanelWhite);
}

void BevelBody(Painter& p, const Rect& box, float radius, Color base) {
  using namespace shapes;
  const float h = box.Height();
  // A body 100 high gets a lip of 7 pixels. BlockFace repeats this formula to place its ornaments
  // on the face, so the two must change together.
  const float lip = std::max(2.0f, h * 0.07f);
  const Shape whole = RoundRect(box.xMin, box.yMin, box.xMax, box.yMax, radius);
  const Shape face = RoundRect(box.xMin, box.yMin, box.xMax, box.yMax - lip, radius);
  p.Fill(whole, Darken(base, 0.28f));
  p.Fill(face, VerticalGradient(box.yMin, Lighten(base, 0.22f), box.yMax - lip, base));
  // A gloss band on the upper part of the face.
  const float inset = std::max(2.0f, std::min(box.Width(), h) * 0.06f);
  // The band has square corners; intersecting it with the shrunken face gives the gloss its
  // rounded top and a straight lower edge.
  const Shape band = RoundRect(box.xMin, box.yMin, box.xMax, box.yMin + (h - lip) * 0.45f, 0);
  const Shape gloss = Intersect(Grow(face, -inset), band);
  p.Fill(gloss, VerticalGradient(box.yMin, WithAlpha(kPanelWhite, 0.42f),
                                 box.yMin + (h - lip) * 0.45f, WithAlpha(kPanelWhite, 0.06f)));
}

void PaintLabel(Painter& p, Lettering* lettering, const std::string& text, const Rect& box,
                const Paint& fill, Color outline, float outlineFraction) {
  if (!lettering || text.empty() || box.Height() < 2) return;
  // The glyphs of the font fill about 0.8 of the pixel size; start there and shrink to fit.
  int size = static_cast<int>(box.Height() * 1.15f);
  // Measured without the outline, whose two sides the next step adds as a fraction of the width.
  // In a box 60 wide and 40 high, size 46 with a text 100 wide and a fraction of 0.1 gives 60 /
  // 120 = 0.5, so size 23.
  const int width = lettering->Width(text, {size, true, 0, 0, engine::TextAlign::Center});
  if (width <= 0) return;
  const float fit = box.Width() / (static_cast<float>(width) * (1 + 2 * outlineFraction));
  if (fit < 1) size = std::max(1, static_cast<int>(static_cast<float>(size) * fit));
  const TextMask glyphs = lettering->Write(text, {size, true, 0, 0, engine::TextAlign::Center});
  const int ring = std::max(1, static_cast<int>(static_cast<float>(size) * outlineFraction));
  const Vec2 centre = At(box, 0.5f, 0.5f);
  // The ringed text goes first and the plain glyphs over it, both about the same centre.
  BlendText(p, lettering->Write(text, {size, true, ring, 0, engine::TextAlign::Center}), centre,
            shapes::Solid(outline));
  BlendText(p, glyphs, centre, fill);
}

}  // namespace upmerge::render::kit
