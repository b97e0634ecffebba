/*
 * Value types for points, colours, rectangles and 2D affine maps, with comparisons that are exact
 * and have no tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  bool operator==(const Color&) const = default;
};

// Channels run 0..255 but alpha is already a fraction; nothing is clamped.
inline Color Rgba(int r, int g, int b, float a = 1.0f) {
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// t is not clamped: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The right-hand map applies first: Translate(10, 0) * Scale(2, 2) takes (1, 1) to (12, 2).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  Affine Inverse() const {
    float det = Determinant();
    // A map that flattens the plane, such as a scale of 0, has no inverse; the all-zero map
    // returned sends every point to the origin and avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Positive angles turn the x axis towards the y axis: 90 degrees takes (1, 0) to about (0, 1).
  static Affine Rotate(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

// An axis-aligned rectangle in an object's own space.
struct Rect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  // All four edges count as inside, so a point on a shared edge is in both rectangles.
  bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

}  // namespace engine
