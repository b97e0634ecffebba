/*
 * Turns an SDL key code into the text name of a game key, trying Tab, a table of named keys, the
 * digits and the letters in turn. Only Tab looks at the modifiers.
 */
#include "app/desktop/Keys.h"

#include <array>
#include <utility>

namespace upmerge::app {

std::optional<std::string> KeyName(SDL_Keycode key, uint16_t modifiers) {
  if (key == SDLK_TAB) return (modifiers & KMOD_SHIFT) ? "Shift+Tab" : "Tab";
  static constexpr std::array<std::pair<SDL_Keycode, const char*>, 8> kNamed{{
      {SDLK_LEFT, "Left"},
      {SDLK_RIGHT, "Right"},
      {SDLK_UP, "Up"},
      {SDLK_DOWN, "Down"},
      {SDLK_RETURN, "Return"},
      {SDLK_KP_ENTER, "Return"},
      {SDLK_SPACE, "space"},
      {SDLK_ESCAPE, "Escape"},
  }};
  for (const auto& [code, name] : kNamed) {
    if (key == code) return name;
  }
  // The distance from the range's first key is added to '1': SDLK_3 gives '1' + 2, so "3".
  if (key >= SDLK_1 && key <= SDLK_5) return std::string(1, static_cast<char>('1' + key - SDLK_1));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_5) {
    return std::string(1, static_cast<char>('1' + key - SDLK_KP_1));
  }
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
  return std::nullopt;
}

}  // namespace upmerge::app
