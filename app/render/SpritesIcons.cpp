// The icons: full-colour pictures for the game's things, white glyphs (to be tinted) for actions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/render/SpriteKit.h"
#include "app/render/SpriteTable.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

using namespace shapes;
using kit::Rect;
using kit::Vec2;
// Angles here are in radians and y grows downwards, so a growing angle turns clockwise on the
// screen: 0 points right, kPi / 2 down and -kPi / 2 up. The arcs and arrowheads below rely on
// this.
constexpr float kPi = std::numbers::pi_v<float>;

// The square an icon is drawn in, and a point of it by fractions.
struct Icon {
  // Every length in a picture is a fraction of `s` and every point a fraction of `box`, so an icon
  // keeps its proportions whatever size the painter has.
  explicit Icon(const Painter& p) : box(kit::CentredSquare(p)), s(kit::Side(box)) {}
  Vec2 operator()(float fx, float fy) const { return kit::At(box, fx, fy); }
  // `box` must stay declared before `s`: members are initialised in the order of declaration, and
  // `s` is computed from `box`.
  Rect box;
  float s;
};

// A closed polygon from fractions of the icon square.
Shape Poly(const Icon& at, std::initializer_list<Vec2> fractions) {
  // The points are joined in the order given and the last one back to the first, so callers list
  // them round the outline without repeating the start.
  std::vector<Vec2> pts;
  for (Vec2 f : fractions) pts.push_back(at(f.x, f.y));
  return Polygon(std::move(pts));
}

// A rectangle of half size (hw, hh) around `centre`, turned by `angle` radians.
Shape TurnedBox(Vec2 centre, float hw, float hh, float angle, float rounding) {
  // Each corner is rotated about the origin and then moved to `centre`. At angle 0 the box is
  // upright, 2 * hw wide and 2 * hh high; a positive angle turns it clockwise on the screen.
  const float c = std::cos(angle), s = std::sin(angle);
  auto corner = [&](float x, float y) {
    return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c};
  };
  // The corners go round the box in order; swapping two of them would make the sides cross.
  return Grow(Polygon({corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)}),
              rounding);
}

// A colour picture with a dark outline of its own hue.
void Coloured(Painter& p, const Icon& at, const Shape& shape, const Paint& body,
              engine::Color outline) {
  // The shadow goes first so that the body covers it. Callers pass a joined shape for a picture of
  // several parts, which gives it one shadow and one outline instead of a seam round each part.
  kit::DropShadow(p, shape, at.s * 0.03f, at.s * 0.04f, 0.25f);
  kit::Outlined(p, shape, body, outline, at.s * 0.035f);
}

// The body is painted whole and the facets are laid over it as translucent polygons. They reuse
// the gem's own corners, such as (0.27, 0.16) and (0.5, 0.88), so moving a corner of the gem means
// moving it in the facets too.
void Diamond(Painter& p) {
  const Icon at(p);
  const Shape gem =
      Poly(at, {{0.08f, 0.38f}, {0.27f, 0.16f}, {0.73f, 0.16f}, {0.92f, 0.38f}, {0.5f, 0.88f}});
  Coloured(p, at, gem,
           VerticalGradient(at.box.yMin, engine::Rgba(150, 240, 255), at.box.yMax,
                            engine::Rgba(40, 140, 255)),
           engine::Rgba(25, 80, 170));
  p.Fill(Poly(at, {{0.27f, 0.16f}, {0.73f, 0.16f}, {0.64f, 0.38f}, {0.36f, 0.38f}}),
         WithAlpha(kit::kPanelWhite, 0.45f));
  // The right-hand facet is darkened, and it shares the corner (0.64, 0.38) with the light top
  // facet, so the two meet there without a gap.
  p.Fill(Poly(at, {{0.64f, 0.38f}, {0.92f, 0.38f}, {0.5f, 0.88f}}),
         engine::Color{0.05f, 0.2f, 0.55f, 0.25f});
  p.Fill(Star(at(0.3f, 0.3f), at.s * 0.08f, at.s * 0.02f, 4), WithAlpha(kit::kPanelWhite, 0.9f));
}

// The handle is painted first because the head has to cover its upper end. It rises at 45 degrees,
// 0.46 across and 0.46 up, and the head's turn of -kPi / 4 sets its long side square to that.
void Hammer(Painter& p) {
  const Icon at(p);
  const Shape handle = Capsule(at(0.2f, 0.84f), at(0.66f, 0.38f), at.s * 0.065f);
  Coloured(p, at, handle, Solid(engine::Rgba(214, 146, 84)), engine::Rgba(110, 62, 28));
  // The head lies across the handle's upper end.
  const Shape head = TurnedBox(at(0.66f, 0.36f), at.s * 0.13f, at.s * 0.3f, -kPi / 4, at.s * 0.03f);
  // The head reaches down to about 0.36 + (0.13 + 0.3) * 0.71 = 0.67 of the square, so ending the
  // gradient at 0.7 of yMax spends nearly its whole range on the head.
  Coloured(p, at, head,
           VerticalGradient(at.box.yMin, engine::Rgba(226, 232, 242), at.box.yMax * 0.7f,
                            engine::Rgba(120, 130, 152)),
           engine::Rgba(60, 66, 84));
}

// Two curved arrows chasing each other: the swap of two blocks.
void Change(Painter& p) {
  const Icon at(p);
  const Vec2 c = at(0.5f, 0.5f);
  const float r = at.s * 0.3f, w = at.s * 0.1f;
  // The two arcs are half a turn apart, the first over the top and the second under the bottom.
  // Each spans 0.75 of kPi, which leaves gaps of 0.25 of kPi for the arrowheads.
  Shape arrows =
      Union(Arc(c, r, w, kPi * 1.05f, kPi * 1.8f), Arc(c, r, w, kPi * 0.05f, kPi * 0.8f));
  // Builds the arrowhead for an arc ending at `angle`. `tip` is where the stroke ends, not the
  // arrow's point: the point lies 0.9 * l further on, and the two base corners sit 0.2 * l back so
  // that the head overlaps the stroke.
  auto head = [&](float angle) {
    const Vec2 tip{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
    // `along` is the direction of travel as the angle grows, and `out` points away from the
    // centre; together they turn the head to follow the circle.
    const Vec2 along{-std::sin(angle), std::cos(angle)}, out{std::cos(angle), std::sin(angle)};
    const float l = at.s * 0.17f;
    return Polygon(
        {{tip.x + along.x * l * 0.9f, tip.y + along.y * l * 0.9f},
         {tip.x + out.x * l - along.x * l * 0.2f, tip.y + out.y * l - along.y * l * 0.2f},
         {tip.x - out.x * l - along.x * l * 0.2f, tip.y - out.y * l - along.y * l * 0.2f}});
  };
  // These angles repeat the end angles of the two arcs above and have to change with them. A head
  // reaches 0.9 * 0.17 = 0.153 of the side, less than the gap's 0.25 * kPi * 0.3 = 0.236, so it
  // stops short of the other arrow's tail.
  arrows = Union(std::move(arrows), Union(head(kPi * 1.8f), head(kPi * 0.8f)));
  Coloured(p, at, arrows,
           VerticalGradient(at.box.yMin, engine::Rgba(190, 160, 255), at.box.yMax,
                            engine::Rgba(120, 90, 240)),
           engine::Rgba(60, 40, 140));
}

void Crown(Painter& p) {
  const Icon at(p);
  const Shape body = Poly(at, {{0.1f, 0.3f},
                               {0.32f, 0.52f},
                               {0.5f, 0.22f},
                               {0.68f, 0.52f},
                               {0.9f, 0.3f},
                               {0.82f, 0.78f},
                               {0.18f, 0.78f}});
  // The balls are joined to the body before painting, so the outline runs round the whole crown
  // rather than across each spike.
  Shape crown = Union(body, Union(Circle(at(0.1f, 0.28f), at.s * 0.06f),
                                  Union(Circle(at(0.5f, 0.2f), at.s * 0.06f),
                                        Circle(at(0.9f, 0.28f), at.s * 0.06f))));
  Coloured(p, at, crown,
           VerticalGradient(at.box.yMin, engine::Rgba(255, 236, 130), at.box.yMax,
                            engine::Rgba(245, 166, 35)),
           kit::kGoldDark);
  // The band stays inside the body: at height 0.66 the slanting side is at x = 0.16, and the band
  // starts at 0.2. RoundRect takes separate coordinates, hence the two calls of `at` for each
  // corner.
  p.Fill(RoundRect(at(0.2f, 0.66f).x, at(0.2f, 0.66f).y, at(0.8f, 0.74f).x, at(0.8f, 0.74f).y,
                   at.s * 0.02f),
         WithAlpha(kit::kGoldDark, 0.5f));
  p.Fill(Circle(at(0.5f, 0.55f), at.s * 0.06f), engine::Rgba(255, 82, 110));
}

void Gear(Painter& p) {
  const Icon at(p);
  const Vec2 c = at(0.5f, 0.5f);
  Shape gear = Circle(c, at.s * 0.3f);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    // A tooth is centred 0.34 from the middle and has a half length of 0.08, so it starts at 0.26,
    // inside the disc of radius 0.3, and joins it without a gap. Turning it by `a` points its
    // length outwards.
    const Vec2 tooth{c.x + std::cos(a) * at.s * 0.34f, c.y + std::sin(a) * at.s * 0.34f};
    gear = Union(std::move(gear), TurnedBox(tooth, at.s * 0.08f, at.s * 0.07f, a, at.s * 0.02f));
  }
  // The hole is cut after the teeth are joined. Its radius of 0.13 ends well short of their inner
  // ends at 0.26.
  kit::WhiteGlyph(p, Subtract(std::move(gear), Circle(c, at.s * 0.13f)), at.s);
}

void Sound(Painter& p) {
  const Icon at(p);
  Shape speaker = Poly(at, {{0.12f, 0.38f},
                            {0.28f, 0.38f},
                            {0.48f, 0.2f},
                            {0.48f, 0.8f},
                            {0.28f, 0.62f},
                            {0.12f, 0.62f}});
  const Vec2 c = at(0.48f, 0.5f);
  // Both waves are centred on the middle of the speaker's wide edge and span 45 degrees either
  // side of straight right, so they spread evenly from it.
  speaker = Union(std::move(speaker), Union(Arc(c, at.s * 0.17f, at.s * 0.07f, -kPi / 4, kPi / 4),
                                            Arc(c, at.s * 0.32f, at.s * 0.07f, -kPi / 4, kPi / 4)));
  kit::WhiteGlyph(p, speaker, at.s);
}

void Vibration(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.05f;
  const Shape frame = Subtract(RoundRect(at(0.33f, 0.14f).x, at(0.33f, 0.14f).y, at(0.67f, 0.86f).x,
                                         at(0.67f, 0.86f).y, at.s * 0.07f),
                               RoundRect(at(0.39f, 0.22f).x, at(0.39f, 0.22f).y, at(0.61f, 0.72f).x,
                                         at(0.61f, 0.72f).y, at.s * 0.02f));
  Shape phone = Union(frame, Circle(at(0.5f, 0.79f), at.s * 0.03f));
  // The same zigzag is drawn on both sides by mirroring about x = 0.5: for -1 it runs between 0.23
  // and 0.13, for 1 between 0.77 and 0.87. Its three strokes share end points, so the bends are
  // closed.
  for (float side : {-1.0f, 1.0f}) {
    const float x0 = 0.5f + side * 0.27f, x1 = 0.5f + side * 0.37f;
    phone = Union(std::move(phone), Union(Capsule(at(x0, 0.32f), at(x1, 0.42f), w / 2),
                                          Capsule(at(x1, 0.42f), at(x0, 0.52f), w / 2)));
    phone = Union(std::move(phone), Capsule(at(x0, 0.52f), at(x1, 0.62f), w / 2));
  }
  kit::WhiteGlyph(p, phone, at.s);
}

void Back(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.06f;
  // All three strokes start at (0.24, 0.5), where their round ends merge into the arrow's blunt
  // point.
  const Shape arrow = Union(Capsule(at(0.24f, 0.5f), at(0.78f, 0.5f), w),
                            Union(Capsule(at(0.24f, 0.5f), at(0.48f, 0.26f), w),
                                  Capsule(at(0.24f, 0.5f), at(0.48f, 0.74f), w)));
  kit::WhiteGlyph(p, arrow, at.s);
}

void Restart(Painter& p) {
  const Icon at(p);
  const Vec2 c = at(0.5f, 0.53f);
  const float r = at.s * 0.28f;
  // This is the arc's end angle below, 1.45 * kPi, less a full turn; the two must be changed
  // together or the head leaves the stroke. The arc covers 1.65 * kPi, about 297 degrees, and
  // leaves its gap at the upper right.
  const float end = -kPi * 0.55f;
  const Vec2 tip{c.x + r * std::cos(end), c.y + r * std::sin(end)};
  const float l = at.s * 0.15f;
  // Near the top of the circle a clockwise stroke runs almost level to the right, so the head
  // simply points right and needs no turning.
  const Shape head =
      Polygon({{tip.x + l, tip.y}, {tip.x - l * 0.3f, tip.y - l}, {tip.x - l * 0.3f, tip.y + l}});
  kit::WhiteGlyph(p, Union(Arc(c, r, at.s * 0.1f, -kPi * 0.2f, kPi * 1.45f), head), at.s);
}

void Plus(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.09f;
  kit::WhiteGlyph(
      p,
      Union(Capsule(at(0.5f, 0.2f), at(0.5f, 0.8f), w), Capsule(at(0.2f, 0.5f), at(0.8f, 0.5f), w)),
      at.s);
}

void Check(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.08f;
  // The strokes share the corner (0.42, 0.74), so changing it in one means changing it in the
  // other.
  kit::WhiteGlyph(p,
                  Union(Capsule(at(0.2f, 0.52f), at(0.42f, 0.74f), w),
                        Capsule(at(0.42f, 0.74f), at(0.82f, 0.28f), w)),
                  at.s);
}

void Calendar(Painter& p) {
  const Icon at(p);
  const Shape page = RoundRect(at(0.12f, 0.18f).x, at(0.12f, 0.18f).y, at(0.88f, 0.88f).x,
                               at(0.88f, 0.88f).y, at.s * 0.08f);
  Coloured(p, at, page, Solid(kit::kPanelWhite), kit::kInk);
  // Cutting the red strip out of `page` keeps the page's rounded top corners; a plain rectangle
  // would stick out past them.
  p.Fill(Intersect(page, RoundRect(at.box.xMin, at.box.yMin, at.box.xMax, at(0.5f, 0.38f).y, 0)),
         engine::Rgba(255, 92, 108));
  for (float fx : {0.32f, 0.68f}) {
    p.Fill(Capsule(at(fx, 0.1f), at(fx, 0.26f), at.s * 0.04f), kit::kInk);
  }
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      // The cells are centred at x = 0.3, 0.5 and 0.7 and at y = 0.55 and 0.72. The first row's
      // tops, at 0.5, clear the red strip, which ends at 0.38; the last cell alone is painted red.
      const Vec2 c =
          at(0.3f + 0.2f * static_cast<float>(col), 0.55f + 0.17f * static_cast<float>(row));
      p.Fill(RoundRect(c.x - at.s * 0.06f, c.y - at.s * 0.05f, c.x + at.s * 0.06f,
                       c.y + at.s * 0.05f, at.s * 0.015f),
             row == 1 && col == 2 ? engine::Rgba(255, 92, 108) : engine::Rgba(200, 206, 228));
    }
  }
}

// A clipboard with lines and a tick: the daily quests.
void Quest(Painter& p) {
  const Icon at(p);
  const Shape board = RoundRect(at(0.16f, 0.12f).x, at(0.16f, 0.12f).y, at(0.84f, 0.9f).x,
                                at(0.84f, 0.9f).y, at.s * 0.07f);
  Coloured(p, at, board, Solid(engine::Rgba(222, 150, 86)), engine::Rgba(110, 62, 28));
  p.Fill(RoundRect(at(0.24f, 0.22f).x, at(0.24f, 0.22f).y, at(0.76f, 0.83f).x, at(0.76f, 0.83f).y,
                   at.s * 0.03f),
         kit::kPanelWhite);
  // The clip spans 0.07 to 0.19 and so straddles the board's top edge at 0.12; it is painted after
  // the board to lie over it.
  p.Fill(RoundRect(at(0.36f, 0.07f).x, at(0.36f, 0.07f).y, at(0.64f, 0.19f).x, at(0.64f, 0.19f).y,
                   at.s * 0.04f),
         engine::Rgba(140, 148, 170));
  // The lines start at 0.48 to leave the left side to the tick, whose strokes end at x = 0.44.
  for (float fy : {0.38f, 0.52f, 0.66f}) {
    p.Fill(Capsule(at(0.48f, fy), at(0.68f, fy), at.s * 0.025f), engine::Rgba(190, 196, 216));
  }
  p.Fill(Union(Capsule(at(0.3f, 0.52f), at(0.36f, 0.58f), at.s * 0.03f),
               Capsule(at(0.36f, 0.58f), at(0.44f, 0.44f), at.s * 0.03f)),
         engine::Rgba(46, 190, 100));
}

// A play button on a screen: "watch an advert".
void Video(Painter& p) {
  const Icon at(p);
  const Shape screen = RoundRect(at(0.08f, 0.2f).x, at(0.08f, 0.2f).y, at(0.92f, 0.8f).x,
                                 at(0.92f, 0.8f).y, at.s * 0.12f);
  Coloured(p, at, screen,
           VerticalGradient(at.box.yMin, engine::Rgba(255, 130, 150), at.box.yMax,
                            engine::Rgba(235, 60, 90)),
           engine::Rgba(140, 20, 50));
  // The triangle's corners average (0.42 + 0.64 + 0.42) / 3 = 0.49 across, so its weight sits in
  // the middle of the screen although its box lies a little to the right.
  p.Fill(Grow(Poly(at, {{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}}), at.s * 0.02f),
         kit::kPanelWhite);
}

// The pointer over the multiplier scale, pointing down.
void Arrow(Painter& p) {
  const Icon at(p);
  const Shape arrow = Grow(Poly(at, {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.5f, 0.82f}}), at.s * 0.04f);
  // The outline here is white, where the other coloured icons mostly take a dark shade of their
  // body.
  Coloured(p, at, arrow,
           VerticalGradient(at.box.yMin, engine::Rgba(255, 120, 120), at.box.yMax,
                            engine::Rgba(230, 50, 70)),
           kit::kPanelWhite);
}

void StarIcon(Painter& p) {
  const Icon at(p);
  // With one point up, the star reaches 0.42 above its centre but only 0.42 * cos(36°) = 0.34
  // below it. Placing the centre at 0.54 leaves equal margins of about 0.12 before the growth.
  const Shape star = Grow(Star(at(0.5f, 0.54f), at.s * 0.42f, at.s * 0.19f, 5), at.s * 0.02f);
  Coloured(p, at, star,
           VerticalGradient(at.box.yMin, engine::Rgba(255, 236, 130), at.box.yMax,
                            engine::Rgba(245, 166, 35)),
           kit::kGoldDark);
  p.Fill(Circle(at(0.42f, 0.42f), at.s * 0.05f), WithAlpha(kit::kPanelWhite, 0.7f));
}

// A crescent moon: the theme.
void Moon(Painter& p) {
  const Icon at(p);
  // The second circle bites into the first from the upper right. The centres are about 0.24 apart,
  // so the crescent is thickest at the lower left, 0.36 + 0.24 - 0.3 = 0.3 of the side.
  kit::WhiteGlyph(
      p, Subtract(Circle(at(0.46f, 0.52f), at.s * 0.36f), Circle(at(0.66f, 0.38f), at.s * 0.3f)),
      at.s);
}

// A painter's palette with three wells and a thumb hole: the block colours.
void PaletteIcon(Painter& p) {
  const Icon at(p);
  // A glyph has a single colour, so the wells can only show as real holes. They are gathered into
  // one shape and cut out together; each lies wholly within the disc of radius 0.4.
  Shape holes = Circle(at(0.62f, 0.7f), at.s * 0.09f);
  for (const Vec2 f : {Vec2{0.32f, 0.38f}, Vec2{0.52f, 0.27f}, Vec2{0.72f, 0.38f}}) {
    holes = Union(holes, Circle(at(f.x, f.y), at.s * 0.075f));
  }
  kit::WhiteGlyph(p, Subtract(Circle(at(0.5f, 0.52f), at.s * 0.4f), holes), at.s);
}

// A ball with speed lines behind it: the motion.
void MotionIcon(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.05f;
  Shape glyph = Circle(at(0.68f, 0.5f), at.s * 0.2f);
  // Each entry is a line's left end; all three stop at x = 0.42. With its round end the middle one
  // reaches 0.47, just short of the ball's edge at 0.48, so the line stays separate from the ball.
  for (const Vec2 f : {Vec2{0.3f, 0.3f}, Vec2{0.14f, 0.5f}, Vec2{0.3f, 0.7f}}) {
    glyph = Union(glyph, Capsule(at(f.x, f.y), at(0.42f, f.y), w));
  }
  kit::WhiteGlyph(p, glyph, at.s);
}

// A road's two sides with an arrow up between them: the best-road hint.
void RoadIcon(Painter& p) {
  const Icon at(p);
  const float w = at.s * 0.045f;
  Shape glyph = Union(Capsule(at(0.16f, 0.14f), at(0.16f, 0.86f), w),
                      Capsule(at(0.84f, 0.14f), at(0.84f, 0.86f), w));
  glyph = Union(glyph, Poly(at, {{0.5f, 0.12f}, {0.72f, 0.42f}, {0.28f, 0.42f}}));
  // The shaft starts at 0.36, above the head's base at 0.42, so that the two overlap and read as
  // one arrow.
  glyph = Union(glyph, Capsule(at(0.5f, 0.36f), at(0.5f, 0.84f), at.s * 0.075f));
  kit::WhiteGlyph(p, glyph, at.s);
}

// Three bars of a chart on a white card: the records.
void RecordsIcon(Painter& p) {
  const Icon at(p);
  const Shape card = RoundRect(at(0.12f, 0.14f).x, at(0.12f, 0.14f).y, at(0.88f, 0.86f).x,
                               at(0.88f, 0.86f).y, at.s * 0.08f);
  Coloured(p, at, card, Solid(kit::kPanelWhite), kit::kInk);
  // `top` is measured downwards, so a smaller value makes a taller bar. All stand on 0.76: the
  // middle one is 0.76 - 0.3 = 0.46 high, the first 0.26.
  const struct {
    float x, top;
    engine::Color colour;
  } bars[] = {{0.3f, 0.5f, engine::Rgba(92, 150, 250)},
              {0.5f, 0.3f, engine::Rgba(255, 150, 40)},
              {0.7f, 0.42f, engine::Rgba(76, 205, 110)}};
  for (const auto& bar : bars) {
    p.Fill(RoundRect(at(bar.x - 0.08f, bar.top).x, at(bar.x, bar.top).y, at(bar.x + 0.08f, 0.76f).x,
                     at(bar.x, 0.76f).y, at.s * 0.03f),
           bar.colour);
  }
}

// An arrow that turns back on itself: the undo item.
void UndoIcon(Painter& p) {
  const Icon at(p);
  const Vec2 c = at(0.54f, 0.56f);
  const float r = at.s * 0.26f;
  // The half circle bulges right, from straight up to straight down. Its ends, at 0.56 - 0.26 =
  // 0.3 and 0.56 + 0.26 = 0.82, are the heights of `stem` and `foot`, and the capsules' 0.065 is
  // half the arc's width of 0.13, so the stroke keeps one thickness.
  const Shape arc = Arc(c, r, at.s * 0.13f, -kPi * 0.5f, kPi * 0.5f);
  const Shape stem = Capsule(at(0.54f, 0.3f), at(0.36f, 0.3f), at.s * 0.065f);
  const Shape head = Poly(at, {{0.14f, 0.3f}, {0.4f, 0.1f}, {0.4f, 0.5f}});
  const Shape foot = Capsule(at(0.54f, 0.82f), at(0.3f, 0.82f), at.s * 0.065f);
  Coloured(p, at, Union(Union(arc, stem), Union(head, foot)),
           VerticalGradient(at.box.yMin, engine::Rgba(255, 196, 90), at.box.yMax,
                            engine::Rgba(240, 120, 40)),
           engine::Rgba(150, 70, 20));
}

}  // namespace

void AddIconSprites(SpriteTable& t) {
  // A painter can be reached only through its row here, so a new icon needs one. The shared
  // signature, Painter& and no result, is what lets them all sit in one table as plain function
  // pointers.
  const std::vector<std::pair<const char*, void (*)(Painter&)>> icons{
      {sprites::kIconDiamond, Diamond},     {sprites::kIconHammer, Hammer},
      {sprites::kIconChange, Change},       {sprites::kIconCrown, Crown},
      {sprites::kIconGear, Gear},           {sprites::kIconSound, Sound},
      {sprites::kIconVibration, Vibration}, {sprites::kIconBack, Back},
      {sprites::kIconRestart, Restart},     {sprites::kIconPlus, Plus},
      {sprites::kIconCalendar, Calendar},   {sprites::kIconQuest, Quest},
      {sprites::kIconVideo, Video},         {sprites::kIconCheck, Check},
      {sprites::kIconArrow, Arrow},         {sprites::kIconStar, StarIcon},
      {sprites::kIconMoon, Moon},           {sprites::kIconPalette, PaletteIcon},
      {sprites::kIconMotion, MotionIcon},   {sprites::kIconRecords, RecordsIcon},
      {sprites::kIconUndo, UndoIcon},       {sprites::kIconRoad, RoadIcon}};
  for (const auto& [name, paint] : icons) {
    // The function pointer is copied into the lambda because `icons` is gone once this function
    // returns; a captured reference would dangle. The lettering argument is dropped, as no icon
    // draws text. Assigning by name means a repeated name would replace the earlier entry.
    t.named[name] = [paint = paint](Painter& p, Lettering*) { paint(p); };
  }
}

}  // namespace upmerge::render
