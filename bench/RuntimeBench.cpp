#include <benchmark/benchmark.h>

#include <vector>

#include "GameScreenBench.h"
#include "engine/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"
#include "game/board/BlockItem.h"

namespace {

using bench::Bench;
using bench::kFrame;
using bench::Layout;

// A board of 20 blocks of unequal neighbours, at rest.
Layout HalfBoard() {
  Layout board(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < 4; ++row) board[road].push_back((road + row) % 2 ? 2.0f : 4.0f);
  }
  return board;
}

// One frame of the game screen at rest. With the pointer resting nothing runs that did not
// change; with the pointer moving every frame the road highlight hit-tests the whole screen each
// frame, which is what it did every frame before it followed pointer moves only.
void BM_GameScreenFrame(benchmark::State& state) {
  const bool pointerMoves = state.range(0) != 0;
  Bench bench(false);
  bench.Open(HalfBoard());
  engine::World& world = bench.world();
  const engine::Vec2 roads[2] = {
      engine::ui::CanvasToScreen(world, engine::ui::CentreOf(world.Find("Road1"), world)),
      engine::ui::CanvasToScreen(world, engine::ui::CentreOf(world.Find("Road3"), world))};
  int frame = 0;
  for (auto _ : state) {
    if (pointerMoves) world.SetPointerPosition(roads[++frame % 2]);
    world.Tick(kFrame);
  }
}
BENCHMARK(BM_GameScreenFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("pointerMoves")
    ->Unit(benchmark::kMicrosecond);

// The block piece of every object of the game screen: looked up by static type id, and with
// dynamic_cast over the same components (the run-time type check it replaces).
void BM_ComponentLookup(benchmark::State& state) {
  const bool dynamicCast = state.range(0) != 0;
  Bench bench(false);
  bench.Open(HalfBoard());
  const std::vector<engine::GameObject*> objects = bench.world().AllObjects();
  for (auto _ : state) {
    int found = 0;
    for (const engine::GameObject* obj : objects) {
      if (!dynamicCast) {
        found += obj->GetComponent<BlockItem>() != nullptr;
        continue;
      }
      for (engine::Component* c : obj->Components()) {
        if (dynamic_cast<BlockItem*>(c)) {
          ++found;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_ComponentLookup)->Arg(0)->Arg(1)->ArgName("dynamicCast");

// The draw list of the game screen at rest: with the layout kept from the last frame, and with
// every placement recomputed, as every frame did before.
void BM_DrawList(benchmark::State& state) {
  const bool recompute = state.range(0) != 0;
  Bench bench(false);
  bench.Open(HalfBoard());
  const engine::World& world = bench.world();
  const std::vector<engine::GameObject*> objects = world.AllObjects();
  for (auto _ : state) {
    if (recompute) {
      for (const engine::GameObject* obj : objects) obj->layoutMemo().placed = false;
    }
    benchmark::DoNotOptimize(engine::ui::BuildDrawList(world));
  }
}
BENCHMARK(BM_DrawList)->Arg(0)->Arg(1)->ArgName("recompute")->Unit(benchmark::kMicrosecond);

// A walk over the whole tree of the game screen: through views of the child lists, and with a
// copy of each list, as Children() made before.
void BM_TreeWalk(benchmark::State& state) {
  const bool copy = state.range(0) != 0;
  Bench bench(false);
  bench.Open(HalfBoard());
  const engine::World& world = bench.world();
  for (auto _ : state) {
    int count = 0;
    std::vector<const engine::GameObject*> stack(world.Roots().begin(), world.Roots().end());
    while (!stack.empty()) {
      const engine::GameObject* obj = stack.back();
      stack.pop_back();
      ++count;
      if (copy) {
        for (engine::GameObject* child : obj->Children().ToVector()) stack.push_back(child);
      } else {
        for (engine::GameObject* child : obj->Children()) stack.push_back(child);
      }
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_TreeWalk)->Arg(0)->Arg(1)->ArgName("copy")->Unit(benchmark::kMicrosecond);

}  // namespace
