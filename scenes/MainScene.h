#pragma once

namespace engine {
class World;
}

namespace scenes {

// Builds the main menu, "MainScene".
void BuildMainScene(engine::World& world);

}  // namespace scenes
