#pragma once

namespace engine {
class World;
}

namespace scenes {

// Builds the loading screen, "LoadingScene".
void BuildLoadingScene(engine::World& world);

}  // namespace scenes
