#include "app/render/AppIcon.h"

#include <algorithm>

#include "app/render/BlockPalette.h"
#include "app/render/SpriteKit.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Rect;

// A block of look `k` filling `box`, with its shadow.
void Block(Painter& p, const Rect& box, int k) {
  const float s = kit::Side(box);
  const float radius = s * 0.2f;
  kit::DropShadow(p, RoundRect(box.xMin, box.yMin, box.xMax, box.yMax, radius), s * 0.05f,
                  std::max(1.0f, s * 0.08f), 0.3f);
  kit::BevelBody(p, box, radius, BlockLookFor(k).colour);
}

// A square of side `s` centred on (cx, cy).
Rect Square(float cx, float cy, float s) {
  return {cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2};
}

}  // namespace

Painter PaintAppIcon(int size) {
  Painter p(size, size);
  const float s = static_cast<float>(p.Width());
  // The tile: the game's sky, deeper so that it stands out among other icons.
  const float m = s * 0.04f;
  const Shape tile = RoundRect(m, m, s - m, s - m, s * 0.22f);
  kit::DropShadow(p, tile, std::max(0.5f, s * 0.012f), std::max(1.0f, s * 0.02f), 0.35f);
  p.Fill(tile,
         VerticalGradient(m, engine::Rgba(112, 140, 250), s - m, engine::Rgba(238, 132, 206)));
  p.Fill(Circle({s * 0.28f, s * 0.24f}, s * 0.22f), WithAlpha(kit::kPanelWhite, 0.16f), s * 0.16f);

  // Three roads, blocks resting at the top of the outer ones.
  const float lane = s * 0.25f, gap = s * 0.04f, top = s * 0.14f, bottom = s * 0.86f;
  const float block = lane * 0.9f;
  for (int i = -1; i <= 1; ++i) {
    const float cx = s / 2 + static_cast<float>(i) * (lane + gap);
    p.Fill(RoundRect(cx - lane / 2, top, cx + lane / 2, bottom, lane * 0.22f),
           WithAlpha(kit::kPanelWhite, i == 0 ? 0.34f : 0.2f));
  }
  const float step = lane + gap;
  Block(p, Square(s / 2 - step, top + block * 0.58f, block), 0);
  Block(p, Square(s / 2 - step, top + block * 1.68f, block), 3);
  Block(p, Square(s / 2 + step, top + block * 0.58f, block), 2);

  // In the middle road the twin waiting at the top, the block flying up to it with its trail,
  // a spark between.
  Block(p, Square(s / 2, top + block * 0.58f, block), 1);
  const float flyY = bottom - block * 0.62f;
  p.Fill(Capsule({s / 2, flyY}, {s / 2, flyY - block * 1.25f}, block * 0.16f),
         VerticalGradient(flyY - block * 1.25f, WithAlpha(kit::kPanelWhite, 0), flyY,
                          WithAlpha(kit::kPanelWhite, 0.75f)));
  Block(p, Square(s / 2, flyY, block), 1);
  p.Fill(Star({s / 2 + block * 0.62f, top + block * 1.2f}, block * 0.3f, block * 0.08f, 4),
         kit::kPanelWhite);
  return p;
}

}  // namespace upmerge::render
