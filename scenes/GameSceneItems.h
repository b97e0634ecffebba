#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// An item button, named `name` or else "OnItemBtn<itemId>": the item's icon, which pulses while
// the item is in use, over a tag with its price in diamonds. A tap goes to SkillItem::OnItemBtn.
// The game screen's item bar and the game-over dialog's item offer both use it.
engine::GameObject* BuildItemButton(engine::World& world, engine::GameObject* parent,
                                    int32_t itemId, engine::Vec3 pos, const std::string& name = "");

}  // namespace scenes
