#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/store/SqlitePrefs.h"
#include "engine/Prefs.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace bench {

namespace fs = std::filesystem;

using Layout = std::vector<std::vector<float>>;

inline constexpr float kFrame = 1.0f / 60;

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
  // Over `store`, which must outlive the bench.
  explicit Bench(engine::PrefsStore& store) : Bench(false) { tw_.store = &store; }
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
  engine::World& world() { return *tw_; }

 private:
  fs::path dir_;
  testing_support::TestWorld tw_;
  std::unique_ptr<engine::PrefsStore> sqlite_;
};

}  // namespace bench
