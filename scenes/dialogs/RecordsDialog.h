#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the records dialog under the canvas, hidden, with its reset confirmation over it; its
// root is named "recordsBox", the confirmation's "resetRecordsBox".
engine::GameObject* BuildRecordsBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
