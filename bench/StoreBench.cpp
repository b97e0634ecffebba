#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/profile/UtilsLists.h"

namespace {

namespace fs = std::filesystem;

// The baseline: every flush rewrites one file of all keys (to a new file, renamed over the old
// one, so that a killed process leaves either version whole).
class WholeFilePrefs : public engine::PrefsStore {
 public:
  explicit WholeFilePrefs(fs::path file) : file_(std::move(file)) {}

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& /*keys*/) override {
    const fs::path next = file_.string() + ".new";
    {
      std::ofstream out(next, std::ios::binary | std::ios::trunc);
      for (const auto& [key, value] : All()) {
        out << key << '\t' << value.index() << '\t';
        std::visit([&](const auto& v) { out << v; }, value);
        out << '\n';
      }
    }
    fs::rename(next, file_);
    return std::nullopt;
  }

 private:
  fs::path file_;
};

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "upmerge-bench-XXXXXX").string();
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

const std::vector<std::vector<float>> kBoard(5, std::vector<float>(7, 1024.0f));

// Roughly the keys a player who has played a while holds.
void FillLikeAGame(engine::PrefsStore& store) {
  for (int i = 0; i < 40; ++i) store.SetInt("flag" + std::to_string(i), i);
  store.SetString("lastLoginTime", "1767225600");
  Utils::Set2DFloatList(store, kBoard, "blockInfoList");
}

struct SqliteBackend {
  static std::unique_ptr<engine::PrefsStore> Open(const BenchDir& dir, engine::Log& log) {
    std::string error;
    return upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
  }
};

struct WholeFileBackend {
  static std::unique_ptr<engine::PrefsStore> Open(const BenchDir& dir, engine::Log&) {
    return std::make_unique<WholeFilePrefs>(dir.Path() / "prefs.txt");
  }
};

template <class Backend>
void BM_FlushOneValue(benchmark::State& state) {
  BenchDir dir;
  engine::Log log;
  auto store = Backend::Open(dir, log);
  FillLikeAGame(*store);
  int32_t diamonds = 350;
  for (auto _ : state) {
    store->SetInt("diamondCnt", ++diamonds);
    store->Flush();
    store->Commit();
  }
}

// A board save as the game makes it: five rows of seven, one flush per row and one more.
template <class Backend>
void BM_SaveBoard(benchmark::State& state) {
  BenchDir dir;
  engine::Log log;
  auto store = Backend::Open(dir, log);
  FillLikeAGame(*store);
  for (auto _ : state) {
    Utils::Set2DFloatList(*store, kBoard, "blockInfoList");
    store->Commit();
  }
}

BENCHMARK_TEMPLATE(BM_FlushOneValue, SqliteBackend)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlushOneValue, WholeFileBackend)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SaveBoard, SqliteBackend)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SaveBoard, WholeFileBackend)->Unit(benchmark::kMicrosecond);

}  // namespace
