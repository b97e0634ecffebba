/*
 * Owns the SDL window and its renderer, maps input points into the game's view, and draws the
 * world when its picture has changed. The view is worked out afresh from the output size at each
 * use, so a resize leaves nothing stale. Present must come before PaintAhead in a frame: it sets
 * still_ and drawnMs_, from which PaintAhead decides what to paint early. Follow keeps the
 * unmaximised geometry up to date for Place.
 */
#include "app/desktop/GameWindow.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "app/render/AppIcon.h"
#include "app/render/FrameSignature.h"
#include "app/render/SpriteSurface.h"

namespace upmerge::app {
namespace {

// Whether an OpenGL renderer draws with a software rasteriser (Mesa's llvmpipe and its kin, on
// a machine without a graphics processor). SDL's own software renderer then costs far less: it
// copies only what changed.
bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Only an OpenGL renderer can be asked for its GL name; another kind, or one that cannot be
  // queried, is kept.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !SDL_strstr(info.name, "opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up through SDL, so the program needs no link to OpenGL. The call needs a current GL
  // context, which the renderer just created provides.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  return SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") ||
         SDL_strstr(name, "Software Rasterizer");
}

// The window's renderer: the graphics processor's with vsync, else SDL's software one. A
// renderer asked for by name (SDL_RENDER_DRIVER) is taken as it comes.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  // An empty SDL_RENDER_DRIVER counts as not set.
  if (renderer && !(asked && *asked) && OnSoftwareGl(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    // The window's pixels then go straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Serves both a failed first try and a renderer given up above. It may return null too, which
  // Open reports.
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The game's icon, painted as the sprites are, for the title bar and the task switcher.
void SetIcon(SDL_Window* window) {
  constexpr int kIconSize = 128;
  // The icon is optional: without a surface the window keeps its default one. SDL copies the
  // pixels, so the surface can be freed at once.
  if (SDL_Surface* icon = render::ToSurface(render::PaintAppIcon(kIconSize))) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowPlace& place, render::Font& font,
                                             bool notch, std::string& error) {
  const int x = place.centred ? SDL_WINDOWPOS_CENTERED : place.x;
  const int y = place.centred ? SDL_WINDOWPOS_CENTERED : place.y;
  SDL_Window* window = SDL_CreateWindow("Upmerge", x, y, place.width, place.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            (place.maximized ? SDL_WINDOW_MAXIMIZED : 0));
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = CreateRenderer(window);
  if (!renderer) {
    // The error text is taken before the window is destroyed, as later SDL calls may replace it.
    // Until the GameWindow exists, the window has to be destroyed by hand here.
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // After the renderer, which may make the window anew (for OpenGL) without these.
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  SetIcon(window);
  return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, font, notch));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, render::Font& font, bool notch)
    : window_(window),
      sdl_(renderer),
      notch_(notch),
      renderer_(std::make_unique<render::Renderer>(renderer, &font)) {
  SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
  SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

bool GameWindow::Maximized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

void GameWindow::Follow(const SDL_WindowEvent& event) {
  // The position and size of a maximised or minimised window must not overwrite the normal ones,
  // or the next start would open at them.
  if (Maximized() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) return;
  if (event.event == SDL_WINDOWEVENT_MOVED) normal_.x = event.data1, normal_.y = event.data2;
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    normal_.width = event.data1, normal_.height = event.data2;
  }
}

WindowPlace GameWindow::Place() const {
  // Pairs the last normal geometry with the current maximised state, so a window closed while
  // maximised still keeps its smaller size.
  WindowPlace place = normal_;
  place.maximized = Maximized();
  return place;
}

std::vector<DisplayArea> GameWindow::Displays() {
  std::vector<DisplayArea> out;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    // A display whose bounds cannot be read is left out, so the list may be shorter than the
    // number of displays.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

GameWindow::~GameWindow() {
  renderer_.reset();  // its textures belong to the SDL renderer
  SDL_DestroyRenderer(sdl_);
  SDL_DestroyWindow(window_);
}

render::Viewport GameWindow::View() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return render::FitViewport(w, h);
}

// Scales to output pixels, then takes off the view's corner. With an output 1000 wide and a view
// starting at x 200, the fraction 0.5 gives 500 - 200 = 300. Points left of or above the view come
// out negative.
engine::Vec2 GameWindow::FractionToViewPixels(float fx, float fy) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  const render::Viewport view = render::FitViewport(w, h);
  return {fx * static_cast<float>(w) - static_cast<float>(view.x),
          fy * static_cast<float>(h) - static_cast<float>(view.y)};
}

// Goes through a fraction because window units and output pixels differ on HiDPI displays: x 125
// in a window 500 wide is 0.25, or pixel 250 of an output 1000 wide, before the view's corner is
// taken off.
engine::Vec2 GameWindow::ToViewPixels(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Avoids dividing by zero when the window has no size.
  if (w <= 0 || h <= 0) return {x, y};
  return FractionToViewPixels(x / static_cast<float>(w), y / static_cast<float>(h));
}

void GameWindow::Present(const engine::World& world, bool force, int shakeX) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  render::Viewport view = View();
  // Shifted before the signature is taken, so the shake is part of what gets compared as well as
  // of what gets drawn.
  view.x += shakeX;
  const std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(world);
  const uint64_t signature = render::FrameSignature(commands, view, render::LookOf(world));
  // A forced frame never counts as still, even when its signature matches.
  still_ = signature == shown_ && !force;
  if (!still_) {
    shown_ = signature;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    renderer_->DrawWindow(world, commands, {w, h, view, notch_});
  }
  // Measured before presenting, which can block until the display's vsync; that wait would
  // otherwise look like drawing work.
  drawnMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!still_) SDL_RenderPresent(sdl_);
}

void GameWindow::PaintAhead(const engine::World& world) {
  // These callbacks lend the renderer to ahead_, each passing on a time in milliseconds. They
  // capture by reference and are handed over only for the calls below.
  const auto paint = [this](const render::SpriteRequest& r, double ms) {
    return renderer_->Prepaint(r, ms);
  };
  const auto setText = [&](const engine::ui::DrawCommand& text, double ms) {
    return renderer_->PrepaintText(world, text, View(), ms);
  };
  const auto compose = [&](const engine::World& screen, const std::string& scene, double ms) {
    return renderer_->ComposeAhead(screen, scene, View(), ms);
  };
  ahead_.Frame(world, View(), paint, setText, compose, drawnMs_);
  // Extra painting is done only when nothing had to be drawn this frame.
  if (still_) ahead_.Idle(world, View(), paint, setText);
}

}  // namespace upmerge::app
