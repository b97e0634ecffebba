#pragma once

#include <string>

#include "engine/Math.h"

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
// The colour a text of `colour` is written in: Night writes dark writing light (its lightness
// mirrored, its hue and opacity kept), since the surfaces it sits on turn dark; light writing,
// and every writing by Day, keeps its colour.
engine::Color TextColour(const Look& look, engine::Color colour);

}  // namespace upmerge::render
