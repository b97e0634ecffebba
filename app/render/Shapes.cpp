/*
 * Builds shapes as a bounding rectangle plus a signed distance function, negative inside, zero on
 * the edge and positive outside, and paints as functions from a point to a colour. The combining
 * functions wrap the distance functions they are given and derive new bounds from the old ones, so
 * a nested shape is a chain of closures that own their data. Nothing is drawn here: the work
 * happens when a distance or paint is called for a point.
 */
#include "app/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace upmerge::render::shapes {
namespace {

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

engine::Rect BoundsAround(Vec2 c, float r) {
  return {c.x - r, c.y - r, c.x + r, c.y + r};
}

engine::Rect UnionBounds(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
          std::max(a.yMax, b.yMax)};
}

// Projects p onto the segment and clamps to its ends. From (0, 0) to (10, 0), the point (13, 4)
// projects past the end, so h is 1 and the distance is 5. A segment of zero length counts as the
// point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
  const float len2 = ba.x * ba.x + ba.y * ba.y;
  const float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0.0f;
  return Length({pa.x - ba.x * h, pa.y - ba.y * h});
}

}  // namespace

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
  const Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
  const Vec2 half{(x1 - x0) / 2, (y1 - y0) / 2};
  // At most half the shorter side: a 100 by 40 box with radius 50 gets 20 and becomes a pill. The
  // corners must come in order, since clamp needs a limit that is not negative.
  const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return {{x0, y0, x1, y1}, [=](Vec2 p) {
            // qx and qy measure from the centre of the nearest corner's circle. For a box from 0
            // to 10 with radius 2, the point (12, 5) gives 4 and -3, hence a distance of 2; the
            // middle gives -3 and -3, hence -5.
            const float qx = std::abs(p.x - centre.x) - half.x + r;
            const float qy = std::abs(p.y - centre.y) - half.y + r;
            const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
          }};
}

Shape Circle(Vec2 centre, float radius) {
  return {BoundsAround(centre, radius), [=](Vec2 p) {
            return Length({p.x - centre.x, p.y - centre.y}) - radius;
          }};
}

Shape Ring(Vec2 centre, float radius, float thickness) {
  // The radius runs along the middle of the band: radius 10 with thickness 4 covers 8 to 12.
  return {BoundsAround(centre, radius + thickness / 2), [=](Vec2 p) {
            return std::abs(Length({p.x - centre.x, p.y - centre.y}) - radius) - thickness / 2;
          }};
}

// Expects a0 <= a1. The bounds are those of the full ring, however short the sweep.
Shape Arc(Vec2 centre, float radius, float thickness, float a0, float a1) {
  const Vec2 e0{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)};
  const Vec2 e1{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
  return {BoundsAround(centre, radius + thickness / 2), [=](Vec2 p) {
            // atan2 answers within -pi to pi, so the angle is moved into the turn that starts at
            // a0 before it is compared with a1. With a0 = pi/2, an angle of -3pi/4 becomes 5pi/4.
            float angle = std::atan2(p.y - centre.y, p.x - centre.x);
            const float twoPi = 2 * std::numbers::pi_v<float>;
            while (angle < a0) angle += twoPi;
            while (angle > a0 + twoPi) angle -= twoPi;
            if (angle <= a1) {
              return std::abs(Length({p.x - centre.x, p.y - centre.y}) - radius) - thickness / 2;
            }
            // Beyond the sweep the nearer end point decides, which gives the arc round ends.
            const float d0 = Length({p.x - e0.x, p.y - e0.y});
            const float d1 = Length({p.x - e1.x, p.y - e1.y});
            return std::min(d0, d1) - thickness / 2;
          }};
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
  return {{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
           std::max(a.y, b.y) + radius},
          [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; }};
}

// Needs at least one point. The outline closes itself from the last point to the first, and where
// it crosses itself the even-odd rule decides what is inside.
Shape Polygon(std::vector<Vec2> points) {
  engine::Rect bounds{points.front().x, points.front().y, points.front().x, points.front().y};
  for (Vec2 v : points) bounds = UnionBounds(bounds, {v.x, v.y, v.x, v.y});
  return {
      bounds, [pts = std::move(points)](Vec2 p) {
        float best = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Vec2 a = pts[i], b = pts[j];
          best = std::min(best, SegmentDistance(p, a, b));
          // Counts edges crossed by a ray to the right. Comparing with > on both ends counts a
          // shared corner once and skips level edges, so the division never has a zero divisor.
          if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
          }
        }
        return inside ? -best : best;
      }};
}

Shape Star(Vec2 centre, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Minus a quarter turn points up because y grows downwards. Five points make ten corners, 36
    // degrees apart, alternating outer and inner; `points` must be at least 1.
    const float a = rotation - std::numbers::pi_v<float> / 2 +
                    static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
    pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return Polygon(std::move(pts));
}

Shape Union(Shape a, Shape b) {
  return {UnionBounds(a.bounds, b.bounds), [da = std::move(a.distance), db = std::move(b.distance)](
                                               Vec2 p) { return std::min(da(p), db(p)); }};
}

Shape Subtract(Shape a, Shape b) {
  // Negating b swaps its inside and outside: 5 deep in a and 2 deep in b gives max(-5, 2) = 2,
  // outside. Cutting cannot enlarge a, so its bounds still hold.
  return {a.bounds, [da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
            return std::max(da(p), -db(p));
          }};
}

Shape Intersect(Shape a, Shape b) {
  // Shapes whose bounds do not meet give an inverted rectangle, with a minimum above its maximum.
  const engine::Rect bounds{
      std::max(a.bounds.xMin, b.bounds.xMin), std::max(a.bounds.yMin, b.bounds.yMin),
      std::min(a.bounds.xMax, b.bounds.xMax), std::min(a.bounds.yMax, b.bounds.yMax)};
  return {bounds, [da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
            return std::max(da(p), db(p));
          }};
}

Shape Offset(Shape s, float dx, float dy) {
  const engine::Rect b = s.bounds;
  return {{b.xMin + dx, b.yMin + dy, b.xMax + dx, b.yMax + dy},
          [d = std::move(s.distance), dx, dy](Vec2 p) {
            // Moving the shape forward means sampling it at the point moved back.
            return d({p.x - dx, p.y - dy});
          }};
}

Shape Grow(Shape s, float amount) {
  const engine::Rect b = s.bounds;
  // A point 3 pixels outside has distance -1 after growing by 4, so it is now inside.
  return {{b.xMin - amount, b.yMin - amount, b.xMax + amount, b.yMax + amount},
          [d = std::move(s.distance), amount](Vec2 p) { return d(p) - amount; }};
}

Paint Solid(Color c) {
  return [c](Vec2) { return c; };
}

Paint VerticalGradient(float y0, Color top, float y1, Color bottom) {
  return [=](Vec2 p) {
    // Without a positive height the paint is `top` everywhere, which also avoids dividing by zero.
    const float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Mix(top, bottom, t);
  };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
  return [=](Vec2 p) {
    const float t = radius > 0
                        ? std::clamp(Length({p.x - centre.x, p.y - centre.y}) / radius, 0.0f, 1.0f)
                        : 1.0f;
    return Mix(inner, outer, t);
  };
}

Color Mix(Color a, Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
          engine::Lerp(a.a, b.a, t)};
}

Color Lighten(Color c, float t) {
  // The target takes c's own alpha, so only the colour changes and not the opacity.
  return Mix(c, {1, 1, 1, c.a}, t);
}

Color Darken(Color c, float t) {
  return Mix(c, {0, 0, 0, c.a}, t);
}

Color WithAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}

Color Hsv(float hueDegrees, float saturation, float value) {
  // Wraps any finite hue into 0 to 6, a sixth of the circle per unit: -30 becomes 330, then 5.5.
  // The second fmod brings a sum of 360 back to 0.
  const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float c = value * saturation;
  // x is the middle channel, rising and falling within each pair of sixths. Hue 30 at full
  // saturation and value has h = 0.5 and x = 0.5, which gives (1, 0.5, 0).
  const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  const float m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

}  // namespace upmerge::render::shapes
