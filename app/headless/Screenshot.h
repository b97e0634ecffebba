#pragma once

#include <string>

#include "app/render/Letterbox.h"

namespace engine {
class World;
}

namespace upmerge::app {

// Renders the current frame of a world offscreen, as a window of the given shape shows it, and
// writes it as a PNG file.
class Screenshotter {
 public:
  virtual ~Screenshotter() = default;
  // False with a one-line `error` when the image cannot be made or written.
  virtual bool Write(engine::World& world, const render::WindowView& window,
                     const std::string& path, std::string& error) = 0;
  // Renders the current frame offscreen and writes nothing, as a window would draw it; false
  // with a one-line `error` when it cannot.
  virtual bool Draw(engine::World& world, const render::WindowView& window, std::string& error) = 0;
};

}  // namespace upmerge::app
