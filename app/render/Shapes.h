#pragma once

#include <vector>

#include "app/render/Painter.h"

// Shape and paint builders for the procedural sprites. Coordinates are sprite pixels, y down.
namespace upmerge::render::shapes {

using engine::Color;
using engine::Vec2;

Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Circle(Vec2 centre, float radius);
Shape Ring(Vec2 centre, float radius, float thickness);
// A ring segment from angle a0 to a1 (radians, 0 = right, growing clockwise on screen).
Shape Arc(Vec2 centre, float radius, float thickness, float a0, float a1);
// A thick line with round ends.
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
// A star with `points` tips, the first pointing up.
Shape Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Offset(Shape s, float dx, float dy);
// Grows (positive) or shrinks (negative) a shape by `amount` pixels.
Shape Grow(Shape s, float amount);

Paint Solid(Color c);
Paint VerticalGradient(float y0, Color top, float y1, Color bottom);
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

// Colour helpers.
Color Mix(Color a, Color b, float t);
Color Lighten(Color c, float t);
Color Darken(Color c, float t);
Color WithAlpha(Color c, float a);
Color Hsv(float hueDegrees, float saturation, float value);

}  // namespace upmerge::render::shapes
