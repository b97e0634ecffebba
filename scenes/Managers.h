#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The managers every screen carries: the saved-value store, the profile, the configuration
// tables, the sound player with the game's clips, and the bridge to the Android layer on its own
// object. Build them before the rest of a screen, so that the profile has loaded its saved values
// before any other component reads them. Returns the managers' object, where a screen adds a
// manager of its own.
engine::GameObject* BuildManagers(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
