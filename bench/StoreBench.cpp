#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "GameScreenBench.h"
#include "app/SyncCounter.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/board/GameManager.h"

// What the store costs a send of a real game: the store of one commit a frame against the whole
// file that a simple store would rewrite at each of those commits (and, beside it, at every
// flush, as a store without the frame's batching would), replaying the same played game on the
// same disk in the same run.
namespace {

namespace fs = std::filesystem;

using Changes = std::map<std::string, std::optional<engine::PrefValue>>;

// One frame of a send as the store saw it: how many times the game flushed, and the keys it
// changed (none: deleted).
struct Frame {
  int flushes = 0;
  Changes changes;
};

struct PlayedGame {
  engine::PrefsStore::Values before;  // the store when the recorded game starts
  std::vector<std::vector<Frame>> sends;
};

// Records the sends of a game as its store sees them: each commit (the end of a frame that
// wrote) with the flushes made since the one before.
class RecordingPrefs : public engine::PrefsStore {
 public:
  std::vector<std::vector<Frame>>* sends = nullptr;  // where the frames go; none: not recorded

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override {
    Frame frame{FlushCount() - flushesBefore_, {}};
    flushesBefore_ = FlushCount();
    for (const std::string& key : keys) frame.changes[key] = Find(key);
    if (sends && !sends->empty()) sends->back().push_back(std::move(frame));
    return std::nullopt;
  }

 private:
  int flushesBefore_ = 0;
};

// Sends into random roads until the game is over.
void PlayAGame(bench::Bench& game, RecordingPrefs& store, std::mt19937& player) {
  GameManager& board = *GameManager::Ins;
  while (!board.IsGameOver()) {
    if (store.sends) store.sends->emplace_back();
    board.SendBlock(static_cast<int>(player() % 5), true);
    game.RunUntilIdle();
  }
}

// A game of random sends through the real rules, recorded after a first whole game so that the
// store holds the keys of a played store.
PlayedGame RecordAPlayedGame() {
  RecordingPrefs store;
  bench::Bench game(store);
  game.Open(bench::Layout(5, {0}));
  std::mt19937 player(42);
  PlayAGame(game, store, player);
  GameManager::Ins->PlayNewGame();
  game.RunUntilIdle();
  game.RunFrames(1);
  PlayedGame played;
  played.before = store.All();
  store.sends = &played.sends;
  PlayAGame(game, store, player);
  return played;
}
const PlayedGame& TheGame() {
  static const PlayedGame game = RecordAPlayedGame();
  return game;
}

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "upmerge-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

void Apply(const Changes& changes, engine::PrefsStore::Values& values) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values[key] = *value;
    } else {
      values.erase(key);
    }
  }
}

// The baseline: every key in one text file, rewritten whole (to a new file that is renamed over
// the old one, so that a killed process leaves either version whole; no fsync,
// the promise of the SQLite store's WAL with synchronous=NORMAL).
class WholeFile {
 public:
  explicit WholeFile(fs::path file) : file_(std::move(file)), next_(file_.string() + ".new") {}
  void Write(const engine::PrefsStore::Values& values) {
    {
      std::ofstream out(next_, std::ios::binary | std::ios::trunc);
      for (const auto& [key, value] : values) {
        out << key << '\t' << value.index() << '\t';
        std::visit([&](const auto& v) { out << v; }, value);
        out << '\n';
      }
    }
    fs::rename(next_, file_);
  }

 private:
  fs::path file_;
  fs::path next_;
};

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kFrame{16667};

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// What the SQLite store's commits cost the frames that make them: each commit's wall time, and
// the syncs made on the frames' thread (the disk's waits).
struct CommitCosts {
  std::vector<double> micros;
  int frameSyncs = 0;
};

// The store of the game: every frame's changes set, the flushes counted, one commit, and
// `gap` before the next frame's (the rest of a frame, untimed). False when the store does not
// open.
bool ReplayOnSqlite(const PlayedGame& game, std::chrono::microseconds gap,
                    std::vector<double>& perSend, CommitCosts& costs) {
  store_test::SyncCounter syncs;
  BenchDir dir;
  engine::Log log;
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  if (!store) return false;
  for (const auto& [key, value] : game.before) store->Set(key, value);
  store->Commit();
  syncs.Reset();  // the opening's
  for (const auto& send : game.sends) {
    double sendMicros = 0;
    for (const Frame& frame : send) {
      const auto start = Clock::now();
      for (const auto& [key, value] : frame.changes) {
        if (value) {
          store->Set(key, *value);
        } else {
          store->Delete(key);
        }
      }
      for (int i = 0; i < frame.flushes; ++i) store->Flush();
      const auto commitStart = Clock::now();
      store->Commit();
      const auto end = Clock::now();
      costs.micros.push_back(Micros(end - commitStart));
      sendMicros += Micros(end - start);
      if (gap.count() > 0) std::this_thread::sleep_for(gap);
    }
    perSend.push_back(sendMicros);
  }
  costs.frameSyncs += syncs.OnThisThread();
  return true;
}

// When the baseline writes its file: at each commit, as the SQLite store does, or at every flush.
enum class Rewrite { PerCommit, PerFlush };

// The baseline on the same sends.
void ReplayOnWholeFile(const PlayedGame& game, Rewrite rewrite, std::vector<double>& perSend) {
  BenchDir dir;
  WholeFile file(dir.Path() / "prefs.txt");
  engine::PrefsStore::Values values = game.before;
  file.Write(values);
  for (const auto& send : game.sends) {
    const auto start = Clock::now();
    for (const Frame& frame : send) {
      Apply(frame.changes, values);
      const int writes = rewrite == Rewrite::PerCommit ? 1 : frame.flushes;
      for (int i = 0; i < writes; ++i) file.Write(values);
    }
    perSend.push_back(Micros(Clock::now() - start));
  }
}

// The value that `share` of `values` are at most (0.5: the median).
double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = static_cast<ptrdiff_t>(static_cast<double>(values.size() - 1) * share);
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<size_t>(at)];
}

double Median(std::vector<double> values) {
  return Quantile(std::move(values), 0.5);
}

// The stores replay the same played game, turn about; the counters give the median cost of a
// send on each, the ratio of the SQLite store's to the whole file's rewritten once a commit, and
// whether the goals hold (store cost per send at most a tenth of that and at most 100 µs).
void BM_StoreCostPerSend(benchmark::State& state) {
  const PlayedGame& game = TheGame();
  std::vector<double> sqlite;
  std::vector<double> wholeFile;
  std::vector<double> everyFlush;
  CommitCosts costs;
  for (auto _ : state) {
    if (!ReplayOnSqlite(game, std::chrono::microseconds{0}, sqlite, costs)) {
      return state.SkipWithError("no SQLite store");
    }
    ReplayOnWholeFile(game, Rewrite::PerCommit, wholeFile);
    ReplayOnWholeFile(game, Rewrite::PerFlush, everyFlush);
  }
  const size_t keys = game.before.size();
  int flushes = 0;
  size_t commits = 0;
  for (const auto& send : game.sends) {
    commits += send.size();
    for (const Frame& frame : send) flushes += frame.flushes;
  }
  const double sqliteMedian = Median(sqlite);
  const double fileMedian = Median(wholeFile);
  const double ratio = fileMedian > 0 ? sqliteMedian / fileMedian : 0;
  state.counters["sends"] = static_cast<double>(game.sends.size());
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["flushes/send"] =
      static_cast<double>(flushes) / static_cast<double>(game.sends.size());
  state.counters["commits/send"] =
      static_cast<double>(commits) / static_cast<double>(game.sends.size());
  state.counters["sqlite_us/send"] = sqliteMedian;
  state.counters["wholefile_us/send"] = fileMedian;
  state.counters["wholefile_per_flush_us/send"] = Median(everyFlush);
  state.counters["ratio"] = ratio;
  state.counters["goal_ratio<=0.1"] = ratio <= 0.1 ? 1 : 0;
  state.counters["goal_us<=100"] = sqliteMedian <= 100 ? 1 : 0;
}
BENCHMARK(BM_StoreCostPerSend)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same game on the SQLite store with its commits a frame apart, as the game makes them: what
// its commits cost their frames in wall time (the 99th percentile and the slowest, over all
// iterations), and how many syncs the frames' thread made a send (none: the disk never makes a
// frame wait).
void BM_StoreCommitsAFrameApart(benchmark::State& state) {
  const PlayedGame& game = TheGame();
  std::vector<double> perSend;
  CommitCosts costs;
  for (auto _ : state) {
    if (!ReplayOnSqlite(game, kFrame, perSend, costs)) {
      return state.SkipWithError("no SQLite store");
    }
  }
  state.counters["commit_p99_us"] = Quantile(costs.micros, 0.99);
  state.counters["commit_worst_us"] = Quantile(costs.micros, 1);
  state.counters["frame_syncs/send"] =
      static_cast<double>(costs.frameSyncs) / static_cast<double>(perSend.size());
}
BENCHMARK(BM_StoreCommitsAFrameApart)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
