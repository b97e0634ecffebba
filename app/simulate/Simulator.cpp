#include "app/simulate/Simulator.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "app/common/Environment.h"
#include "app/common/FileTextResources.h"
#include "app/simulate/Charts.h"
#include "app/simulate/Summary.h"
#include "game/players/Policies.h"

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
// always gets seed first + i, so the records do not depend on the number of threads. A record
// keeps its figures, not its board.
class GamePool {
 public:
  GamePool(const GameSetup& first, int64_t count)
      : first_(first), records_(static_cast<size_t>(count)) {}

  void Work() {
    const double cpuStart = ThreadCpuSeconds();
    for (int64_t i = next_++; i < Count() && !failed_; i = next_++) {
      GameSetup setup = first_;
      setup.seed = first_.seed + static_cast<uint32_t>(i);
      std::string error;
      GameRecord& record = records_[static_cast<size_t>(i)];
      if (!PlayGame(setup, record, error)) {
        Fail("the game of seed " + std::to_string(setup.seed) + ": " + error);
      }
      record.board.clear();
      record.board.shrink_to_fit();
      ++done_;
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

  int64_t Count() const { return static_cast<int64_t>(records_.size()); }
  int64_t Done() const { return done_; }
  const std::vector<GameRecord>& Records() const { return records_; }
  // The first failure, if any game failed.
  std::optional<std::string> Failure() const {
    std::lock_guard<std::mutex> guard(lock_);
    return failure_;
  }

 private:
  void Fail(const std::string& reason) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!failure_) failure_ = reason;
    failed_ = true;
  }

  const GameSetup first_;
  std::vector<GameRecord> records_;
  std::atomic<int64_t> next_{0};
  std::atomic<int64_t> done_{0};
  std::atomic<bool> failed_{false};
  mutable std::mutex lock_;
  std::optional<std::string> failure_;
  double cpuSeconds_ = 0;
};

void ShowProgress(int64_t done, int64_t total) {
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
    while (pool.Done() < pool.Count() && !pool.Failure()) {
      ShowProgress(pool.Done(), pool.Count());
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ShowProgress(pool.Done(), pool.Count());
    std::fputc('\n', stderr);
  }
  for (std::thread& worker : workers) worker.join();
}

bool WriteFile(const fs::path& path, const std::string& text, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  error = "cannot write " + path.string();
  return false;
}

// Makes the output folder and checks that a file can be written there, before any game runs.
bool PrepareFolder(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = "cannot make the folder " + dir.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  const fs::path probe = dir / ".upmerge-write-check";
  if (!WriteFile(probe, "", error)) {
    error = "cannot write to the folder " + dir.string();
    return false;
  }
  fs::remove(probe, ec);
  return true;
}

bool WriteOutputs(const fs::path& dir, const std::vector<GameRecord>& games, const RunFacts& run,
                  const GameSetup& setup, Screenshotter* shots, std::string& error) {
  return WriteFile(dir / "games.csv", GamesTable(games), error) &&
         WriteFile(dir / "summary.json", Summary(games, run, setup).dump(2) + "\n", error) &&
         WriteCharts(games, setup, dir.string(), shots, error);
}

// Names every option that shapes the game, so that the line plays it again.
std::string ReplayHeader(const Options& options, uint32_t seed) {
  return "# A game of `upmerge --simulate 1 --seed " + std::to_string(seed) + " --policy " +
         options.policy + " --start-tier " + std::to_string(options.startTier) +
         "`. Replay it with\n#   upmerge --headless --scene GameScene --seed " +
         std::to_string(seed) + " --script " + *options.record + "\n";
}

// The most games whose figures this machine's memory holds, with room to spare.
int64_t MostGames() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  const double memory = pages > 0 && pageSize > 0 ? static_cast<double>(pages) * pageSize : 1e9;
  return static_cast<int64_t>(memory / 4 / sizeof(GameRecord));
}

}  // namespace

int RunSimulation(const Options& options, std::ostream& out, std::ostream& err,
                  Screenshotter* shots) {
  std::string error;
  if (options.outDir && !PrepareFolder(*options.outDir, error)) {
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
  const int64_t count = *options.simulate;
  if (count > MostGames()) {
    err << "upmerge: --simulate " << count << ": more games than this machine's memory holds the "
        << "figures of (at most " << MostGames() << ")\n";
    return 2;
  }
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = static_cast<int>(std::min<int64_t>(options.threads.value_or(cores), count));
  const FileTextResources files(FindAssetsDir(options.assetsDir));
  if (const std::string missing = MissingGameData(files.AssetsDir()); !missing.empty()) {
    err << "upmerge: the game data is missing: " << missing << " (give --assets DIR)\n";
    return 1;
  }

  std::vector<GameRecord> games;
  const auto start = std::chrono::steady_clock::now();
  double cpuSeconds = ThreadCpuSeconds();
  if (options.record) {
    Script script;
    games.resize(1);
    if (!PlayGame(first, games[0], error, &script)) {
      err << "upmerge: the game of seed " << first.seed << ": " << error << '\n';
      return 1;
    }
    std::string lines = ReplayHeader(options, first.seed);
    for (const std::string& line : script) lines += line + '\n';
    if (!WriteFile(*options.record, lines, error)) {
      err << "upmerge: " << error << '\n';
      return 2;
    }
    cpuSeconds = ThreadCpuSeconds() - cpuSeconds;
  } else {
    GamePool pool(first, count);
    RunPool(pool, threads);
    if (auto failure = pool.Failure()) {
      err << "upmerge: " << *failure << '\n';
      return 1;
    }
    games = pool.Records();
    cpuSeconds = pool.CpuSeconds();
  }
  const RunFacts run{
      count, options.record ? 1 : threads,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds};
  out << SummaryLine(games, run).dump() << '\n' << std::flush;
  if (options.outDir && !WriteOutputs(*options.outDir, games, run, first, shots, error)) {
    err << "upmerge: " << error << '\n';
    return 2;
  }
  return 0;
}

}  // namespace upmerge::app
