// The interface's surfaces: background, panels, board, buttons, switches, bars and frames.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "app/render/SpriteKit.h"
#include "app/render/SpriteTable.h"
#include "engine/ui/Focus.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Rect;
using kit::Vec2;

constexpr engine::Color kFocusDark{0.11f, 0.08f, 0.22f, 1};
constexpr engine::Color kFocusLight{1, 1, 1, 1};

// The shorter side in pixels. Margins, rims and most radii scale with it, so stretching a sprite
// along one axis does not thicken its edges.
float Min(const Painter& p) {
  return static_cast<float>(std::min(p.Width(), p.Height()));
}

// The box a raised surface sits in, leaving room for its shadow below.
Rect ShadowedBox(const Painter& p) {
  // The top gets half a margin and the bottom one and a half, which moves the surface up without
  // changing its height. At 200 x 100, m is 3.5 and the box runs from (3.5, 1.75) to (196.5,
  // 94.75).
  const float m = std::clamp(Min(p) * 0.035f, 1.0f, 10.0f);
  return {m, m * 0.5f, static_cast<float>(p.Width()) - m,
          static_cast<float>(p.Height()) - m * 1.5f};
}

Shape Round(const Rect& r, float radius) {
  return RoundRect(r.xMin, r.yMin, r.xMax, r.yMax, radius);
}

// The inner rim of a rounded rectangle, `width` pixels thick.
Shape Rim(const Rect& r, float radius, float width) {
  // The inner radius shrinks by the rim's width so that both curves share a centre and the rim
  // stays equally thick round the corners. The floor of 0 covers a rim wider than the radius.
  return Subtract(Round(r, radius),
                  Round({r.xMin + width, r.yMin + width, r.xMax - width, r.yMax - width},
                        std::max(0.0f, radius - width)));
}

void Background(Painter& p) {
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  const Rect all = kit::Whole(p);
  p.Fill(Round(all, 0), VerticalGradient(0, theme.skyTop, all.yMax, theme.skyBottom));
  // Soft light blobs for depth.
  const float s = Min(p);
  // Each entry is x, y and size: the position as fractions of the canvas, the size as a fraction
  // of the shorter side.
  const std::array<std::array<float, 3>, 4> blobs{
      {{0.15f, 0.12f, 0.28f}, {0.88f, 0.3f, 0.22f}, {0.2f, 0.78f, 0.25f}, {0.82f, 0.9f, 0.3f}}};
  for (const auto& b : blobs) {
    // Radius and softness both follow the size: with a shorter side of 1000, the first blob has
    // radius 168 and a soft edge of 140. The theme sets the strength.
    p.Fill(Circle(kit::At(all, b[0], b[1]), s * b[2] * 0.6f),
           WithAlpha(kit::kPanelWhite, theme.skyBlobAlpha), s * b[2] * 0.5f);
  }
}

// Shared by the themed panel and the plain fallback, which differ only in colours. The order
// matters: the shadow lies under the body, and the border, which runs inside the box, must come
// after the body or be covered by it.
void RaisedPanel(Painter& p, engine::Color top, engine::Color bottom, engine::Color border) {
  const Rect box = ShadowedBox(p);
  // The bounds keep small panels visibly rounded and stop large ones from growing rounder: a
  // shorter side of 200 gives 18, and from about 489 on it stays at 44.
  const float radius = std::clamp(Min(p) * 0.09f, 4.0f, 44.0f);
  const Shape body = Round(box, radius);
  kit::DropShadow(p, body, std::max(1.0f, Min(p) * 0.02f), std::max(2.0f, Min(p) * 0.04f), 0.28f);
  p.Fill(body, VerticalGradient(box.yMin, top, box.yMax, bottom));
  p.Fill(Rim(box, radius, std::max(1.0f, Min(p) * 0.012f)), border);
}

void Panel(Painter& p) {
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  RaisedPanel(p, theme.panelTop, theme.panelBottom, theme.panelBorder);
}

void PanelInset(Painter& p) {
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  const Rect all = kit::Whole(p);
  const float radius = std::clamp(Min(p) * 0.12f, 3.0f, 32.0f);
  // The edge colour fills the whole shape, then the face covers it from `edge` pixels down. The
  // strip left along the top reads as the shadow inside a recess; at a shorter side of 100 it is 3
  // pixels deep.
  p.Fill(Round(all, radius), theme.insetEdge);
  const float edge = std::max(1.0f, Min(p) * 0.03f);
  p.Fill(Round({all.xMin, all.yMin + edge, all.xMax, all.yMax}, radius), theme.insetFace);
}

void Board(Painter& p) {
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  const Rect all = kit::Whole(p);
  const float radius = std::clamp(Min(p) * 0.05f, 4.0f, 40.0f);
  p.Fill(Round(all, radius), theme.board);
  // The rim holds at 1.5 pixels up to a shorter side of 250 and then grows with the board.
  p.Fill(Rim(all, radius, std::max(1.5f, Min(p) * 0.006f)), theme.boardRim);
}

void Lane(Painter& p, float alphaTop, float alphaBottom, float rimAlpha) {
  // The theme scales all three strengths alike, so the ratio between a plain and a highlighted
  // lane is the same in every look.
  const float dim = kit::SurfacesOf(p).laneAlpha;
  alphaTop *= dim;
  alphaBottom *= dim;
  rimAlpha *= dim;
  const Rect all = kit::Whole(p);
  // Taken from the width, not the shorter side, and capped at 30 pixels, which a lane reaches at a
  // width of 150.
  const float radius = std::min(static_cast<float>(p.Width()) * 0.2f, 30.0f);
  p.Fill(Round(all, radius), VerticalGradient(0, WithAlpha(kit::kPanelWhite, alphaTop), all.yMax,
                                              WithAlpha(kit::kPanelWhite, alphaBottom)));
  // The plain road passes 0 and gets no rim; the highlight passes 0.8.
  if (rimAlpha > 0) {
    p.Fill(Rim(all, radius, std::max(1.5f, Min(p) * 0.03f)), WithAlpha(kit::kPanelWhite, rimAlpha));
  }
}

// A rail of the best-road hint, drawn along a side of the road over its blocks: a pale gold core
// between two dark brown edges, so that one of them stands out on any block or lane by Day and by
// Night, in a soft golden glow.
void HintRail(Painter& p) {
  const Rect all = kit::Whole(p);
  const float w = all.Width();
  const auto inset = [&](float by, float radius) {
    return Round({all.xMin + by, all.yMin + by, all.xMax - by, all.yMax - by}, radius);
  };
  const engine::Color gold = engine::Rgba(255, 222, 110);
  p.Fill(inset(0, w * 0.5f), WithAlpha(gold, 0.35f), w * 0.25f);
  p.Fill(inset(w * 0.16f, w * 0.34f), engine::Rgba(92, 44, 0));
  p.Fill(inset(w * 0.34f, w * 0.16f), gold);
}

void Dim(Painter& p) {
  p.Fill(Round(kit::Whole(p), 0), engine::Color{0, 0, 0, kDimAlpha});
}

void Button(Painter& p, engine::Color base) {
  const Rect box = ShadowedBox(p);
  // Follows the height alone, so buttons of different widths but equal height have matching
  // corners.
  const float radius = box.Height() * 0.34f;
  kit::DropShadow(p, Round(box, radius), std::max(1.0f, Min(p) * 0.04f),
                  std::max(2.0f, Min(p) * 0.06f), 0.3f);
  kit::BevelBody(p, box, radius, base);
}

void RoundButton(Painter& p) {
  const Rect sq = kit::CentredSquare(p, 0.05f);
  kit::DropShadow(p, Circle(kit::At(sq, 0.5f, 0.5f), kit::Side(sq) / 2), kit::Side(sq) * 0.04f,
                  kit::Side(sq) * 0.06f, 0.3f);
  // A radius of half the side turns the bevelled square into a disc, matching the circle that
  // casts the shadow.
  kit::BevelBody(p, sq, kit::Side(sq) / 2, engine::Rgba(142, 124, 255));
}

// A soft round light in `colour`, fading outwards. A light painted in its colour is copied
// untinted, which a software renderer blends several times faster.
void Glow(Painter& p, engine::Color colour) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  p.Fill(Round(kit::Whole(p), 0), [w, h, colour](Vec2 q) {
    const float dx = (q.x - w / 2) / (w / 2), dy = (q.y - h / 2) / (h / 2);
    const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    return WithAlpha(colour, colour.a * t * t * 0.95f);
  });
}

// Twelve soft warm beams from the middle, fading outwards: the light that turns behind a reward,
// turned by `degrees` as a picture turns on the screen. The beams' angle is taken to its twelfth
// power as a complex number, which costs a few products where trigonometry costs far more. The
// beams carry their own colour, so that a frame copies them untinted: a software renderer blends
// an untinted picture several times faster and skips its clear pixels.
void Rays(Painter& p, float degrees) {
  const engine::Color warm = WithAlpha(engine::Rgba(255, 226, 130), 0.8f * 0.85f);
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float turn = static_cast<float>(kRaysBeams) * degrees * 3.14159265f / 180.0f;
  const float tc = std::cos(turn), ts = std::sin(turn);
  p.Fill(Round(kit::Whole(p), 0), [w, h, tc, ts, warm](Vec2 q) {
    const float dx = (q.x - w / 2) / (w / 2), dy = (q.y - h / 2) / (h / 2);
    const float r = std::sqrt(dx * dx + dy * dy);
    const float fade = std::clamp(1 - r, 0.0f, 1.0f);
    if (fade <= 0) return WithAlpha(warm, 0);
    if (r <= 0) return warm;
    // (cos a + i sin a) to the 12th: squared twice, then cubed.
    float c = dx / r, s = dy / r;
    for (int i = 0; i < 2; ++i) std::tie(c, s) = std::pair{c * c - s * s, 2 * c * s};
    const float c3 = c * c * c - 3 * c * s * s, s3 = 3 * c * c * s - s * s * s;
    const float wave = 0.5f + 0.5f * (c3 * tc - s3 * ts);
    return WithAlpha(warm, warm.a * fade * wave * wave * wave);
  });
}

void SelectFrame(Painter& p) {
  const float m = std::max(2.0f, Min(p) * 0.05f);
  const Rect box{m, m, static_cast<float>(p.Width()) - m, static_cast<float>(p.Height()) - m};
  const float radius = Min(p) * 0.18f;
  const float width = std::max(3.0f, Min(p) * 0.06f);
  const Shape rim = Rim(box, radius, width);
  // The blurred pass comes first as a halo, and the crisp rim goes over it. The margin `m` leaves
  // the halo room outside the frame: at a shorter side of 100 it is 5, with a softness of 8.
  p.Fill(rim, WithAlpha(kit::kGold, 0.6f), m * 1.6f);
  p.Fill(rim, VerticalGradient(box.yMin, engine::Rgba(255, 236, 140), box.yMax, kit::kGold));
}

// The keyboard's focus ring, around a button in the margin its sprite leaves: a dark rim
// outside a light one, so that one of the two stands out from any panel or sky, Day and Night.
void FocusRing(Painter& p) {
  const float width = std::clamp(Min(p) * 0.035f, 2.0f, 6.0f);
  const Rect box = kit::Whole(p);
  const float radius = Min(p) * 0.34f;
  p.Fill(Rim(box, radius, width), kFocusDark);
  const Rect inner{box.xMin + width, box.yMin + width, box.xMax - width, box.yMax - width};
  p.Fill(Rim(inner, std::max(0.0f, radius - width), width), kFocusLight);
}

void Switch(Painter& p, bool on) {
  const Rect box = ShadowedBox(p);
  const float radius = box.Height() / 2;
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  const engine::Color track = on ? engine::Rgba(76, 205, 110) : theme.switchOff;
  // The darker shape shows only along the top, because the track painted next starts 8% of the
  // height lower; this makes the slot look sunken.
  p.Fill(Round(box, radius), Darken(track, 0.2f));
  p.Fill(Round({box.xMin, box.yMin + box.Height() * 0.08f, box.xMax, box.yMax}, radius), track);
  const float knobR = box.Height() * 0.42f;
  // The knob's centre coincides with that of the track's rounded end. Its radius is 0.42 of the
  // height against the track's 0.5, so an even gap of 0.08 remains around the end.
  const float cx = on ? box.xMax - radius : box.xMin + radius;
  const Shape knob = Circle({cx, box.yMin + radius}, knobR);
  kit::DropShadow(p, knob, knobR * 0.1f, knobR * 0.2f, 0.35f);
  p.Fill(knob, VerticalGradient(box.yMin, theme.knobTop, box.yMax, theme.knobBottom));
}

void ProgressBack(Painter& p) {
  const Rect all = kit::Whole(p);
  const float radius = all.Height() / 2;
  p.Fill(Round(all, radius), kit::SurfacesOf(p).progressBack);
  // A translucent tint from 15% of the height down leaves a strip of the base colour along the
  // top.
  p.Fill(Round({all.xMin, all.yMin + all.Height() * 0.15f, all.xMax, all.yMax}, radius),
         engine::Color{0.2f, 0.17f, 0.4f, 0.18f});
}

void ProgressFill(Painter& p) {
  const Rect all = kit::Whole(p);
  const float radius = all.Height() / 2;
  p.Fill(Round(all, radius),
         VerticalGradient(0, engine::Rgba(140, 236, 110), all.yMax, engine::Rgba(46, 174, 82)));
  // The gloss lies in the upper half and stops 0.6 radius short of each end, clear of the curve.
  // At a height of 40 it runs from y 7.2 to 18, with 12 pixels free at either side.
  const float inset = all.Height() * 0.18f;
  p.Fill(RoundRect(all.xMin + radius * 0.6f, inset, all.xMax - radius * 0.6f, all.Height() * 0.45f,
                   all.Height() * 0.15f),
         WithAlpha(kit::kPanelWhite, 0.35f));
}

// A chart's bar: rounded at the top, square at its foot, lighter up its left edge.
void ChartBar(Painter& p, engine::Color base) {
  const Rect all = kit::Whole(p);
  const float radius = std::min(all.Width() * 0.35f, all.Height() * 0.5f);
  const Shape bar =
      Union(Round(all, radius), Round({all.xMin, all.yMax - radius - 1, all.xMax, all.yMax}, 0));
  p.Fill(bar, VerticalGradient(0, Lighten(base, 0.25f), all.yMax, base));
  p.Fill(Intersect(bar, Round({all.xMin, all.yMin, all.xMin + all.Width() * 0.3f, all.yMax}, 0)),
         WithAlpha(kit::kPanelWhite, 0.25f));
}

// Nine zones across the bar, centre 5x and outwards 4, 3, 2, 1: the pointer bands of the swing.
void MultiplierScale(Painter& p, Lettering* lettering) {
  const Rect all = kit::Whole(p);
  const float radius = all.Height() * 0.3f;
  const Shape bar = Round(all, radius);
  // Neighbouring zones share an edge, so this holds one more entry than `rates`. The middle zone,
  // 0.4 to 0.6, is twice as wide as the others.
  const std::array<float, 10> edges{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
  const std::array<int, 9> rates{1, 2, 3, 4, 5, 4, 3, 2, 1};
  const std::array<engine::Color, 5> colours{
      engine::Rgba(255, 107, 107), engine::Rgba(255, 159, 67), engine::Rgba(254, 202, 87),
      engine::Rgba(123, 216, 143), engine::Rgba(46, 213, 115)};
  // The white base shows through between the zones as dividing lines. Each zone gives up `gap` on
  // both sides: at a width of 500 the middle one covers 202 to 298, and the lines are 4 pixels
  // wide.
  p.Fill(bar, kit::kPanelWhite);
  const float gap = std::max(1.0f, all.Width() * 0.004f);
  for (size_t i = 0; i < rates.size(); ++i) {
    const Rect zone{all.Width() * edges[i] + gap, all.yMin + gap, all.Width() * edges[i + 1] - gap,
                    all.yMax - gap};
    // The colour follows the rate, not the position, so equal rates left and right match; a rate
    // must stay within 1 to 5 to index the five colours.
    const engine::Color c = colours[static_cast<size_t>(rates[i] - 1)];
    // Zones are plain rectangles; cutting them with the bar gives the two outer ones its rounded
    // corners.
    p.Fill(Intersect(bar, Round(zone, 0)), VerticalGradient(0, Lighten(c, 0.2f), all.yMax, c));
    // Trimming 22% at top and bottom leaves the middle 56% of the zone's height for the writing.
    const Rect label{zone.xMin, zone.yMin + zone.Height() * 0.22f, zone.xMax,
                     zone.yMax - zone.Height() * 0.22f};
    std::string rate = "x";
    rate += std::to_string(rates[i]);
    kit::PaintLabel(p, lettering, rate, label, Solid(kit::kPanelWhite), Darken(c, 0.45f), 0.08f);
  }
}

}  // namespace

// Stands outside the anonymous namespace so that other sources can call it, and has no name of its
// own in the table below.
void PaintPlainPanel(Painter& p) {
  const kit::Surfaces& theme = kit::SurfacesOf(p);
  RaisedPanel(p, theme.plainTop, theme.plainBottom, theme.plainBorder);
}

void AddUiSprites(SpriteTable& t) {
  t.named[sprites::kBackground] = [](Painter& p, Lettering*) { Background(p); };
  t.named[sprites::kPanel] = [](Painter& p, Lettering*) { Panel(p); };
  t.named[sprites::kPanelInset] = [](Painter& p, Lettering*) { PanelInset(p); };
  t.named[sprites::kBoard] = [](Painter& p, Lettering*) { Board(p); };
  t.named[sprites::kRoad] = [](Painter& p, Lettering*) { Lane(p, 0.16f, 0.26f, 0); };
  t.named[sprites::kRoadHighlight] = [](Painter& p, Lettering*) { Lane(p, 0.3f, 0.6f, 0.8f); };
  t.named[sprites::kRoadHint] = [](Painter& p, Lettering*) { HintRail(p); };
  t.named[sprites::kDim] = [](Painter& p, Lettering*) { Dim(p); };
  t.numbered[kRaysTurned] = {
      [](Painter& p, Lettering*, int k) { Rays(p, static_cast<float>(k) * kRaysStep); },
      kRaysTurnings};
  const std::array<std::pair<const char*, engine::Color>, 5> buttons{
      {{sprites::kButtonGreen, engine::Rgba(67, 196, 99)},
       {sprites::kButtonBlue, engine::Rgba(61, 139, 255)},
       {sprites::kButtonOrange, engine::Rgba(255, 159, 26)},
       {sprites::kButtonRed, engine::Rgba(255, 90, 95)},
       {sprites::kButtonGrey, engine::Rgba(164, 171, 189)}}};
  for (const auto& [name, colour] : buttons) {
    t.named[name] = [c = colour](Painter& p, Lettering*) { Button(p, c); };
  }
  t.named[sprites::kButtonRound] = [](Painter& p, Lettering*) { RoundButton(p); };
  t.named[sprites::kGlow] = [](Painter& p, Lettering*) { Glow(p, engine::Color{1, 1, 1, 1}); };
  t.named[sprites::kGlowWarm] = [](Painter& p, Lettering*) {
    Glow(p, engine::Rgba(255, 206, 84, 0.9f));
  };
  t.named[engine::ui::kFocusRingSprite] = [](Painter& p, Lettering*) { FocusRing(p); };
  t.named[sprites::kRays] = [](Painter& p, Lettering*) { Rays(p, 0); };
  t.named[sprites::kSelectFrame] = [](Painter& p, Lettering*) { SelectFrame(p); };
  t.named[sprites::kSwitchOn] = [](Painter& p, Lettering*) { Switch(p, true); };
  t.named[sprites::kSwitchOff] = [](Painter& p, Lettering*) { Switch(p, false); };
  t.named[sprites::kProgressBack] = [](Painter& p, Lettering*) { ProgressBack(p); };
  t.named[sprites::kProgressFill] = [](Painter& p, Lettering*) { ProgressFill(p); };
  t.named[sprites::kChartBar] = [](Painter& p, Lettering*) {
    ChartBar(p, engine::Rgba(92, 150, 250));
  };
  t.named[sprites::kChartBarBest] = [](Painter& p, Lettering*) {
    ChartBar(p, engine::Rgba(255, 150, 40));
  };
  t.named[sprites::kMultiplierScale] = [](Painter& p, Lettering* lettering) {
    MultiplierScale(p, lettering);
  };
}

}  // namespace upmerge::render
