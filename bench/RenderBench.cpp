#include <benchmark/benchmark.h>

#include <string>

#include "app/render/Font.h"
#include "app/render/Offscreen.h"
#include "engine/ui/Widgets.h"
#include "scenes/SpriteNames.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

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
  upmerge::render::OffscreenRenderer offscreen(font.get());
  offscreen.Render(*tw, error);  // fills the caches
  for (auto _ : state) benchmark::DoNotOptimize(offscreen.Render(*tw, error));
}
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
