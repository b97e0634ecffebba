#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "GameScreenBench.h"
#include "engine/GameObject.h"
#include "game/board/BlockItem.h"
#include "game/board/BoardModel.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"

namespace {

using bench::Bench;
using bench::kFrame;
using bench::Layout;

// 34 blocks of 2 and 4 with no equal neighbours; the lowest cell of road 4 is free.
Layout NearlyFullBoard() {
  Layout board(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < (road == 4 ? 6 : 7); ++row) {
      board[road].push_back((road + row) % 2 ? 2.0f : 4.0f);
    }
  }
  return board;
}

// One accepted send into the last free cell, from the tap to the end of its flight and merge
// pass, frames included; the block is taken away again outside the timing.
void BM_SendOnNearlyFullBoard(benchmark::State& state) {
  const bool sqlite = state.range(0) != 0;
  Bench bench(sqlite);
  if (!bench.Ready(sqlite)) return state.SkipWithError("no SQLite store");
  bench.Open(NearlyFullBoard());
  for (auto _ : state) {
    bench.Send(4, 8);
    benchmark::DoNotOptimize(bench.RunUntilIdle());
    state.PauseTiming();
    GameManager::Ins->DestroyOneBlock(GameManager::Ins->BlockAt(4, 6)->gameObject());
    bench.RunUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SendOnNearlyFullBoard)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sqlite")
    ->Unit(benchmark::kMicrosecond);

// A nearly full board whose send starts a long chain: road 0 doubles its way up from 8 to 512,
// one merging pass after another, beside roads of values that never match.
Layout CascadeBoard() {
  Layout board(5);
  for (int row = 0; row < 6; ++row) board[0].push_back(static_cast<float>(256 >> row));
  for (int road = 1; road < 5; ++road) {
    for (int row = 0; row < 7; ++row)
      board[road].push_back((road + row) % 2 ? 1048576.0f : 2097152.0f);
  }
  return board;
}

// The worst chain with the SQLite store, reported per merge pass (items = passes).
void BM_WorstChainPerPass(benchmark::State& state) {
  Bench bench(true);
  if (!bench.Ready(true)) return state.SkipWithError("no SQLite store");
  int64_t passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Open(CascadeBoard());
    state.ResumeTiming();
    bench.Send(0, 8);
    bench.RunUntilIdle();
    passes += GameManager::Ins->comboCnt + 1;
  }
  state.SetItemsProcessed(passes);
}
BENCHMARK(BM_WorstChainPerPass)->Unit(benchmark::kMillisecond);

// The greedy player's choice on the worst chain's board: each of the five sends tried to the end
// of its chain. On the board model: a copy of the model per try. The baseline is what a player
// without the model does: a game screen opened on the saved board per try, run until idle.
BoardModel ModelOf(const Layout& layout) {
  BoardModel model;
  BoardHappenings ignored;
  for (size_t road = 0; road < layout.size(); ++road) {
    for (float v : layout[road]) model.SendOneBlock(static_cast<int32_t>(road), v, ignored);
  }
  return model;
}

void BM_GreedyChoiceOnModel(benchmark::State& state) {
  const BoardModel board = ModelOf(CascadeBoard());
  for (auto _ : state) {
    float best = -1;
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      BoardModel trial = board;
      BoardHappenings happened;
      if (trial.SendBlock(road, 8, 0, happened)) trial.Settle(happened);
      best = std::max(best, trial.Score());
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_GreedyChoiceOnModel)->Unit(benchmark::kMicrosecond);

void BM_GreedyChoiceInWorld(benchmark::State& state) {
  Bench bench(false);
  for (auto _ : state) {
    float best = -1;
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      bench.Open(CascadeBoard());
      bench.Send(road, 8);
      bench.RunUntilIdle(0.2f);
      best = std::max(best, UserManager::Ins->curScore);
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_GreedyChoiceInWorld)->Unit(benchmark::kMicrosecond);

// Whole games of random sends with the in-memory store, as fast as the frames allow: frames of
// megreMoveTime, so every pending step of a chain runs in the next frame.
void BM_RandomGames(benchmark::State& state) {
  Bench bench(false);
  bench.Open(Layout(5, {0}));
  std::mt19937 player(42);
  int64_t games = 0, sends = 0;
  for (auto _ : state) {
    GameManager& board = *GameManager::Ins;
    while (!board.IsGameOver()) {
      board.SendBlock(static_cast<int>(player() % 5), true);
      ++sends;
      bench.RunUntilIdle(0.2f);
    }
    board.PlayNewGame();
    bench.RunFrames(1);
    ++games;
  }
  state.SetItemsProcessed(games);
  state.counters["sends/game"] =
      benchmark::Counter(static_cast<double>(sends) / static_cast<double>(games));
}
BENCHMARK(BM_RandomGames)->Unit(benchmark::kMillisecond);

}  // namespace
