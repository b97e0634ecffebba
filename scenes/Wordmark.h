#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The game's name, "Upmerge", as a row of block tiles with one letter each, tilted in turn. The
// name is the same in every language. `tile` is the side of one tile in design units.
engine::GameObject* BuildWordmark(engine::World& world, engine::GameObject* parent,
                                  engine::Vec3 pos, float tile);

}  // namespace scenes
