#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string>

namespace upmerge::app {

// The name of a key press in the window as the game's keys name it (app/common/GameKeys.h):
// Tab (with Shift: Shift+Tab), the arrows, Return (or the keypad's Enter), space, Escape, the
// digits 1 to 5 (main row or keypad) and the letters; none for any other key.
std::optional<std::string> KeyName(SDL_Keycode key, uint16_t modifiers);

}  // namespace upmerge::app
