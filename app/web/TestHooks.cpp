#include "app/web/TestHooks.h"

#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/headless/JsonLine.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/StateDump.h"
#include "app/headless/Targets.h"
#include "app/web/PageGame.h"
#include "engine/Log.h"
#include "engine/ui/HitTest.h"

namespace upmerge::web {
namespace {

struct Hooks {
  PageGame* game = nullptr;
  // Made at the first state dump, so that a page no test looks at keeps no log.
  std::unique_ptr<engine::LogRecorder> logLines;
  std::string reply;  // the last text handed to the page
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

const char* Reply(std::string text) {
  TheHooks().reply = std::move(text);
  return TheHooks().reply.c_str();
}

}  // namespace

void ServeTestHooks(PageGame& game) {
  TheHooks().game = &game;
}

}  // namespace upmerge::web

using upmerge::web::TheHooks;

extern "C" {

// The state as the headless driver's `dump` prints it; the log holds the lines since the
// previous call (none at the first).
EMSCRIPTEN_KEEPALIVE const char* upmerge_state() {
  auto& hooks = TheHooks();
  if (!hooks.logLines) hooks.logLines = std::make_unique<engine::LogRecorder>(hooks.game->log());
  return upmerge::web::Reply(
      upmerge::app::JsonLine(upmerge::app::StateDump(hooks.game->world(), *hooks.logLines)));
}

// Taps the centre of the one active object with this name or path suffix, through the hit test;
// 0 (with the reason on the console) when none or several match.
EMSCRIPTEN_KEEPALIVE int upmerge_tap(const char* path) {
  engine::World& world = TheHooks().game->world();
  try {
    upmerge::app::TapCentreOf(world, upmerge::app::FindActiveByPath(world, path));
    return 1;
  } catch (const upmerge::app::ScriptError& e) {
    std::cerr << "upmergeTap: " << e.what() << '\n';
    return 0;
  }
}

// Where the centre of the one active object with this name or path suffix is on the page, as
// {"x", "y"} in CSS pixels from the canvas's top-left corner; null when none or several match.
EMSCRIPTEN_KEEPALIVE const char* upmerge_page_point(const char* path) {
  upmerge::web::PageGame& game = *TheHooks().game;
  try {
    const engine::GameObject* obj = upmerge::app::FindActiveByPath(game.world(), path);
    const engine::Vec2 p = game.PagePointOf(engine::ui::CentreOf(obj, game.world()));
    return upmerge::web::Reply(nlohmann::json{{"x", p.x}, {"y", p.y}}.dump());
  } catch (const upmerge::app::ScriptError& e) {
    std::cerr << "upmergePagePoint: " << e.what() << '\n';
    return upmerge::web::Reply("null");
  }
}

// The frames since the previous call: {"frames", "drawn", "meanMs", "longestMs"}.
EMSCRIPTEN_KEEPALIVE const char* upmerge_frame_stats() {
  const upmerge::web::FrameStats s = TheHooks().game->TakeFrameStats();
  const double mean = s.frames > 0 ? s.totalMs / static_cast<double>(s.frames) : 0;
  return upmerge::web::Reply(nlohmann::json{
      {"frames", s.frames},
      {"drawn", s.drawn},
      {"meanMs", mean},
      {"longestMs", s.longestMs}}.dump());
}

// Runs the game on by `seconds` of game time at once, in frames of 1/60 s: a minute of play
// within a test's patience.
EMSCRIPTEN_KEEPALIVE void upmerge_run_for(double seconds) {
  TheHooks().game->RunFor(seconds);
}

// Draws every frame (1) or only frames that change (0).
EMSCRIPTEN_KEEPALIVE void upmerge_redraw_all(int on) {
  TheHooks().game->SetRedrawAll(on != 0);
}
}
