#include "app/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace upmerge::render {
namespace {

// Rounds half away from zero as lround does, without its call: the float is exact in a double,
// and so is its sum with a half.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5);
}

}  // namespace

Painter::Painter(int width, int height, Look look)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      look_(look),
      rowTo_(height_),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_),
              engine::Color{0, 0, 0, 0}) {}

Painter Painter::InBands(int width, int height, Look look) {
  Painter painter(0, 0, look);
  painter.width_ = std::max(width, 1);
  painter.height_ = std::max(height, 1);
  painter.StartBand(0, 0);
  return painter;
}

int Painter::HeldTo() const {
  return firstHeld_ + static_cast<int>(pixels_.size() / static_cast<size_t>(width_));
}

engine::Color& Painter::Pixel(int x, int y) {
  return pixels_[static_cast<size_t>(y - firstHeld_) * static_cast<size_t>(width_) +
                 static_cast<size_t>(x)];
}

const engine::Color& Painter::Pixel(int x, int y) const {
  return pixels_[static_cast<size_t>(y - firstHeld_) * static_cast<size_t>(width_) +
                 static_cast<size_t>(x)];
}

void Painter::SetRows(int from, int to) {
  rowFrom_ = std::clamp(from, firstHeld_, HeldTo());
  rowTo_ = std::clamp(to, rowFrom_, HeldTo());
}

void Painter::StartBand(int from, int to) {
  firstHeld_ = std::clamp(from, 0, height_);
  const int rows = std::clamp(to, firstHeld_, height_) - firstHeld_;
  // The storage of the last band serves again: a band needs no fresh memory of its own.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(rows),
                 engine::Color{0, 0, 0, 0});
  SetRows(from, to);
}

void Painter::Blend(int x, int y, engine::Color c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  engine::Color& p = Pixel(x, y);
  p.r = c.r * a + p.r * (1 - a);
  p.g = c.g * a + p.g * (1 - a);
  p.b = c.b * a + p.b * (1 - a);
  p.a = a + p.a * (1 - a);
}

void Painter::Fill(const Shape& shape, const Paint& paint, float feather) {
  feather = std::max(feather, 1.0f);
  const float pad = feather + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.xMin - pad)));
  const int y0 = std::max(rowFrom_, static_cast<int>(std::floor(shape.bounds.yMin - pad)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.xMax + pad)));
  const int y1 = std::min(rowTo_, static_cast<int>(std::ceil(shape.bounds.yMax + pad)));
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      FillTile(shape, paint, feather, {tx, ty, std::min(tx + kTile, x1), std::min(ty + kTile, y1)});
    }
  }
}

// A shape's distance changes by no more than the way moved, so the distance at a tile's middle
// tells a tile wholly inside (every pixel fully covered) or wholly outside (none) without asking
// each pixel; only tiles across the edge ask every pixel. The margin keeps float rounding on the
// safe side: a tile judged whole gets exactly what each pixel would.
void Painter::FillTile(const Shape& shape, const Paint& paint, float feather, const Tile& t) {
  const float midX = static_cast<float>(t.x0 + t.x1) / 2,
              midY = static_cast<float>(t.y0 + t.y1) / 2;
  const float reach =
      std::hypot(static_cast<float>(t.x1 - t.x0), static_cast<float>(t.y1 - t.y0)) / 2;
  const float d = shape.distance({midX, midY});
  const float margin = reach + feather / 2 + 1;
  if (d >= margin) return;
  const bool whole = d <= -margin;
  for (int y = t.y0; y < t.y1; ++y) {
    for (int x = t.x0; x < t.x1; ++x) {
      const engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float coverage =
          whole ? 1.0f : std::clamp(0.5f - shape.distance(p) / feather, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint(p), coverage);
    }
  }
}

void Painter::Fill(const Shape& shape, engine::Color color, float feather) {
  Fill(
      shape, [color](engine::Vec2) { return color; }, feather);
}

void Painter::FillMask(const std::vector<unsigned char>& mask, int maskWidth, int x, int y,
                       const Paint& paint) {
  if (maskWidth <= 0) return;
  const int maskHeight = static_cast<int>(mask.size()) / maskWidth;
  const int myFrom = std::max(0, rowFrom_ - y), myTo = std::min(maskHeight, rowTo_ - y);
  for (int my = myFrom; my < myTo; ++my) {
    for (int mx = 0; mx < maskWidth; ++mx) {
      const int px = x + mx, py = y + my;
      if (px < 0 || px >= width_) continue;
      const unsigned char m = mask[static_cast<size_t>(my * maskWidth + mx)];
      if (m == 0) continue;
      const engine::Vec2 p{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
      Blend(px, py, paint(p), static_cast<float>(m) / 255.0f);
    }
  }
}

engine::Color Painter::At(int x, int y) const {
  const engine::Color& p = Pixel(x, y);
  if (p.a <= 0) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Painter::ToRgba() const {
  std::vector<uint8_t> bytes(pixels_.size() * 4);
  RowsToRgba(firstHeld_, HeldTo(), bytes.data());
  return bytes;
}

void Painter::RowsToRgba(int from, int to, uint8_t* out) const {
  const auto row = [this](int y) {
    return static_cast<size_t>(y - firstHeld_) * static_cast<size_t>(width_);
  };
  for (size_t i = row(std::max(from, firstHeld_)), end = row(std::min(to, HeldTo())); i < end;
       ++i) {
    const engine::Color& p = pixels_[i];
    if (p.a > 0) {
      out[0] = ToByte(p.r / p.a);
      out[1] = ToByte(p.g / p.a);
      out[2] = ToByte(p.b / p.a);
      out[3] = ToByte(p.a);
    } else {
      out[0] = out[1] = out[2] = out[3] = 0;
    }
    out += 4;
  }
}

}  // namespace upmerge::render
