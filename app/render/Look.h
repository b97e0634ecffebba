#pragma once

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace upmerge::render {

// How the frontends draw a world for the player's comfort settings: the dark theme of its
// surfaces and writing, and the block colours that do not rely on telling hues apart. Sprites
// are painted and kept per look, so a change of look repaints them once.
struct Look {
  bool night = false;
  bool safeBlocks = false;
  bool operator==(const Look&) const = default;
};

// The look of `world`'s comfort settings.
Look LookOf(const engine::World& world);
// A short tag of a look for the keys of what is painted in it.
std::string LookTag(const Look& look);

}  // namespace upmerge::render
