#include <benchmark/benchmark.h>

#include <sstream>

#include "app/headless/Driver.h"
#include "app/simulate/SimulatedGame.h"

namespace {

// The one game both benchmarks play: the simulator's random player's game of this seed, which
// is the same game at every run.
constexpr uint32_t kSeed = 5;

// The simulator's whole game on the game model, one per iteration, as the simulator plays it:
// the random player (argument 0) or the greedy one (1).
void BM_SimulatedGame(benchmark::State& state) {
  upmerge::app::GameSetup setup;
  setup.seed = kSeed;
  setup.policy = state.range(0) == 0 ? upmerge::app::Policy::Random : upmerge::app::Policy::Greedy;
  upmerge::app::GameRecord record;
  for (auto _ : state) {
    std::string error;
    if (!upmerge::app::PlayGame(setup, record, error)) return state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sends"] = record.sends;
}
BENCHMARK(BM_SimulatedGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: the same game, recorded, replayed through the headless driver, as
// `upmerge --headless --scene GameScene --seed S --script FILE` runs it (the program's start-up
// aside): a fresh host, the script's frames of 1/60 s and its taps through the hit test.
void BM_HeadlessScriptGame(benchmark::State& state) {
  upmerge::app::GameSetup setup;
  setup.seed = kSeed;
  upmerge::app::GameRecord record;
  upmerge::app::Script script;
  std::string error;
  if (!upmerge::app::PlayGame(setup, record, error, &script)) {
    return state.SkipWithError(error.c_str());
  }
  std::string lines;
  for (const std::string& line : script) lines += line + '\n';
  upmerge::app::Options options;
  options.headless = true;
  options.scene = "GameScene";
  options.seed = setup.seed;
  options.seedGiven = true;
  options.now = 1767225600;
  options.systemLanguage = "en-US";
  for (auto _ : state) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    if (upmerge::app::RunHeadless(options, in, out, err, nullptr) != 0) {
      return state.SkipWithError(err.str().c_str());
    }
  }
  state.counters["sends"] = record.sends;
}
BENCHMARK(BM_HeadlessScriptGame)->Unit(benchmark::kMillisecond);

}  // namespace
