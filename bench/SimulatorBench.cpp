#include <benchmark/benchmark.h>

#include <sstream>

#include "app/common/Environment.h"
#include "app/common/FileTextResources.h"
#include "app/headless/Driver.h"
#include "app/simulate/SimulatedGame.h"
#include "app/simulate/TextCache.h"

namespace {

// Whole games of the simulator's random player, one per iteration, each from a fresh world and
// store as the simulator plays them.
void BM_SimulatedGame(benchmark::State& state) {
  const upmerge::app::FileTextResources files(upmerge::app::FindAssetsDir(std::nullopt));
  upmerge::app::TextCache text(files);
  upmerge::app::GameSetup setup;
  int64_t sends = 0;
  for (auto _ : state) {
    upmerge::app::GameRecord record;
    std::string error;
    if (!upmerge::app::PlayGame(setup, text, record, error))
      return state.SkipWithError(error.c_str());
    sends += record.sends;
    ++setup.seed;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sends/game"] =
      benchmark::Counter(static_cast<double>(sends) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SimulatedGame)->Unit(benchmark::kMillisecond);

// A whole recorded game replayed through the headless driver, as `upmerge --headless --scene
// GameScene --seed S --script FILE` runs it (the program's start-up aside): a fresh host, the
// script's frames of 1/60 s and its taps through the hit test.
void BM_HeadlessScriptGame(benchmark::State& state) {
  const upmerge::app::FileTextResources files(upmerge::app::FindAssetsDir(std::nullopt));
  upmerge::app::TextCache text(files);
  upmerge::app::GameSetup setup;
  setup.seed = 5;
  upmerge::app::GameRecord record;
  upmerge::app::Script script;
  std::string error;
  if (!upmerge::app::PlayGame(setup, text, record, error, &script)) {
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
