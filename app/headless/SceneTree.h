#pragma once

#include <string>
#include <vector>

#include "app/render/Letterbox.h"

namespace engine {
class World;
}

namespace upmerge::app {

// The live objects of a world, one line each in tree order, indented two blanks per level:
// "OnPlayBtn [Image, Button]", with " (inactive)" after an object that is switched off itself.
// With a window, the line of every object shown ends with " @ X Y W H": the box its rectangle
// covers in the window's pixels, origin at the top left.
std::vector<std::string> SceneTreeLines(const engine::World& world,
                                        const render::WindowView* window = nullptr);

}  // namespace upmerge::app
