#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the game-over dialog: the item offer, then the new-game question under the canvas, hidden;
// its root is named "gameOverBox".
engine::GameObject* BuildGameOverBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
