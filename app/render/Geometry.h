#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Widgets.h"

namespace upmerge::render {

// The part of an image that its fill shows, as triangles (three points each) in texture
// coordinates: u from the left edge, v from the top edge, both 0..1. Horizontal fills from the
// left, Vertical from the bottom, Radial360 clockwise from the top; no fill shows it all.
std::vector<engine::Vec2> FillTriangles(engine::FillMethod method, float amount);

// The part of an image that a straight fill (or no fill) shows, as a box in texture coordinates
// (xMin, yMin the top-left corner); nothing for a radial fill. The box is empty when a fill
// shows nothing.
std::optional<engine::Rect> FillBox(engine::FillMethod method, float amount);

// A point of `rect` (y up) by texture coordinates (v down).
engine::Vec2 RectPoint(const engine::Rect& rect, engine::Vec2 uv);

// Where a text block of the given size sits in `rect`: aligned across, centred up and down.
engine::Rect TextBox(const engine::Rect& rect, float width, float height, engine::TextAlign align);

// The texture size of a sprite `pixels` wide (or high) at rest: its own size, which keeps it
// sharp, within what a texture may be.
int SpriteTextureSize(float pixels);

// Whether a map from own units (y up) to output pixels (y down) is unturned and unmirrored.
bool Straight(const engine::Affine& m);

// The width of a text's outline ring in pixels, at `scaleY` pixels a unit.
int OutlinePixels(const engine::Outline& outline, float scaleY);

// Pixels per own unit along a map's x and y axes.
float ScaleX(const engine::Affine& m);
float ScaleY(const engine::Affine& m);

struct PixelSize {
  int width = 0;
  int height = 0;
};
// The texture size of an image command drawn through `toPixel` (its map from own units to output
// pixels): its size at rest, by SpriteTextureSize, also while it is scaled; 0 x 0 when it covers
// less than half a pixel either way.
PixelSize SpriteSizeFor(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);

}  // namespace upmerge::render
