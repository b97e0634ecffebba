#pragma once

#include <SDL_keycode.h>

namespace engine {
class World;
}

namespace upmerge::app {

// What a key press does in the window. On the game screen the keys 1 to 5 tap the roads 1 to 5
// through the hit test, as a finger would (an open dialog takes the tap instead), and Escape goes
// back to the menu as the back button does. Elsewhere Escape quits. While a simulated advert's
// card is up, Escape does nothing: the card is closed with its own button.
enum class KeyAction { None, Quit };

KeyAction PressKey(engine::World& world, SDL_Keycode key);

}  // namespace upmerge::app
