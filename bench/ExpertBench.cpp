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

// One move on each position in turn by `move`, which returns the boards it searched; the
// median and the slowest move (in the thread's processor time) are reported beside the mean, and
// the boards searched a millisecond.
template <typename Move>
void MovesOverPositions(benchmark::State& state, Move move) {
  const std::vector<GameModel>& positions = Positions();
  std::vector<double> millis;
  int64_t boards = 0;
  size_t i = 0;
  for (auto _ : state) {
    const double start = ThreadMillis();
    boards += move(positions[i]);
    millis.push_back(ThreadMillis() - start);
    i = (i + 1) % positions.size();
  }
  double total = 0;
  for (double ms : millis) total += ms;
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["worst_ms"] = millis.back();
  state.counters["positions"] = static_cast<double>(positions.size());
  if (boards > 0) state.counters["boards_per_ms"] = static_cast<double>(boards) / total;
}

// The expert at its default, and thinking about 10 ms a move.
void ExpertMoves(benchmark::State& state, double thinkMs) {
  MovesOverPositions(state, [thinkMs](const GameModel& game) {
    const players::ExpertMove move = players::ExpertSearch(game, {.millis = thinkMs});
    benchmark::DoNotOptimize(move.road);
    return move.boards;
  });
}
void BM_ExpertMove(benchmark::State& state) {
  ExpertMoves(state, 0);
}
void BM_ExpertThink10(benchmark::State& state) {
  ExpertMoves(state, 10);
}
// The baseline: the greedy player's move on the same positions (a send tried on each road), with
// the player's room for trying sends kept from move to move as the simulator keeps it.
void BM_GreedyMove(benchmark::State& state) {
  std::mt19937 rng(1);
  players::Scratch scratch;
  MovesOverPositions(state, [&](const GameModel& game) {
    benchmark::DoNotOptimize(players::ChooseRoad(Policy::Greedy, game, rng, scratch));
    return int64_t{0};
  });
}

BENCHMARK(BM_ExpertMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpertThink10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GreedyMove)->Unit(benchmark::kMicrosecond);

}  // namespace
