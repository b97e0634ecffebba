#pragma once

#include <SDL_events.h>

#include <cstdint>

#include "app/common/PointerInput.h"

namespace upmerge::app {

class GameHost;
class GameWindow;
class PlayRecording;

// The window's main loop: events in, frames of about 1/60 s out. It ticks while the window is
// in the foreground and draws a frame only when it differs from the one on screen; in the
// background (minimised or hidden) the game is paused and the loop only waits for events; a
// window that only lost the focus plays on. Ends on a window close, or the game's own quit.
class DesktopLoop {
 public:
  // With `recording`, what the player does is written there.
  DesktopLoop(GameHost& host, GameWindow& window, PlayRecording* recording = nullptr)
      : host_(host), window_(window), recording_(recording) {}
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void Press(float viewX, float viewY, bool down);
  void SetBackground(bool background);
  void Frame();
  void Key(SDL_Keycode key, uint16_t modifiers);

  GameHost& host_;
  GameWindow& window_;
  PlayRecording* recording_;
  PointerInput pointer_;
  bool quit_ = false;
  bool hidden_ = false;  // minimised or hidden: the game is in the background
  bool paused_ = false;
  bool redraw_ = false;  // the window lost its picture
  int64_t activeFinger_ = -1;
  uint64_t lastFrame_ = 0;
};

}  // namespace upmerge::app
