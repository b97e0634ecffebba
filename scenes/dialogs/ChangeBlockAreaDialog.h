#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the change-block-area dialog under the canvas, hidden; its root is named
// "ChangeBlockAreaBox".
engine::GameObject* BuildChangeBlockAreaBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
