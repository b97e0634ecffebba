#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {
class World;
class Image;
class Text;
class Outline;
}  // namespace engine

namespace engine::ui {

// One thing to draw, in canvas units: an image or a text, in the rectangle `rect` of its own
// space, mapped to the canvas by `toCanvas`. The pointers stay valid until the world ticks.
struct DrawCommand {
  Affine toCanvas;
  Rect rect;
  const Image* image = nullptr;
  const Text* text = nullptr;
  const Outline* outline = nullptr;  // with text only
  float fit = 1;                     // the scale that fits it to the screen (Placement::fit)
};

// Everything the current frame shows, back to front.
std::vector<DrawCommand> BuildDrawList(const World& world);

}  // namespace engine::ui
