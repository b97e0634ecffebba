#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the diamonds-received dialog under the canvas, hidden; its root is named "getDiamondBox".
engine::GameObject* BuildGetDiamondBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
