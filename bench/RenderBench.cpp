#include <benchmark/benchmark.h>

#include <string>

#include "app/common/GameHost.h"
#include "app/render/Font.h"
#include "app/render/Offscreen.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UtilsLists.h"
#include "scenes/SpriteNames.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using upmerge::render::Renderer;

GameObject* Place(engine::World& w, const char* name, GameObject* parent, engine::Vec3 at,
                  engine::Vec2 size) {
  GameObject* obj = w.CreateObject(name, parent);
  obj->localPosition = at;
  obj->sizeDelta = size;
  return obj;
}

void AddImage(GameObject* obj, const std::string& sprite) {
  obj->AddComponent<engine::Image>()->sprite = sprite;
}

void AddLabel(GameObject* obj, const std::string& words, float size) {
  auto* text = obj->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = size;
  text->bold = true;
  obj->AddComponent<engine::Outline>()->effectDistance = 2;
}

// A game screen at its busiest: a full board of value blocks, each with an outlined label, and
// a dialog with a title, a panel, a multiplier scale and two buttons over a dim cover.
void BuildBusyScreen(engine::World& w) {
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  AddImage(Place(w, "background", canvas, {}, {750, 1334}), sprites::kBackground);
  AddImage(Place(w, "board", canvas, {0, -60, 0}, {700, 1000}), sprites::kBoard);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < 7; ++row) {
      const int k = (road * 7 + row) % 20;
      GameObject* block = Place(w, "block", canvas,
                                {-272.0f + 136.0f * static_cast<float>(road),
                                 340.0f - 136.0f * static_cast<float>(row), 0},
                                {128, 128});
      AddImage(block, sprites::BlockFace(k));
      AddLabel(Place(w, "value", block, {}, {120, 60}), std::to_string(2 << k), 44);
    }
  }
  AddImage(Place(w, "dim", canvas, {}, {750, 1334}), sprites::kDim);
  GameObject* dialog = Place(w, "dialog", canvas, {}, {620, 560});
  AddImage(dialog, sprites::kPanel);
  AddLabel(Place(w, "title", dialog, {0, 210, 0}, {560, 80}), "Great job!", 56);
  AddImage(Place(w, "scale", dialog, {0, 40, 0}, {600, 70}), sprites::kMultiplierScale);
  GameObject* claim = Place(w, "claim", dialog, {-140, -180, 0}, {240, 96});
  AddImage(claim, sprites::kButtonGreen);
  AddLabel(Place(w, "label", claim, {}, {220, 80}), "Claim x5", 40);
  GameObject* exit = Place(w, "exit", dialog, {140, -180, 0}, {240, 96});
  AddImage(exit, sprites::kButtonGrey);
  AddLabel(Place(w, "label", exit, {}, {220, 80}), "No thanks", 40);
}

Renderer::Path PathOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Renderer::Path::Fast : Renderer::Path::Triangles;
}

// One frame of the busy screen drawn offscreen at 750 x 1334, with warm texture caches.
void BM_RenderBusyScreen(benchmark::State& state) {
  std::string error;
  auto font = upmerge::render::Font::OpenDefault(error);
  if (!font) {
    state.SkipWithError(error.c_str());
    return;
  }
  testing_support::TestWorld tw;
  tw->SetScreen({750, 1334, {0, 0, 750, 1334}});
  tw->RegisterScene("Busy", BuildBusyScreen);
  tw->LoadScene("Busy");
  tw->Tick(0.016f);
  upmerge::render::OffscreenRenderer offscreen(font.get(), PathOf(state));
  offscreen.Render(*tw, error);  // fills the caches
  for (auto _ : state) benchmark::DoNotOptimize(offscreen.Render(*tw, error));
}
BENCHMARK(BM_RenderBusyScreen)->Arg(0)->Arg(1)->ArgName("triangles")->Unit(benchmark::kMillisecond);

// The real game screen, as the headless driver runs it, in play on a board of 34 blocks (one
// cell free) of values from 2 to 2048, no two neighbours equal.
class FullBoard {
 public:
  FullBoard(int width, int height) : host_(OptionsFor(width, height)) {
    std::string error;
    if (!host_.Start(error)) return;
    std::vector<std::vector<float>> board(5);
    float score = 0;
    for (int road = 0; road < 5; ++road) {
      for (int row = 0; row < (road < 4 ? 7 : 6); ++row) {
        board[road].push_back(static_cast<float>(2 << ((road * 3 + row) % 11)));
        score += board[road].back();
      }
    }
    Utils::Set2DFloatList(host_.prefs(), board, "blockInfoList");
    host_.prefs().SetFloat("curScore", score);  // a game in play: no start-from chooser
    host_.prefs().SetFloat("curGameHighestNumber", 2048);
    for (int i = 0; i < 60; ++i) host_.Tick(1.0f / 60);
  }
  engine::World& world() { return host_.world(); }
  // The block at the top of the first road, the first block the board draws.
  GameObject* FirstBlock() {
    BlockItem* block = GameManager::Ins ? GameManager::Ins->BlockAt(0, 0) : nullptr;
    return block ? block->gameObject() : nullptr;
  }

 private:
  static upmerge::app::Options OptionsFor(int width, int height) {
    upmerge::app::Options options;
    options.headless = true;
    options.scene = "GameScene";
    options.seedGiven = true;
    options.seed = 7;
    options.windowWidth = width;
    options.windowHeight = height;
    return options;
  }
  upmerge::app::GameHost host_;
};

// One frame of the game screen with a full board drawn offscreen: at rest, and with the first
// block the board draws moving a unit on every frame (everything drawn after it changes place
// in the frame's order, so only the background, the board and its roads stay composed).
void BM_RenderFullBoard(benchmark::State& state) {
  std::string error;
  auto font = upmerge::render::Font::OpenDefault(error);
  if (!font) return state.SkipWithError(error.c_str());
  FullBoard screen(static_cast<int>(state.range(2)), static_cast<int>(state.range(2) * 1334 / 750));
  GameObject* moving = state.range(1) ? screen.FirstBlock() : nullptr;
  if (state.range(1) && !moving) return state.SkipWithError("no block on the board");
  upmerge::render::OffscreenRenderer offscreen(font.get(), PathOf(state));
  offscreen.Render(screen.world(), error);  // fills the caches
  float step = 1;
  for (auto _ : state) {
    if (moving) moving->localPosition.x += (step = -step);
    benchmark::DoNotOptimize(offscreen.Render(screen.world(), error));
  }
}
BENCHMARK(BM_RenderFullBoard)
    ->ArgsProduct({{0, 1}, {0, 1}, {750, 450}})
    ->ArgNames({"triangles", "moving", "width"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
