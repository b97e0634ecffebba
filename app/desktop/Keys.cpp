#include "app/desktop/Keys.h"

namespace upmerge::app {

KeyAction ActionForKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE ? KeyAction::Quit : KeyAction::None;
}

}  // namespace upmerge::app
