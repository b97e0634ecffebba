/*
 * Draws a world offscreen, either to save it as a PNG or to run it as a window's frame would. Both
 * ways go through Frame, which sets up the font and offscreen renderer on first use and keeps them
 * for later calls. Draw then hands the frame's time and the renderer's painting calls to the
 * paint-ahead state.
 */
#include "app/render/PngScreenshotter.h"

#include <chrono>

namespace upmerge::render {

SDL_Surface* PngScreenshotter::Frame(engine::World& world, const WindowView& window,
                                     std::string& error) {
  if (!font_) {
    font_ = Font::OpenDefault(error);
    // font_ stays null on failure, so the next call tries again.
    if (!font_) return nullptr;
    offscreen_ = std::make_unique<OffscreenRenderer>(font_.get());
  }
  return offscreen_->Render(world, window, error);
}

bool PngScreenshotter::Write(engine::World& world, const WindowView& window,
                             const std::string& path, std::string& error) {
  SDL_Surface* frame = Frame(world, window, error);
  return frame && WritePng(frame, path, error);
}

bool PngScreenshotter::Draw(engine::World& world, const WindowView& window, std::string& error) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  if (!Frame(world, window, error)) return false;
  // Taken before any painting ahead, so that work is not counted; a first frame's time includes
  // opening the font.
  const std::chrono::duration<double, std::milli> drawn = Clock::now() - start;
  // Drawn frames are a window's: the loading screen paints the next screens' sprites meanwhile,
  // and a frame that stood still one of the screen's own.
  const auto paint = [this](const SpriteRequest& r, double ms) {
    return offscreen_->renderer()->Prepaint(r, ms);
  };
  Renderer* renderer = offscreen_->renderer();
  const auto setText = [&](const engine::ui::DrawCommand& text, double ms) {
    // True means a step was worked on, even if unfinished; Prepaint's true means the sprite is
    // ready.
    return renderer->PrepaintText(world, text, window.view, ms);
  };
  const auto compose = [&](const engine::World& screen, const std::string& scene, double ms) {
    return renderer->ComposeAhead(screen, scene, window.view, ms);
  };
  ahead_.Frame(world, window.view, paint, setText, compose, drawn.count());
  if (renderer->StoodStill()) ahead_.Idle(world, window.view, paint, setText);
  return true;
}

}  // namespace upmerge::render
