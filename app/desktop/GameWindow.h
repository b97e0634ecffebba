#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/WindowPlace.h"
#include "app/render/Letterbox.h"
#include "app/render/PaintAhead.h"
#include "app/render/Renderer.h"
#include "engine/Math.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_Renderer;

namespace upmerge::app {

// The program's window: resizable down to a least size, HiDPI aware, with the game's icon and the
// game fitted to its shape on a quiet background; it remembers the place it is left in.
class GameWindow {
 public:
  static constexpr int kLeastWidth = 300;
  static constexpr int kLeastHeight = 480;

  // Opens at `place` (centred when it says so, maximised when it was). Null with `error` set when
  // the window or its renderer cannot be made.
  static std::unique_ptr<GameWindow> Open(const WindowPlace& place, render::Font& font, bool notch,
                                          std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The game's part of the window in output pixels, at the window's current size.
  render::Viewport View() const;
  // The world's screen for the current view.
  engine::ScreenInfo Screen() const { return render::ViewportScreen(View(), notch_); }
  // A point in window coordinates (as events give them) in pixels of the game's view.
  engine::Vec2 ToViewPixels(float x, float y) const;
  // A point as a fraction of the window (as touch events give them), likewise.
  engine::Vec2 FractionToViewPixels(float fx, float fy) const;
  // Draws the world's frame `shakeX` pixels to the side and shows it, unless it looks exactly
  // like the frame on screen and `force` is not set (after the window was uncovered or resized).
  void Present(const engine::World& world, bool force, int shakeX = 0);
  // While the loading screen shows, paints some of the next screens' sprites, and after a frame
  // that stood still one of the screen's own (PaintAhead).
  void PaintAhead(const engine::World& world);
  // Follows the window being moved and resized, to know its place when not maximised.
  void Follow(const SDL_WindowEvent& event);
  // Where the window is now, as the next start should open it.
  WindowPlace Place() const;
  // The usable areas of the displays there are.
  static std::vector<DisplayArea> Displays();

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, render::Font& font, bool notch);
  bool Maximized() const;

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  bool notch_;
  std::unique_ptr<render::Renderer> renderer_;
  render::PaintAhead ahead_{render::PaintAhead::kWindowFrameMs,
                            render::PaintAhead::kWindowOpeningMs};
  uint64_t shown_ = 0;  // signature of the frame on screen
  bool still_ = false;  // the last frame looked as the one before
  double drawnMs_ = 0;  // how long the last frame took to draw, its presenting aside
  WindowPlace normal_;  // the place when last neither maximised nor minimised
};

}  // namespace upmerge::app
