#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/store/SqlitePrefs.h"
#include "engine/Prefs.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

using Layout = std::vector<std::vector<float>>;

constexpr float kFrame = 1.0f / 60;

// A game screen over fake device backends and a chosen store, in a fresh data directory.
class Bench {
 public:
  explicit Bench(bool sqlite) {
    std::string pattern = (fs::temp_directory_path() / "upmerge-board-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    if (sqlite) {
      std::string error;
      sqlite_ = upmerge::app::OpenSqliteStore(dir_.string(), tw_.log, error);
      if (sqlite_) tw_.store = sqlite_.get();
    }
    tw_.random.Seed(7);
  }
  ~Bench() {
    tw_.world.reset();
    sqlite_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  bool Ready(bool sqlite) const { return !sqlite || sqlite_; }
  engine::PrefsStore& Store() { return *tw_.store; }

  // Opens the game screen on a saved board and lets it settle.
  void Open(const Layout& saved) {
    tw_.world.reset();
    Utils::Set2DFloatList(Store(), saved, "blockInfoList");
    tw_.Reset();
    scenes::RegisterAllScenes(*tw_);
    tw_->LoadScene("GameScene");
    RunFrames(30);
  }
  void RunFrames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) tw_->Tick(dt);
  }
  // Frames until nothing moves and no step of the chain is pending.
  int RunUntilIdle(float dt = kFrame) {
    int frames = 0;
    while (tw_->scheduler().PendingCount() > 0 || !GameManager::Ins->CanSendBlock()) {
      tw_->Tick(dt);
      ++frames;
    }
    return frames;
  }
  void Send(int road, float value) {
    UserManager::Ins->curBlockNumber = value;
    GameManager::Ins->SendBlock(road, true);
  }
  engine::Random& random() { return tw_.random; }

 private:
  fs::path dir_;
  testing_support::TestWorld tw_;
  std::unique_ptr<engine::PrefsStore> sqlite_;
};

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
    GameManager::Ins->BlockAt(4, 6)->gameObject()->DestroyImmediate();
    GameManager::Ins->chessBlockObjList[4].pop_back();
    bench.RunFrames(1);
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
