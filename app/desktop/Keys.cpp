/*
 * Maps SDL key codes to the game's key actions. PressKey acts on the world and KeyCommand only
 * names the matching script line; both use RoadOfKey, so they agree on the keys.
 */
#include "app/desktop/Keys.h"

namespace upmerge::app {
namespace {

// The road index of a digit key 1..5 (main row or keypad), or -1.
int RoadOfKey(SDL_Keycode key) {
  // Key 3 gives 2: roads count from 0.
  if (key >= SDLK_1 && key <= SDLK_5) return static_cast<int>(key - SDLK_1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_5) return static_cast<int>(key - SDLK_KP_1);
  return -1;
}

}  // namespace

KeyAction PressKey(engine::World& world, SDL_Keycode key) {
  if (key == SDLK_ESCAPE) return PressBackKey(world);
  const int road = RoadOfKey(key);
  return road >= 0 ? PressRoadKey(world, road) : KeyAction::None;
}

std::optional<std::string> KeyCommand(const engine::World& world, SDL_Keycode key) {
  if (key == SDLK_ESCAPE) return BackKeyCommand(world);
  const int road = RoadOfKey(key);
  return road >= 0 ? RoadKeyCommand(world, road) : std::nullopt;
}

}  // namespace upmerge::app
