#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/common/GameHost.h"
#include "app/common/PointerInput.h"
#include "app/render/Letterbox.h"
#include "app/web/CanvasRenderer.h"
#include "app/web/FrameStats.h"
#include "app/web/PageAudio.h"
#include "app/web/PageDevice.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/config/LocalLanguage.h"

namespace upmerge::web {

// The game on the page: a host (see GameHost) with the log going to the browser's console, the
// store on the page's storage, the packed game data, the browser as the device, Web Audio, the
// Android stand-in with its adverts as cards in the game; and the canvas it is drawn on. The
// page's script calls Frame at every animation frame and hands on the player's presses.
class PageGame {
 public:
  PageGame();
  PageGame(const PageGame&) = delete;
  PageGame& operator=(const PageGame&) = delete;

  // One animation frame at page time `nowMs`; false once the game has ended (the player quit)
  // or another tab has taken it over.
  bool Frame(double nowMs);
  // A press or release, or a move, of the pointer at a point of the canvas in CSS pixels (none
  // once another tab has the game).
  void Press(float cssX, float cssY, bool down);
  void Point(float cssX, float cssY);
  // A key pressed on the canvas, by the game's name for it ("Tab", "1", "Escape"): it does what
  // it does in the window (app/common/GameKeys.h), except that Escape on the bare menu does
  // nothing. Whether the game took the key.
  bool PressKey(const std::string& name);
  // The page is hidden (another tab, a minimised window) or shown again.
  void SetHidden(bool hidden);

  // The point of the canvas on the page, in CSS pixels, that shows a canvas point of the game.
  engine::Vec2 PagePointOf(engine::Vec2 canvasPoint) const;

  engine::World& world() { return host_.world(); }
  const engine::World& world() const { return host_.world(); }
  engine::Log& log() { return host_.log(); }
  // Runs the game on by `seconds` of game time at once, in frames of 1/60 s (for tests).
  void RunFor(double seconds);
  // Draws every frame, even one that looks as the frame shown (to measure drawing).
  void SetRedrawAll(bool on) { redrawAll_ = on; }
  // The frames since the previous call.
  FrameStats TakeFrameStats();

 private:
  engine::Vec2 ViewPixels(float cssX, float cssY) const;
  // Runs the game's frame up to page time `nowMs`; or, when it switches screens, builds the new
  // one in a frame of its own (the first wakes the game, which reads its data): both in one frame
  // would stall a phone's. The new screen's first frame runs, and draws, in the next frame, and
  // takes this frame's time too. Whether the game's frame ran.
  bool Step(double nowMs);
  // Draws the frame after `workMs` milliseconds of the game's work in it; whether it drew. A
  // frame whose work was long draws in the next, never two in a row.
  bool Present(double workMs);
  // Paints sprites ahead of their use after the frame (PaintAhead), in a task of its own.
  void PaintAhead();
  void FollowLanguage();
  // Tells the page the game's theme when it changes, so that the page around the canvas follows.
  void FollowTheme();

  PageDevice device_;
  PageAudio audio_;
  app::GameHost host_;
  CanvasRenderer renderer_;
  render::PaintAhead ahead_;
  app::PointerInput pointer_;
  render::Viewport view_;
  float cssScale_ = 1;  // canvas pixels per CSS pixel
  bool resized_ = true;
  bool redrawAll_ = false;
  bool hidden_ = false;
  bool shownFirst_ = false;
  bool waiting_ = false;      // this frame waits for its sprites to be painted
  bool drew_ = false;         // the last frame drew
  bool putOff_ = false;       // the last frame left its drawing to this one
  bool paintQueued_ = false;  // the painting ahead after the frame is on its way
  double lastFrameMs_ = -1;
  uint64_t shown_ = 0;                         // signature of the frame on the canvas
  std::optional<LocalLanguage> pageLanguage_;  // the language the page was last told
  int pageTheme_ = -1;                         // the theme the page was last told
  FrameStats stats_;
};

}  // namespace upmerge::web
