// The block faces: "block/<k>" shows the value 2^(k+1). Ten hand-picked hues, four tiers of
// ten with their own tone and ornament, then the forty repeat with a sheen band.
#include <array>
#include <cmath>

#include "app/render/BlockPalette.h"
#include "app/render/SpriteKit.h"
#include "app/render/SpriteTable.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Rect;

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

void BlockFace(Painter& p, int k) {
  const BlockLook look = BlockLookFor(k);
  const Rect box = kit::Whole(p);
  const float s = kit::Side(box);
  const float m = std::max(1.0f, s * 0.02f);
  const Rect body{box.xMin + m, box.yMin + m, box.xMax - m, box.yMax - m};
  const float radius = s * 0.17f;
  kit::BevelBody(p, body, radius, look.colour);
  const Rect face{body.xMin, body.yMin, body.xMax,
                  body.yMax - std::max(2.0f, body.Height() * 0.07f)};
  Ornament(p, face, radius, look.tier);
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
  t.numbered["block/"] = {[](Painter& p, Lettering*, int k) { BlockFace(p, k); }, -1};
}

}  // namespace upmerge::render
