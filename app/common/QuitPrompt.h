#pragma once

namespace engine {
class World;
}

namespace upmerge::app {

// The window's question on the bare menu, when Escape asks to quit: a small dialog "quitBox"
// over the menu, whose Yes quits the game and whose No (or Escape again) stays.
void ShowQuitPrompt(engine::World& world);

}  // namespace upmerge::app
