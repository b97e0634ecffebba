#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the restart confirmation under the canvas, hidden; its root is named "restartBox".
engine::GameObject* BuildRestartBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
