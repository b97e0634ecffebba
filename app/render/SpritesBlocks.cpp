// The block faces: "block/<k>" shows the value 2^(k+1). Ten hand-picked hues, four tiers of
// ten with their own tone and ornament, then the forty repeat with a sheen band.
#include <array>
#include <cmath>

#include "app/render/BlockPalette.h"
#include "app/render/SpriteKit.h"
#include "app/render/SpriteTable.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Rect;
using kit::Vec2;

void Ornament(Painter& p, const Rect& face, float radius, int tier) {
  const float s = kit::Side(face);
  switch (tier) {
    case 1: {  // a fine inner ring
      const float in = s * 0.1f;
      const Rect r{face.xMin + in, face.yMin + in, face.xMax - in, face.yMax - in};
      const float w = std::max(1.0f, s * 0.025f);
      p.Fill(Subtract(RoundRect(r.xMin, r.yMin, r.xMax, r.yMax, radius * 0.7f),
                      RoundRect(r.xMin + w, r.yMin + w, r.xMax - w, r.yMax - w, radius * 0.7f - w)),
             WithAlpha(kit::kPanelWhite, 0.45f));
      break;
    }
    case 2:  // sparkles in two corners
      p.Fill(Star(kit::At(face, 0.2f, 0.2f), s * 0.09f, s * 0.025f, 4),
             WithAlpha(kit::kPanelWhite, 0.85f));
      p.Fill(Star(kit::At(face, 0.82f, 0.8f), s * 0.06f, s * 0.018f, 4),
             WithAlpha(kit::kPanelWhite, 0.7f));
      break;
    case 3: {  // a golden rim
      const float w = std::max(1.5f, s * 0.045f);
      p.Fill(Subtract(
                 RoundRect(face.xMin, face.yMin, face.xMax, face.yMax, radius),
                 RoundRect(face.xMin + w, face.yMin + w, face.xMax - w, face.yMax - w, radius - w)),
             VerticalGradient(face.yMin, engine::Rgba(255, 240, 160), face.yMax, kit::kGold));
      break;
    }
    default:
      break;
  }
}

// The shape of mark `mark` (0..5) centred on `c`, `r` its outer radius.
Shape MarkShape(int mark, Vec2 c, float r) {
  switch (mark) {
    case 0:
      return Circle(c, r * 0.85f);
    case 1:
      return Polygon(
          {{c.x, c.y - r}, {c.x + r * 0.95f, c.y + r * 0.7f}, {c.x - r * 0.95f, c.y + r * 0.7f}});
    case 2:
      return RoundRect(c.x - r * 0.78f, c.y - r * 0.78f, c.x + r * 0.78f, c.y + r * 0.78f,
                       r * 0.12f);
    case 3:
      return Polygon({{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}});
    case 4:
      return Star(c, r * 1.05f, r * 0.45f, 5);
    default:
      return Union(RoundRect(c.x - r, c.y - r * 0.32f, c.x + r, c.y + r * 0.32f, r * 0.1f),
                   RoundRect(c.x - r * 0.32f, c.y - r, c.x + r * 0.32f, c.y + r, r * 0.1f));
  }
}

// The face's shape mark in its lower left corner: dark on a light face, light on a dark one.
void Mark(Painter& p, const Rect& face, const BlockLook& look) {
  if (look.mark < 0) return;
  const engine::Color c = look.colour;
  const bool light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.55f;
  const float r = kit::Side(face) * 0.085f;
  const Shape mark = MarkShape(look.mark, kit::At(face, 0.2f, 0.8f), r);
  p.Fill(Grow(mark, std::max(1.0f, r * 0.18f)),
         WithAlpha(light ? kit::kPanelWhite : kit::kInk, 0.35f));
  p.Fill(mark, light ? WithAlpha(kit::kInk, 0.8f) : WithAlpha(kit::kPanelWhite, 0.9f));
}

void BlockFace(Painter& p, int k, bool safe) {
  const BlockLook look = BlockLookFor(k, safe);
  const Rect box = kit::Whole(p);
  const float s = kit::Side(box);
  const float m = std::max(1.0f, s * 0.02f);
  const Rect body{box.xMin + m, box.yMin + m, box.xMax - m, box.yMax - m};
  const float radius = s * 0.17f;
  kit::BevelBody(p, body, radius, look.colour);
  const Rect face{body.xMin, body.yMin, body.xMax,
                  body.yMax - std::max(2.0f, body.Height() * 0.07f)};
  Ornament(p, face, radius, look.tier);
  Mark(p, face, look);
  if (look.cycle > 0) {  // beyond the forty: a diagonal sheen
    const float w = face.Width();
    p.Fill(Intersect(RoundRect(face.xMin, face.yMin, face.xMax, face.yMax, radius),
                     Polygon({{face.xMin + w * 0.55f, face.yMin},
                              {face.xMin + w * 0.8f, face.yMin},
                              {face.xMin + w * 0.3f, face.yMax},
                              {face.xMin + w * 0.05f, face.yMax}})),
           WithAlpha(kit::kPanelWhite, 0.22f));
  }
}

}  // namespace

void AddBlockSprites(SpriteTable& t) {
  t.numbered["block/"] = {
      [](Painter& p, Lettering*, int k) { BlockFace(p, k, p.look().safeBlocks); }, -1};
  // The wordmark's tiles keep the game's own colours, whatever the blocks show.
  t.numbered["wordmark/"] = {[](Painter& p, Lettering*, int k) { BlockFace(p, k, false); },
                             sprites::kWordmarkTiles};
}

}  // namespace upmerge::render
