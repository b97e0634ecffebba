#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace upmerge::app {

// The live objects of a world, one line each in tree order, indented two blanks per level:
// "OnPlayBtn [Image, Button]", with " (inactive)" after an object that is switched off itself.
std::vector<std::string> SceneTreeLines(const engine::World& world);

}  // namespace upmerge::app
