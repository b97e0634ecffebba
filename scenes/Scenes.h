#pragma once

#include "game/screens/SceneNames.h"  // the names it registers

namespace engine {
class World;
}

namespace scenes {

// Registers the builders of every screen of the game with the world.
void RegisterAllScenes(engine::World& world);

}  // namespace scenes
