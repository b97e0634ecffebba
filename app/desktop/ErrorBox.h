#pragma once

#include <string>

namespace upmerge::app {

// Shows `message` in an error box and waits until the player closes it. The box runs in a
// process group of its own that ends with the game: SIGTERM or SIGINT to the game, or the game
// being killed, closes the box and leaves no process behind (SDL would show it from a child of
// its own, or through zenity, deaf to both signals).
void ShowErrorBox(const std::string& message);

}  // namespace upmerge::app
