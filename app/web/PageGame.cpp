#include "app/web/PageGame.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "app/common/GameKeys.h"
#include "app/render/FrameSignature.h"
#include "app/web/PageApi.h"
#include "app/web/PageStore.h"
#include "engine/ui/Layout.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/profile/Comfort.h"

namespace upmerge::web {
namespace {

constexpr double kLongestFrame = 0.1;  // after a stall the game goes on, not leaps ahead
constexpr double kPaintBudgetMs = 4;   // a frame's preparing of sprites and texts it waits for
// A frame whose game work took longer than this (a board coming back, a block dealt) leaves its
// drawing to the next: a phone's frame has no room for both.
constexpr double kLongWorkMs = 5;
constexpr const char* kAssets = "/assets";  // where the build packs the game data

void ToPage(engine::LogLevel level, const std::string& line) {
  upmerge_page_log(level == engine::LogLevel::Error ? 1 : 0, line.c_str());
}

// The options of the page's run: its game data is packed at /assets, and its adverts wait on
// cards for the player to close them, as on the desktop.
app::Options PageOptions() {
  app::Options options;
  options.assetsDir = kAssets;
  return options;
}

}  // namespace

PageGame::PageGame()
    : host_(PageOptions(),
            {.openStore = [](engine::Log& log,
                             std::string&) { return std::make_unique<PageStore>(log); },
             .device = &device_,
             .audio = &audio_}) {
  host_.log().AddSink(ToPage);
  std::string error;
  if (!host_.Start(error)) host_.log().Error("upmerge: " + error);
}

bool PageGame::Frame(double nowMs) {
  if (!upmerge_page_in_play()) return false;
  const double started = emscripten_get_now();
  float size[3] = {0, 0, 1};
  resized_ = upmerge_canvas_measure(size) != 0 || resized_;
  cssScale_ = size[2];
  view_ = render::FitViewport(static_cast<int>(size[0]), static_cast<int>(size[1]));
  waiting_ = false;
  drew_ = !hidden_ && Step(nowMs) && Present(emscripten_get_now() - started);
  // Painting ahead runs in a task of its own after the frame's: the browser keeps each short.
  if (!waiting_ && !paintQueued_) {
    paintQueued_ = true;
    emscripten_set_timeout([](void* game) { static_cast<PageGame*>(game)->PaintAhead(); }, 0, this);
  }
  stats_.Add(emscripten_get_now() - started, drew_);
  if (!device_.QuitRequested()) return true;
  upmerge_page_notice("ended");
  return false;
}

bool PageGame::Step(double nowMs) {
  world().SetScreen(render::ViewportScreen(view_, false));
  if (world().ScenePending()) {
    world().SwitchPendingScene();
    return false;
  }
  const double dt =
      lastFrameMs_ < 0 ? 0 : std::clamp((nowMs - lastFrameMs_) / 1000.0, 0.0, kLongestFrame);
  lastFrameMs_ = nowMs;
  host_.Tick(static_cast<float>(dt));
  FollowLanguage();
  FollowTheme();
  return true;
}

void PageGame::PaintAhead() {
  paintQueued_ = false;
  if (hidden_ || !upmerge_page_in_play()) return;
  if (audio_.MakeOneAhead()) return;  // a task a clip, before the sprites
  const auto paint = [this](const render::SpriteRequest& r, double ms) {
    return renderer_.Prepaint(r, ms);
  };
  const auto setText = [this](const engine::ui::DrawCommand& text, double) {
    return renderer_.PrepaintText(world(), text, view_);
  };
  ahead_.Frame(world(), view_, paint, setText);
  if (!drew_) ahead_.Idle(world(), view_, paint, setText);
}

bool PageGame::Present(double workMs) {
  render::Viewport view = view_;
  view.x += host_.ShakeOffset();
  const std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(world());
  const uint64_t signature = render::FrameSignature(commands, view, render::LookOf(world()));
  if (signature == shown_ && !resized_ && !redrawAll_) return false;
  putOff_ = workMs > kLongWorkMs && !putOff_;
  if (putOff_) return false;
  // A frame with sprites not painted or texts not set yet (the first, or a screen opened before
  // painting ahead is done) waits for them, prepared a little a frame, with the frame before
  // left on the canvas: no frame stalls on a painting or on writing its texts.
  waiting_ = !renderer_.Prepare(world(), commands, view, kPaintBudgetMs);
  if (waiting_) return false;
  shown_ = signature;
  resized_ = false;
  renderer_.Draw(world(), commands, view);
  if (!shownFirst_) upmerge_page_first_frame();
  shownFirst_ = true;
  return true;
}

engine::Vec2 PageGame::ViewPixels(float cssX, float cssY) const {
  // With 2 canvas pixels per CSS pixel and the viewport starting at x = 30, a CSS x of 100 gives
  // 100 * 2 - 30 = 170.
  return {cssX * cssScale_ - static_cast<float>(view_.x),
          cssY * cssScale_ - static_cast<float>(view_.y)};
}

engine::Vec2 PageGame::PagePointOf(engine::Vec2 canvasPoint) const {
  const engine::Vec2 pixel = engine::ui::CanvasToScreen(world(), canvasPoint);
  // Undoes ViewPixels: the viewport's offset is added back before dividing by the scale.
  return {(pixel.x + static_cast<float>(view_.x)) / cssScale_,
          (pixel.y + static_cast<float>(view_.y)) / cssScale_};
}

void PageGame::Press(float cssX, float cssY, bool down) {
  if (hidden_ || !upmerge_page_in_play()) return;
  const engine::Vec2 pixel = ViewPixels(cssX, cssY);
  world().SetPointerPosition(pixel);
  const engine::Vec2 canvas = engine::ui::ScreenToCanvas(world(), pixel);
  if (down) {
    pointer_.Press(world(), canvas);
  } else {
    pointer_.Release(world(), canvas);
  }
}

void PageGame::Point(float cssX, float cssY) {
  world().SetPointerPosition(ViewPixels(cssX, cssY));
}

bool PageGame::PressKey(const std::string& name) {
  if (hidden_ || !upmerge_page_in_play() || !app::IsGameKey(name)) return false;
  // The page is left as any other: Tab goes on out of the game past its last button, and
  // Escape on the bare menu does nothing.
  if (app::TabLeavesTheGame(world(), name)) return false;
  return app::PressGameKey(world(), name, app::MenuEscape::DoesNothing);
}

void PageGame::FollowLanguage() {
  const std::optional<LocalLanguage> language = CommonFunc::StoredLanguage(host_.prefs());
  // pageLanguage_ starts empty, so the first stored language is passed on whichever it is.
  if (!language || language == pageLanguage_) return;
  pageLanguage_ = language;
  upmerge_page_show_language(static_cast<int>(*language));
}

void PageGame::FollowTheme() {
  const int theme = Comfort::Of(world()).theme;
  // pageTheme_ starts at -1, which is no theme, so the first frame that ticks reports one.
  if (theme == pageTheme_) return;
  pageTheme_ = theme;
  upmerge_page_show_theme(theme);
}

void PageGame::SetHidden(bool hidden) {
  // A repeated report must not reset the frame clock, which would lose a step of game time.
  if (hidden == hidden_) return;
  hidden_ = hidden;
  world().SetApplicationPaused(hidden);
  lastFrameMs_ = -1;  // the time away is no game time
}

void PageGame::RunFor(double seconds) {
  constexpr float kFrame = 1.0f / 60;
  for (double run = 0; run < seconds; run += kFrame) host_.Tick(kFrame);
}

FrameStats PageGame::TakeFrameStats() {
  FrameStats taken = stats_;
  stats_ = {};
  return taken;
}

}  // namespace upmerge::web
