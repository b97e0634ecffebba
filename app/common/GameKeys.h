#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace upmerge::app {

// What the game's keys do, in the window and in the page alike. On the game screen the keys 1
// to 5 tap the roads 1 to 5 through the hit test, as a finger would (an open dialog takes the
// tap instead), and Escape goes back to the menu as the back button does. Elsewhere Escape
// quits. While a simulated advert's card is up, Escape does nothing: the card is closed with its
// own button.
enum class KeyAction { None, Quit };

// The key of road `road`, 0 to 4 (the key 1 to 5).
KeyAction PressRoadKey(engine::World& world, int road);
// Escape.
KeyAction PressBackKey(engine::World& world);

// The headless driver line that does what the key does, for a recording of the play; none where
// the key does nothing or quits. Escape presses the back button even under a dialog, where the
// replayed tap lands on the dialog instead.
std::optional<std::string> RoadKeyCommand(const engine::World& world, int road);
std::optional<std::string> BackKeyCommand(const engine::World& world);

}  // namespace upmerge::app
