#include "app/desktop/GameWindow.h"

#include <SDL.h>

#include <cmath>

#include "app/render/FrameSignature.h"

namespace upmerge::app {
namespace {

// Whether an OpenGL renderer draws with a software rasteriser (Mesa's llvmpipe and its kin, on
// a machine without a graphics processor). SDL's own software renderer then costs far less: it
// copies only what changed.
bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !SDL_strstr(info.name, "opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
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
  if (renderer && !(asked && *asked) && OnSoftwareGl(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    // The window's pixels then go straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, render::Font& font, bool notch,
                                             std::string& error) {
  SDL_Window* window =
      SDL_CreateWindow("Upmerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = CreateRenderer(window);
  if (!renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, font, notch));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, render::Font& font, bool notch)
    : window_(window),
      sdl_(renderer),
      notch_(notch),
      renderer_(std::make_unique<render::Renderer>(renderer, &font)) {}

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

engine::Vec2 GameWindow::FractionToViewPixels(float fx, float fy) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  const render::Viewport view = render::FitViewport(w, h);
  return {fx * static_cast<float>(w) - static_cast<float>(view.x),
          fy * static_cast<float>(h) - static_cast<float>(view.y)};
}

engine::Vec2 GameWindow::ToViewPixels(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  return FractionToViewPixels(x / static_cast<float>(w), y / static_cast<float>(h));
}

void GameWindow::Present(const engine::World& world, bool force, int shakeX) {
  render::Viewport view = View();
  view.x += shakeX;
  const std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(world);
  const uint64_t signature = render::FrameSignature(commands, view);
  if (signature == shown_ && !force) return;
  shown_ = signature;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  renderer_->DrawWindow(world, commands, {w, h, view, notch_});
  SDL_RenderPresent(sdl_);
}

void GameWindow::PaintAhead(const engine::World& world) {
  ahead_.Frame(world, View(), [this](const render::SpriteRequest& r) { renderer_->Prepaint(r); });
}

}  // namespace upmerge::app
