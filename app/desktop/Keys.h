#pragma once

#include <SDL_keycode.h>

#include "app/common/GameKeys.h"

namespace upmerge::app {

// What a key press does in the window: the digit keys 1 to 5 (main row or keypad) and Escape,
// as GameKeys.h says; other keys do nothing.
KeyAction PressKey(engine::World& world, SDL_Keycode key);

}  // namespace upmerge::app
