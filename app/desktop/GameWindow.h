#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/render/Letterbox.h"
#include "app/render/PaintAhead.h"
#include "app/render/Renderer.h"
#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace upmerge::app {

// The program's window: resizable, portrait, HiDPI aware, with the game letterboxed to the
// reference aspect on a quiet background.
class GameWindow {
 public:
  // Null with `error` set when the window or its renderer cannot be made.
  static std::unique_ptr<GameWindow> Open(int width, int height, render::Font& font, bool notch,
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
  // While the loading screen shows, paints some of the next screens' sprites (PaintAhead).
  void PaintAhead(const engine::World& world);

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, render::Font& font, bool notch);

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  bool notch_;
  std::unique_ptr<render::Renderer> renderer_;
  render::PaintAhead ahead_;
  uint64_t shown_ = 0;  // signature of the frame on screen
};

}  // namespace upmerge::app
