/*
 * Waits for SDL events, hands them to the game and runs a frame when one is due. Run owns the
 * timing, Handle sorts the events, and Frame ticks the world before it presents it. Window events
 * set hidden_, and SetBackground turns a change of it into paused_, which stops frames, keys and
 * presses alike. When recording, keys, taps and background changes are noted before they act, so
 * the script has them in the order the game met them.
 */
#include "app/desktop/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>

#include "app/common/GameHost.h"
#include "app/common/GameKeys.h"
#include "app/common/PlayRecording.h"
#include "app/desktop/GameWindow.h"
#include "app/desktop/Keys.h"
#include "engine/ui/Layout.h"

namespace upmerge::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestFrame = 0.1;  // after a stall the game goes on, not leaps ahead
constexpr int kBackgroundWaitMs = 250;

double Seconds(uint64_t counts) {
  return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void DesktopLoop::Run() {
  lastFrame_ = SDL_GetPerformanceCounter();
  while (!quit_) {
    const double sinceFrame = Seconds(SDL_GetPerformanceCounter() - lastFrame_);
    // Rounded down to whole milliseconds: 10 ms after a frame, 6.67 ms remain and the wait is 6.
    // That wakes the loop slightly early, so a frame counts as due from 95% of its length, about
    // 15.8 ms. A late frame waits 0 ms.
    const int waitMs = paused_
                           ? kBackgroundWaitMs
                           : std::max(0, static_cast<int>((kFrameSeconds - sinceFrame) * 1000.0));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs)) {
      // Everything queued is handled before the frame, so a burst of events does not cost a frame
      // each.
      Handle(event);
      while (!quit_ && SDL_PollEvent(&event)) Handle(event);
    }
    if (quit_) break;
    if (paused_) {
      // An uncovered window gets its picture back here without the world being ticked.
      if (redraw_) window_.Present(host_.world(), true);
      redraw_ = false;
      // Keeps the clock moving while paused, so the time spent in the background is not counted
      // into the first frame after it.
      lastFrame_ = SDL_GetPerformanceCounter();
    } else if (Seconds(SDL_GetPerformanceCounter() - lastFrame_) >= kFrameSeconds * 0.95) {
      Frame();
    }
  }
  // Reached however the loop ended, so the script also gets its closing dump after a window close.
  if (recording_) recording_->Finish();
}

void DesktopLoop::Frame() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double dt = std::min(Seconds(now - lastFrame_), kLongestFrame);
  lastFrame_ = now;
  host_.world().SetScreen(window_.Screen());
  if (recording_) {
    // Recorded play advances in whole frames, so this call may run none: 15.9 ms with nothing owed
    // is carried over to the next.
    recording_->Frames(host_, dt);
  } else {
    host_.Tick(static_cast<float>(dt));
  }
  // The game's own quit shows up here after the tick; this frame is still drawn, and Run then
  // ends.
  if (host_.device().quitRequests > 0) quit_ = true;
  // With the motion reduced a vibration leaves the picture still.
  window_.Present(host_.world(), redraw_, host_.ShakeOffset());
  window_.PaintAhead(host_.world());
  redraw_ = false;
}

void DesktopLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_KEYDOWN:
      // Key repeats are dropped, so a held key acts once.
      if (!event.key.repeat) Key(event.key.keysym.sym, event.key.keysym.mod);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events of their own.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const engine::Vec2 p = window_.ToViewPixels(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y));
        Press(p.x, p.y, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        host_.world().SetPointerPosition(window_.ToViewPixels(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // One finger at a time: the first down owns the gesture until it lifts.
      const bool down = event.type == SDL_FINGERDOWN;
      // A second finger that comes down while the first is held is ignored, and its lift does not
      // match activeFinger_ either, so it cannot end the first one's gesture.
      if (down && activeFinger_ >= 0) break;
      if (!down && event.tfinger.fingerId != activeFinger_) break;
      activeFinger_ = down ? event.tfinger.fingerId : -1;
      const engine::Vec2 p = window_.FractionToViewPixels(event.tfinger.x, event.tfinger.y);
      Press(p.x, p.y, down);
      break;
    }
    default:
      break;
  }
}

void DesktopLoop::Key(SDL_Keycode key, uint16_t modifiers) {
  if (paused_) return;
  const std::optional<std::string> name = KeyName(key, modifiers);
  if (!name) return;
  if (recording_) recording_->Line("key " + *name);
  PressGameKey(host_.world(), *name, MenuEscape::AsksToQuit);
}

void DesktopLoop::HandleWindow(const SDL_WindowEvent& event) {
  // Gets every window event, including those the switch below passes over.
  window_.Follow(event);
  // A minimised or hidden window is in the background; one that only lost the focus plays on
  // beside the window that has it.
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
  // An uncovered window has lost its picture; any other change of the view shows in the frame.
  if (event.event == SDL_WINDOWEVENT_EXPOSED) redraw_ = true;
  // Called after each window event, but SetBackground acts only on a change: minimised and then
  // hidden gives one pause and one line in the recording.
  SetBackground(hidden_);
}

void DesktopLoop::SetBackground(bool background) {
  if (background == paused_) return;
  paused_ = background;
  if (recording_) recording_->Line(background ? "background" : "foreground");
  host_.world().SetApplicationPaused(background);
}

void DesktopLoop::Press(float viewX, float viewY, bool down) {
  if (paused_) return;
  engine::World& world = host_.world();
  const engine::Vec2 canvas = engine::ui::ScreenToCanvas(world, {viewX, viewY});
  if (down) {
    pointer_.Press(world, canvas);
  } else {
    // The tap is recorded from the callback that comes before the click handler, while the target
    // is still as the player saw it. A release that makes no click records nothing.
    pointer_.Release(world, canvas, [this](const engine::GameObject* target) {
      if (recording_) recording_->Tap(host_, target);
    });
  }
}

}  // namespace upmerge::app
