#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

#include "engine/Random.h"
#include "game/board/GameModel.h"
#include "game/players/ExpertPlayer.h"
#include "game/players/Policies.h"

namespace {

using players::Policy;

// Every position of the first 1,500 sends of the expert's game of seed 1, as it met them: an
// early board, a tier rise, boards in the second tier.
const std::vector<GameModel>& Positions() {
  static const std::vector<GameModel> positions = [] {
    constexpr size_t kCount = 1500;
    std::vector<GameModel> seen;
    engine::Random random(1);
    GameModel::RangeDeal<engine::Random> deal(random);
    GameModel game;
    GameModel::Reports reports;
    game.NewGame(deal, reports);
    while (seen.size() < kCount && !game.IsGameOver()) {
      seen.push_back(game);
      reports.clear();
      game.Send(players::ExpertRoad(game), 0, deal, reports);
      game.Settle(reports);
    }
    return seen;
  }();
  return positions;
}

// The processor time of this thread in milliseconds: a move's own time, without the time the
// machine gave to others meanwhile.
double ThreadMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One move at the expert's default on each position in turn, with the player's room for trying
// sends kept from move to move as the simulator keeps it; the median and the slowest move (in
// the thread's processor time) are reported beside the mean.
void MovesOverPositions(benchmark::State& state, Policy policy) {
  const std::vector<GameModel>& positions = Positions();
  std::mt19937 rng(1);
  players::Scratch scratch;
  std::vector<double> millis;
  size_t i = 0;
  for (auto _ : state) {
    const double start = ThreadMillis();
    benchmark::DoNotOptimize(players::ChooseRoad(policy, positions[i], rng, scratch));
    millis.push_back(ThreadMillis() - start);
    i = (i + 1) % positions.size();
  }
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["worst_ms"] = millis.back();
  state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_ExpertMove(benchmark::State& state) {
  MovesOverPositions(state, Policy::Expert);
}
// The baseline: the greedy player's move on the same positions (a send tried on each road).
void BM_GreedyMove(benchmark::State& state) {
  MovesOverPositions(state, Policy::Greedy);
}

BENCHMARK(BM_ExpertMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GreedyMove)->Unit(benchmark::kMicrosecond);

}  // namespace
