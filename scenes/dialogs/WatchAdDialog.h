#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the advert reward dialog under the canvas, hidden; its root is named "watchAdBox".
engine::GameObject* BuildWatchAdBox(engine::World& world, engine::GameObject* canvas);

// Builds the advert reward button under `parent`: an object "ADItem" holding the button
// "OnADBtn", which shows the current advert reward and opens the advert reward dialog through
// the profile.
engine::GameObject* BuildADItem(engine::World& world, engine::GameObject* parent, engine::Vec3 pos);

}  // namespace scenes
