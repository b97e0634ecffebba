#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace engine {
class World;
}  // namespace engine

namespace engine::ui {

// The sprite of the ring drawn around the focused button; the frontend decides its look.
inline constexpr const char* kFocusRingSprite = "focus/ring";

// The buttons a tap can press now, in reading order (rows from the top, each from the left): a
// button counts when it is active and interactable and the hit test reaches it at its centre or
// near one of its corners, so that the buttons beneath an open dialog do not.
std::vector<Button*> TappableButtons(const World& world);

// Escape: presses the topmost tappable `cancel` button (a dialog's close or "no", a screen's
// back). False when there is none.
bool PressCancel(const World& world);
// Presses the tappable button whose shortcut is `key`. False when there is none.
bool PressShortcut(const World& world, char key);

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

// The keyboard focus of a world: one of the tappable buttons, shown by a ring (an object drawn
// over the button, as its last child). A move shows it; a press of the pointer hides it. When
// the focused button can no longer be tapped (a dialog opened over it, or it closed with its
// dialog), the focus goes back to the button it last left that can be tapped again (the one that
// opened the dialog), else to the first button of what is now on top.
class KeyFocus {
 public:
  static KeyFocus& Of(const World& world);

  // The focused button while the ring shows, else null.
  Button* Focused() const { return shown_ ? focused_.Get() : nullptr; }
  // Tab, Shift+Tab (round the buttons in reading order) and the arrows (to the nearest button
  // that way; none there leaves the focus). A first move shows the ring on the first button
  // (Shift+Tab: the last).
  void Move(World& world, FocusMove move);
  // Whether the move is a Tab from the last button or a Shift+Tab from the first, the ring
  // showing: a host that lets the keyboard leave the game there hides the ring instead.
  bool GoesRound(const World& world, FocusMove move) const;
  // Enter or Space: presses the focused button. False when none is focused.
  bool Press(World& world);
  void Hide();
  // Keeps the focus on a tappable button and the ring on it; the host calls it after every
  // frame and every key.
  void Follow(World& world);

 private:
  void Focus(World& world, Button* button);
  void PlaceRing(World& world);

  Ref<Button> focused_;
  Ref<GameObject> ring_;
  std::vector<Ref<Button>> left_;  // focused buttons that a dialog covered, oldest first
  bool shown_ = false;
};

}  // namespace engine::ui
