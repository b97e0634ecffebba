#include "app/simulate/Simulator.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "app/common/Environment.h"
#include "app/common/FileTextResources.h"
#include "app/simulate/Charts.h"
#include "app/simulate/GameSink.h"
#include "app/simulate/Summary.h"
#include "game/players/Policies.h"
#include "game/profile/StartOffers.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kDefaultSeed = 1;
constexpr int kProgressWidth = 40;

// The CPU time the calling thread has used, in seconds.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Games played side by side: each thread takes the next game no thread has taken, and game i
// always gets seed first + i, so the records do not depend on the number of threads. Finished
// games wait in a window of kWindow places until every game before them has finished, then go
// to the sink in seed order; a thread does not start a game beyond the window. So the memory
// does not grow with the number of games.
class GamePool {
 public:
  static constexpr int64_t kWindow = 4096;

  GamePool(const GameSetup& first, int64_t count, GameSink& sink)
      : first_(first), count_(count), sink_(sink), window_(static_cast<size_t>(kWindow)) {}

  void Work() {
    const double cpuStart = ThreadCpuSeconds();
    GameRecord record;
    for (int64_t i = 0; Take(i);) {
      GameSetup setup = first_;
      setup.seed = first_.seed + static_cast<uint32_t>(i);
      std::string error;
      if (!PlayGame(setup, record, error)) {
        Fail("the game of seed " + std::to_string(setup.seed) + ": " + error);
        break;
      }
      record.board.clear();  // the pool keeps the figures only
      Finish(i, record, sink_.Row(record));
    }
    const double cpu = ThreadCpuSeconds() - cpuStart;
    std::lock_guard<std::mutex> guard(lock_);
    cpuSeconds_ += cpu;
  }

  // The CPU seconds of every thread's play, summed.
  double CpuSeconds() const {
    std::lock_guard<std::mutex> guard(lock_);
    return cpuSeconds_;
  }

  int64_t Count() const { return count_; }
  int64_t Done() const { return sunk_; }
  // The first failure, if any game failed.
  std::optional<std::string> Failure() const {
    std::lock_guard<std::mutex> guard(lock_);
    return failure_;
  }

 private:
  struct Place {
    GameRecord record;
    std::string row;
    bool finished = false;
  };

  // The next game to play, once it fits in the window; false when none is left or one failed.
  bool Take(int64_t& i) {
    std::unique_lock<std::mutex> guard(lock_);
    if (next_ >= count_ || failure_) return false;
    i = next_++;
    moved_.wait(guard, [&] { return i < sunk_ + kWindow || failure_; });
    return !failure_;
  }

  // Game i's record and row in its place; then every finished game from the oldest on goes to
  // the sink.
  void Finish(int64_t i, const GameRecord& record, std::string row) {
    std::lock_guard<std::mutex> guard(lock_);
    Place& place = window_[static_cast<size_t>(i % kWindow)];
    place.record = record;
    place.row.swap(row);
    place.finished = true;
    for (Place* oldest = &Oldest(); oldest->finished; oldest = &Oldest()) {
      sink_.Take(oldest->record, oldest->row);
      oldest->finished = false;
      ++sunk_;
    }
    moved_.notify_all();
  }

  Place& Oldest() { return window_[static_cast<size_t>(sunk_ % kWindow)]; }

  void Fail(const std::string& reason) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!failure_) failure_ = reason;
    moved_.notify_all();
  }

  const GameSetup first_;
  const int64_t count_;
  GameSink& sink_;
  std::vector<Place> window_;
  mutable std::mutex lock_;
  std::condition_variable moved_;
  int64_t next_ = 0;
  std::atomic<int64_t> sunk_{0};
  std::optional<std::string> failure_;
  double cpuSeconds_ = 0;
};

void ShowProgress(int64_t done, int64_t total) {
  // 250 of 1000 games fill 10 of the 40 places. The carriage return below draws each state over
  // the last.
  const auto filled = static_cast<int>(done * kProgressWidth / std::max<int64_t>(total, 1));
  std::fprintf(stderr, "\r[%s%s] %lld/%lld games",
               std::string(static_cast<size_t>(filled), '#').c_str(),
               std::string(static_cast<size_t>(kProgressWidth - filled), ' ').c_str(),
               static_cast<long long>(done), static_cast<long long>(total));
  std::fflush(stderr);
}

// Runs the pool on `threads` threads; the calling thread draws the progress bar meanwhile when
// standard error is a terminal.
void RunPool(GamePool& pool, int threads) {
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back([&pool] { pool.Work(); });
  if (isatty(STDERR_FILENO)) {
    // The failure check is needed because after one the remaining games are not started, so the
    // count of done games may never reach the total.
    while (pool.Done() < pool.Count() && !pool.Failure()) {
      ShowProgress(pool.Done(), pool.Count());
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ShowProgress(pool.Done(), pool.Count());
    std::fputc('\n', stderr);
  }
  // The records may be read without a lock only after this. A thread still joinable when its
  // object is destroyed would end the program.
  for (std::thread& worker : workers) worker.join();
}

bool WriteFile(const fs::path& path, const std::string& text, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the buffered text, so a write that fails late, as on a full disk, shows in the
  // test that follows.
  file.close();
  if (file) return true;
  error = "cannot write " + path.string();
  return false;
}

// Makes the output folder, before any game runs.
bool PrepareFolder(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = "cannot make the folder " + dir.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

bool WriteOutputs(const fs::path& dir, GameSink& sink, const RunFacts& run, const GameSetup& setup,
                  Screenshotter* shots, std::string& error) {
  return sink.Close(error) &&
         WriteFile(dir / "summary.json", Summary(sink.Figures(), run, setup).dump(2) + "\n",
                   error) &&
         WriteCharts(sink.Figures(), setup, dir.string(), shots, error);
}

// Names every option that shapes the game, so that the line plays it again.
std::string ReplayHeader(const Options& options, uint32_t seed) {
  return "# A game of `upmerge --simulate 1 --seed " + std::to_string(seed) + " --policy " +
         options.policy + " --start-tier " + std::to_string(options.startTier) +
         (options.startValue ? " --start-value " + std::to_string(*options.startValue) : "") +
         "`. Replay it with\n#   upmerge --headless --scene GameScene --seed " +
         std::to_string(seed) + " --script " + *options.record + "\n";
}

// Each game plays a seed of its own, and seeds are 32 bits: a longer run would play its first
// games again.
constexpr int64_t kMostGames = int64_t{1} << 32;

}  // namespace

int RunSimulation(const Options& options, std::ostream& out, std::ostream& err,
                  Screenshotter* shots) {
  const int64_t count = *options.simulate;
  if (count > kMostGames) {
    err << "upmerge: --simulate " << count << ": more games than there are seeds (at most "
        << kMostGames << ", each game plays a seed of its own)\n";
    return 2;
  }
  std::string error;
  GameSink sink;
  if (options.outDir &&
      (!PrepareFolder(*options.outDir, error) || !sink.Open(options.outDir, error))) {
    err << "upmerge: " << error << '\n';
    return 2;
  }
  if (options.record && !WriteFile(*options.record, "", error)) {
    err << "upmerge: " << error << '\n';
    return 2;
  }
  GameSetup first;
  first.seed = options.seedGiven ? options.seed : kDefaultSeed;
  players::ParsePolicy(options.policy, first.policy, first.thinkMs);
  first.startTier = options.startTier;
  if (options.startValue) {
    first.startOffer = StartOfferIndex(static_cast<float>(*options.startValue));
  }
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = static_cast<int>(std::min<int64_t>(options.threads.value_or(cores), count));
  const FileTextResources files(FindAssetsDir(options.assetsDir));
  if (const std::string missing = MissingGameData(files.AssetsDir()); !missing.empty()) {
    err << "upmerge: the game data is missing: " << missing << " (give --assets DIR)\n";
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  double cpuSeconds = ThreadCpuSeconds();
  if (options.record) {
    Script script;
    GameRecord game;
    if (!PlayGame(first, game, error, &script)) {
      err << "upmerge: the game of seed " << first.seed << ": " << error << '\n';
      return 1;
    }
    std::string lines = ReplayHeader(options, first.seed);
    for (const std::string& line : script) lines += line + '\n';
    if (!WriteFile(*options.record, lines, error)) {
      err << "upmerge: " << error << '\n';
      return 2;
    }
    sink.Take(game, sink.Row(game));
    cpuSeconds = ThreadCpuSeconds() - cpuSeconds;
  } else {
    GamePool pool(first, count, sink);
    RunPool(pool, threads);
    if (auto failure = pool.Failure()) {
      err << "upmerge: " << *failure << '\n';
      return 1;
    }
    cpuSeconds = pool.CpuSeconds();
  }
  const RunFacts run{
      count, options.record ? 1 : threads,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds};
  out << SummaryLine(sink.Figures(), run).dump() << '\n' << std::flush;
  if (options.outDir && !WriteOutputs(*options.outDir, sink, run, first, shots, error)) {
    err << "upmerge: " << error << '\n';
    return 2;
  }
  return 0;
}

}  // namespace upmerge::app
