#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace upmerge::app {

// Adds the game's members to a state dump: the profile values, the board, the item in use, the
// combo count, the language, the dialogs shown and whether the combo banner is up. A value that
// the screen shown does not have is null.
void AddGameState(const engine::World& world, nlohmann::ordered_json& state);

}  // namespace upmerge::app
