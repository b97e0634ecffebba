#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the daily sign-up dialog under the canvas, hidden; its root is named "dailyRewardBox".
engine::GameObject* BuildDailyRewardBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
