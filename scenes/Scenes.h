#pragma once

namespace engine {
class World;
}

namespace scenes {

// The screen names the game switches between.
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kGameScene = "GameScene";

// Registers the builders of every screen of the game with the world.
void RegisterAllScenes(engine::World& world);

}  // namespace scenes
