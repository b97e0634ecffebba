#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the advert reward dialog under the canvas, hidden; its root is named "watchAdBox".
engine::GameObject* BuildWatchAdBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
