#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the daily quest dialog under the canvas, hidden; its root is named "dailyQuestBox".
engine::GameObject* BuildDailyQuestBox(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
