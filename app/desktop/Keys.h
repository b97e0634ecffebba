#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string>

#include "app/common/GameKeys.h"

namespace upmerge::app {

// What a key press does in the window: the digit keys 1 to 5 (main row or keypad) and Escape,
// as GameKeys.h says; other keys do nothing.
KeyAction PressKey(engine::World& world, SDL_Keycode key);

// The headless driver line that does what the key does on the screen shown, for a recording of
// the play: a tap on the road, or on the game screen's back button for Escape (which the key
// presses even under a dialog, where the tap would land on the dialog). None for a key that does
// nothing there or quits.
std::optional<std::string> KeyCommand(const engine::World& world, SDL_Keycode key);

}  // namespace upmerge::app
