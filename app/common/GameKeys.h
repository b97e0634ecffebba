#pragma once

#include <string>

namespace engine {
class World;
}

namespace upmerge::app {

// The game's keys, by the names the headless driver's `key` gives them, as the window and the
// page turn their key presses into them:
// - `Tab`, `Shift+Tab` and the arrows `Left`, `Right`, `Up`, `Down` move the focus ring over the
//   buttons that can be tapped (engine/ui/Focus.h); `Return` and `space` press the focused one;
// - `Escape` goes back: it presses the close or "no" of the topmost dialog, else the game
//   screen's back button; on the bare menu it asks whether to quit, where the host quits at all;
// - `1` to `5` tap the roads 1 to 5 through the hit test on the game screen, as a finger would
//   (an open dialog takes the tap instead);
// - `h`, `c` and `u` press the hammer, the change item and undo (a button's shortcut key).
// Whether `name` is one of them.
bool IsGameKey(const std::string& name);

// What the host lets Escape do on the bare menu: ask whether to quit (the window) or nothing
// (the page, which a player leaves as any other page).
enum class MenuEscape { AsksToQuit, DoesNothing };

// Presses the key `name`; whether the game took it (a key it does not know it leaves alone).
bool PressGameKey(engine::World& world, const std::string& name, MenuEscape menuEscape);

// The page is left with Tab as any other page: Tab on the last button (Shift+Tab on the first)
// hides the ring, and the host leaves the key to the browser, which moves the focus on out of the
// game. Whether the key is left so.
bool TabLeavesTheGame(engine::World& world, const std::string& name);

}  // namespace upmerge::app
