#include "app/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace upmerge::render {
namespace {

using engine::Vec2;

void AddQuad(std::vector<Vec2>& out, float u0, float v0, float u1, float v1) {
  out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// The point where the ray from the centre at `angle` (clockwise from up) leaves the unit square.
Vec2 SquareEdge(float angle) {
  const float dx = std::sin(angle), dy = -std::cos(angle);
  // Stretches the larger component to 0.5, which puts the point on an edge. At 45 degrees both are
  // about 0.707, so is reach, and the point is the corner (1, 0). The larger one is at least about
  // 0.707, so the division is by no zero.
  const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

std::vector<Vec2> RadialFan(float amount) {
  const float twoPi = 2 * std::numbers::pi_v<float>;
  const float end = amount * twoPi;
  // The fan's rim runs along the square's edges, so it needs a point at every corner it passes.
  std::vector<float> angles{0};
  for (int corner = 0; corner < 4; ++corner) {
    // Corners lie at 45, 135, 225 and 315 degrees. An amount of 0.25 ends at 90, giving the angles
    // 0, 45 and 90 and two triangles.
    const float a = (static_cast<float>(corner) + 0.5f) * twoPi / 4;
    if (a < end) angles.push_back(a);
  }
  angles.push_back(end);
  std::vector<Vec2> out;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    out.insert(out.end(), {{0.5f, 0.5f}, SquareEdge(angles[i]), SquareEdge(angles[i + 1])});
  }
  return out;
}

}  // namespace

std::optional<engine::Rect> FillBox(engine::FillMethod method, float amount) {
  const float t = std::clamp(amount, 0.0f, 1.0f);
  switch (method) {
    case engine::FillMethod::None:
      return engine::Rect{0, 0, 1, 1};
    case engine::FillMethod::Horizontal:
      return engine::Rect{0, 0, t, 1};
    case engine::FillMethod::Vertical:
      // v runs down, so an amount of 0.25 gives v from 0.75 to 1, the bottom quarter.
      return engine::Rect{0, 1 - t, 1, 1};
    case engine::FillMethod::Radial360:
      break;
  }
  return std::nullopt;
}

std::vector<Vec2> FillTriangles(engine::FillMethod method, float amount) {
  std::vector<Vec2> out;
  if (const std::optional<engine::Rect> box = FillBox(method, amount)) {
    if (box->Width() > 0 && box->Height() > 0) {
      AddQuad(out, box->xMin, box->yMin, box->xMax, box->yMax);
    }
    return out;
  }
  const float t = std::clamp(amount, 0.0f, 1.0f);
  return t > 0 ? RadialFan(t) : out;
}

Vec2 RectPoint(const engine::Rect& rect, Vec2 uv) {
  return {rect.xMin + uv.x * rect.Width(), rect.yMax - uv.y * rect.Height()};
}

engine::Rect TextBox(const engine::Rect& rect, float width, float height, engine::TextAlign align) {
  // A centred text wider than the rectangle sticks out equally on both sides.
  float x0 = (rect.xMin + rect.xMax - width) / 2;
  if (align == engine::TextAlign::Left) x0 = rect.xMin;
  if (align == engine::TextAlign::Right) x0 = rect.xMax - width;
  const float y0 = (rect.yMin + rect.yMax - height) / 2;
  return {x0, y0, x0 + width, y0 + height};
}

int SpriteTextureSize(float pixels) {
  constexpr int kLargest = 4096;
  return static_cast<int>(std::lround(std::clamp(pixels, 1.0f, static_cast<float>(kLargest))));
}

bool Straight(const engine::Affine& m) {
  // d is negative when up stays up, because output y runs down.
  return m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0;
}

int OutlinePixels(const engine::Outline& outline, float scaleY) {
  return std::max(1, static_cast<int>(std::lround(outline.effectDistance * scaleY)));
}

float ScaleX(const engine::Affine& m) {
  // The length of the mapped x unit, which a rotation leaves unchanged.
  return std::hypot(m.a, m.b);
}

float ScaleY(const engine::Affine& m) {
  return std::hypot(m.c, m.d);
}

PixelSize SpriteSizeFor(const engine::ui::DrawCommand& command, const engine::Affine& toPixel) {
  const float width = command.rect.Width() * ScaleX(toPixel);
  const float height = command.rect.Height() * ScaleY(toPixel);
  if (width < 0.5f || height < 0.5f) return {};
  // A picture scaled by its object or a parent (a pop, a pulse, the banner's growth) is drawn
  // from its texture at rest: one texture serves every frame of the animation. The scale that
  // fits it to the screen is part of its size.
  const float fit = command.fit > 0 ? command.fit : 1;
  const float sx = ScaleX(command.toCanvas) / fit, sy = ScaleY(command.toCanvas) / fit;
  return {SpriteTextureSize(width / sx), SpriteTextureSize(height / sy)};
}

}  // namespace upmerge::render
