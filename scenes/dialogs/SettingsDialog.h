#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the settings dialog under the canvas, hidden; its root is named "settingBox".
engine::GameObject* BuildSettingBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
