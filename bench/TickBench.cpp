/*
 * Measures what a frame costs when the components have no work of their own.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

class Idle : public engine::Component {
 protected:
  // Having an override keeps the component on the update list, which the default Update would
  // leave after one frame.
  void Update(float) override { benchmark::ClobberMemory(); }
};

// One frame of a screen with a few hundred objects and components and nothing animating.
void BM_TickIdleScreen(benchmark::State& state) {
  testing_support::TestWorld tw;
  tw->RegisterScene("S", [&](engine::World& w) {
    engine::GameObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    for (int i = 0; i < state.range(0); ++i) {
      engine::GameObject* o = w.CreateObject("o", canvas);
      o->AddComponent<engine::Image>();
      o->AddComponent<Idle>();
    }
  });
  tw->LoadScene("S");
  // The first frame runs the pending Start calls, so it stays outside the timed loop.
  tw->Tick(0.016f);
  for (auto _ : state) tw->Tick(1.0f / 60);
}
BENCHMARK(BM_TickIdleScreen)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
