#pragma once

#include <SDL_keycode.h>

namespace upmerge::app {

// What a key press does in the window. The game screen's keys (1 to 5 send into the roads,
// Escape goes back) are bound here when that screen takes them; until then Escape quits.
enum class KeyAction { None, Quit };

KeyAction ActionForKey(SDL_Keycode key);

}  // namespace upmerge::app
