#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/render/Look.h"
#include "engine/Math.h"

namespace upmerge::render {

// A shape as a signed distance in pixels (negative inside), with the box it lies in.
struct Shape {
  engine::Rect bounds;
  std::function<float(engine::Vec2)> distance;
};

// The colour of a shape at a pixel: a solid colour or a gradient.
using Paint = std::function<engine::Color(engine::Vec2)>;

// A software canvas that sprites are drawn on: anti-aliased shapes blended source-over.
// Pixel centres are at (x + 0.5, y + 0.5), y grows downwards.
class Painter {
 public:
  // `look`: the comfort look the sprite is painted in.
  Painter(int width, int height, Look look = {});
  // A painter for a sprite painted band by band (StartBand): it holds no pixels until a band
  // starts, and then only the band's, so that a large sprite needs no memory for all its rows.
  static Painter InBands(int width, int height, Look look = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  const Look& look() const { return look_; }
  // Limits every later fill to the rows from `from` up to (not with) `to`: a sprite painted band
  // by band, each band with every fill, ends with the pixels of one painting whole.
  void SetRows(int from, int to);
  // Holds the rows from `from` up to (not with) `to` only, all clear, and limits every later fill
  // to them: the next band of a sprite painted in bands.
  void StartBand(int from, int to);

  // Blends `paint` where `shape` covers; `feather` widens the edge (a soft shadow or glow).
  void Fill(const Shape& shape, const Paint& paint, float feather = 1);
  void Fill(const Shape& shape, engine::Color color, float feather = 1);
  // Blends a coverage mask (0..255 per pixel, row-major, maskWidth wide) placed at (x, y).
  void FillMask(const std::vector<unsigned char>& mask, int maskWidth, int x, int y,
                const Paint& paint);
  // The pixel at (x, y), straight alpha; y in the rows it holds (all but in bands).
  engine::Color At(int x, int y) const;

  // The pixels it holds as bytes, four a pixel in the order red, green, blue, alpha (straight
  // alpha), row-major from the top: what an RGBA32 surface or a browser's image data holds.
  std::vector<uint8_t> ToRgba() const;
  // The same for the rows from `from` up to (not with) `to` of those it holds, written to `out`.
  void RowsToRgba(int from, int to, uint8_t* out) const;

 private:
  // A square of pixels Fill settles at once where it can, [x0, x1) x [y0, y1).
  struct Tile {
    int x0, y0, x1, y1;
  };
  static constexpr int kTile = 8;
  void FillTile(const Shape& shape, const Paint& paint, float feather, const Tile& t);
  void Blend(int x, int y, engine::Color c, float coverage);
  engine::Color& Pixel(int x, int y);
  const engine::Color& Pixel(int x, int y) const;
  int HeldTo() const;  // the row after the last it holds

  int width_;
  int height_;
  Look look_;
  int rowFrom_ = 0, rowTo_;            // the rows fills may touch
  int firstHeld_ = 0;                  // the first row it holds
  std::vector<engine::Color> pixels_;  // the rows it holds, premultiplied alpha
};

}  // namespace upmerge::render
