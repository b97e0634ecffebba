#pragma once

#include <SDL_events.h>

#include <cstdint>

#include "app/common/PointerInput.h"

namespace upmerge::app {

class GameHost;
class GameWindow;

// The window's main loop: events in, frames of about 1/60 s out. It ticks while the window is
// in the foreground and draws a frame only when it differs from the one on screen; in the
// background (focus lost, minimised) the game is paused and the loop only waits for events.
// Ends on Escape, a window close, or the game's own quit.
class DesktopLoop {
 public:
  DesktopLoop(GameHost& host, GameWindow& window) : host_(host), window_(window) {}
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void Press(float viewX, float viewY, bool down);
  void SetBackground(bool background);
  void Frame();

  GameHost& host_;
  GameWindow& window_;
  PointerInput pointer_;
  bool quit_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool paused_ = false;
  bool redraw_ = false;  // the window lost its picture
  int64_t activeFinger_ = -1;
  uint64_t lastFrame_ = 0;
};

}  // namespace upmerge::app
