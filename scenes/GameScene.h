#pragma once

namespace engine {
class World;
}

namespace scenes {

// Builds the game screen, "GameScene".
void BuildGameScene(engine::World& world);

}  // namespace scenes
