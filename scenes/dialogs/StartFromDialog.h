#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the start-from chooser under the canvas, hidden; its root is named "startFromBox".
engine::GameObject* BuildStartFromBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
