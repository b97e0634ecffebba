#include "app/render/SpriteKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/Lettering.h"

namespace upmerge::render::kit {
namespace {

// Blends a written text centred on `centre`.
void BlendText(Painter& p, const TextMask& text, Vec2 centre, const Paint& paint) {
  if (text.width <= 0) return;
  const int x = static_cast<int>(std::lround(centre.x - static_cast<float>(text.width) / 2));
  const int y = static_cast<int>(std::lround(centre.y - static_cast<float>(text.height) / 2));
  p.FillMask(text.coverage, text.width, x, y, paint);
}

}  // namespace

Rect Whole(const Painter& p) {
  return {0, 0, static_cast<float>(p.Width()), static_cast<float>(p.Height())};
}

Rect CentredSquare(const Painter& p, float pad) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float side = std::min(w, h) * (1 - 2 * pad);
  return {(w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2};
}

float Side(const Rect& r) {
  return std::min(r.Width(), r.Height());
}

Vec2 At(const Rect& box, float fx, float fy) {
  return {box.xMin + box.Width() * fx, box.yMin + box.Height() * fy};
}

void DropShadow(Painter& p, const Shape& shape, float offset, float blur, float alpha) {
  p.Fill(shapes::Offset(shape, 0, offset), shapes::WithAlpha(kInk, alpha), blur);
}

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
  const float lip = std::max(2.0f, h * 0.07f);
  const Shape whole = RoundRect(box.xMin, box.yMin, box.xMax, box.yMax, radius);
  const Shape face = RoundRect(box.xMin, box.yMin, box.xMax, box.yMax - lip, radius);
  p.Fill(whole, Darken(base, 0.28f));
  p.Fill(face, VerticalGradient(box.yMin, Lighten(base, 0.22f), box.yMax - lip, base));
  // A gloss band on the upper part of the face.
  const float inset = std::max(2.0f, std::min(box.Width(), h) * 0.06f);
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
  TextMask glyphs = lettering->Write(text, {size, true, 0, 0, engine::TextAlign::Center});
  if (glyphs.width <= 0) return;
  const float fit = box.Width() / (static_cast<float>(glyphs.width) * (1 + 2 * outlineFraction));
  if (fit < 1) {
    size = std::max(1, static_cast<int>(static_cast<float>(size) * fit));
    glyphs = lettering->Write(text, {size, true, 0, 0, engine::TextAlign::Center});
  }
  const int ring = std::max(1, static_cast<int>(static_cast<float>(size) * outlineFraction));
  const Vec2 centre = At(box, 0.5f, 0.5f);
  BlendText(p, lettering->Write(text, {size, true, ring, 0, engine::TextAlign::Center}), centre,
            shapes::Solid(outline));
  BlendText(p, glyphs, centre, fill);
}

}  // namespace upmerge::render::kit
