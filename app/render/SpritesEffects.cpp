// Effect frames (hammer hit, star sparkle) and the combo banner's digits and caption.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/render/SpriteKit.h"
#include "app/render/SpriteTable.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;

// How far through a sequence of `frames` frame `i` is, 0 to 1.
float Progress(int i, int frames) {
  return frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 1.0f;
}

// An impact: a flash, a widening ring and sparks flying out, fading as they go.
void HammerHit(Painter& p, int i) {
  const kit::Rect sq = kit::CentredSquare(p, 0.02f);
  const float s = kit::Side(sq), t = Progress(i, sprites::kHammerHitFrames);
  const Vec2 c = kit::At(sq, 0.5f, 0.5f);
  const float fade = 1 - t * 0.85f;
  if (t < 0.5f) {
    p.Fill(Circle(c, s * (0.12f + 0.2f * t)), engine::Color{1, 0.97f, 0.8f, (1 - 2 * t) * 0.9f},
           s * 0.08f);
  }
  p.Fill(Ring(c, s * (0.14f + 0.32f * t), std::max(1.5f, s * 0.07f * (1 - t))),
         engine::Color{1, 0.86f, 0.35f, fade});
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * kPi / 4 + kPi / 8;
    const float r0 = s * (0.16f + 0.3f * t), r1 = r0 + s * 0.12f * (1 - t * 0.5f);
    const Vec2 dir{std::cos(a), std::sin(a)};
    p.Fill(Capsule({c.x + dir.x * r0, c.y + dir.y * r0}, {c.x + dir.x * r1, c.y + dir.y * r1},
                   std::max(1.0f, s * 0.025f)),
           WithAlpha(kit::kPanelWhite, fade));
  }
}

// A four-point sparkle that swells, turns and shrinks, with two small companions.
void StarSparkle(Painter& p, int i) {
  const kit::Rect sq = kit::CentredSquare(p, 0.02f);
  const float s = kit::Side(sq), t = Progress(i, sprites::kStarFrames);
  const float size = std::sin(kPi * (0.15f + 0.7f * t));
  const Vec2 c = kit::At(sq, 0.5f, 0.5f);
  p.Fill(Circle(c, s * 0.3f * size), engine::Color{1, 0.93f, 0.55f, 0.35f * size}, s * 0.15f);
  p.Fill(Star(c, s * 0.46f * size, s * 0.09f * size, 4, t * kPi / 4),
         RadialGradient(c, s * 0.46f * size, kit::kPanelWhite, kit::kGold));
  const float small = std::sin(kPi * t);
  p.Fill(Star(kit::At(sq, 0.2f, 0.25f), s * 0.1f * small, s * 0.025f * small, 4),
         WithAlpha(kit::kPanelWhite, small));
  p.Fill(Star(kit::At(sq, 0.8f, 0.75f), s * 0.08f * small, s * 0.02f * small, 4),
         WithAlpha(kit::kPanelWhite, small));
}

// Banner lettering: warm gradient fill inside a thick plum outline.
void BannerText(Painter& p, Lettering* lettering, const std::string& text) {
  const kit::Rect all = kit::Whole(p);
  kit::PaintLabel(p, lettering, text, all,
                  VerticalGradient(all.yMin + all.Height() * 0.2f, engine::Rgba(255, 246, 150),
                                   all.yMax - all.Height() * 0.2f, engine::Rgba(255, 140, 40)),
                  engine::Rgba(120, 40, 110), 0.1f);
}

}  // namespace

void AddEffectSprites(SpriteTable& t) {
  t.numbered["fx/hammer/"] = {[](Painter& p, Lettering*, int i) { HammerHit(p, i); },
                              sprites::kHammerHitFrames};
  t.numbered["fx/star/"] = {[](Painter& p, Lettering*, int i) { StarSparkle(p, i); },
                            sprites::kStarFrames};
  t.numbered["combo/digit/"] = {
      [](Painter& p, Lettering* lettering, int d) { BannerText(p, lettering, std::to_string(d)); },
      10};
  t.named[sprites::kComboCaption] = [](Painter& p, Lettering* lettering) {
    BannerText(p, lettering, "COMBO");
  };
}

}  // namespace upmerge::render
