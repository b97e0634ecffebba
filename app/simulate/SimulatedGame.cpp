#include "app/simulate/SimulatedGame.h"

#include <algorithm>
#include <memory>
#include <random>

#include "app/headless/ScriptLine.h"
#include "app/headless/ScriptRecorder.h"
#include "app/headless/Targets.h"
#include "app/simulate/Policies.h"
#include "engine/FakeServices.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/GameScene.h"
#include "scenes/Scenes.h"

namespace upmerge::app {
namespace {

constexpr int kMaxFramesToRest = 100000;  // far beyond the longest chain
constexpr int kMostSkipped = 600;         // frames left out at once: ten seconds
// The lowest game highest of each tier 2..7: a first block of this value puts the game there.
constexpr float kTierFloor[] = {4096, 32768, 65536, 131072, 262144, 524288};
constexpr float kScreenWidth = 450;  // the headless driver's default window
constexpr float kScreenHeight = 800;

// The Android layer of a simulated game: it takes every call and calls nothing back.
class SilentBridge : public engine::AndroidBridge {
 public:
  int32_t Construct(const std::string& /*className*/) override { return ++objects_; }
  void CallStatic(int32_t /*object*/, const std::string& /*method*/,
                  const std::vector<engine::BridgeArg>& /*args*/) override {}

 private:
  int32_t objects_ = 0;
};

// The backends and the world of one game, with a fresh in-memory store.
struct GameWorld {
  engine::Log log;
  engine::MemoryPrefs prefs;
  engine::ManualDevice device;
  SilentBridge bridge;
  engine::Random random;
  std::unique_ptr<engine::World> world;

  GameWorld(engine::TextResources& text, uint32_t seed) : random(seed) {
    world = std::make_unique<engine::World>(
        engine::Services{&log, &prefs, &text, &device, &bridge, nullptr, &random});
    world->SetScreen({kScreenWidth, kScreenHeight, {0, 0, kScreenWidth, kScreenHeight}});
    scenes::RegisterAllScenes(*world);
    world->LoadScene("GameScene");
  }
};

// The dialogs of the game screen that open during play, and the buttons that close each: the
// first of them that shows is tapped (the change-block-area dialog moves on to a second panel
// before it closes).
struct Closer {
  engine::GameObject* GameScene::*dialog;
  std::vector<const char*> buttons;
};
const Closer kClosers[] = {
    {&GameScene::startFromBox, {"OnExitBtn"}},
    {&GameScene::ChangeBlockAreaBox, {"OnGreatJobExitBtn", "OnExcellentExitBtn"}},
    {&GameScene::getDiamondBox, {"OnSureBtn"}},
    {&GameScene::watchAdBox, {"OnExitBtn"}},
};

// The stored values a game that starts in `tier` begins with: the base power, and a first
// block of the lowest value of the tier, so that the first recount keeps the base power there
// (the rules set it from the game's highest block) as a bought start value would. None for
// tier 1.
std::vector<std::pair<std::string, engine::PrefValue>> StartTierValues(int32_t tier) {
  if (tier <= 1) return {};
  return {{"baseNumber", tier}, {"curBlockNumber", kTierFloor[tier - 2]}};
}

// A player on the game screen: runs the frames, answers the dialogs and sends.
class Player {
 public:
  Player(engine::World& world, const GameSetup& setup, Script* script)
      : world_(world), setup_(setup), script_(script), policy_(setup.seed ^ 0x9e3779b9u) {}

  bool Play(GameRecord& record, std::string& error) {
    record = GameRecord{};
    record.seed = setup_.seed;
    while (Rest(error)) {
      if (!board_) Attach(record);
      Observe(record);
      if (screen_->gameOverBox->ActiveInHierarchy()) return Finish(record);
      if (const Closer* closer = ShownDialog()) {
        if (!Close(*closer, error)) return false;
        continue;
      }
      const int road = ChooseRoad(setup_.policy, board_->Model(),
                                  engine::Need(UserManager::Ins).curBlockNumber, policy_);
      if (road < 0) return Finish(record);  // no road takes the current block
      Send(road);
      ++record.sends;
    }
    return false;
  }

 private:
  // The script ends on the last frame played, then shows the state it reached.
  bool Finish(GameRecord& record) {
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      std::vector<float>& values = record.board.emplace_back();
      for (const auto& entry : board_->Model().Road(road)) {
        if (entry) values.push_back(entry->numberCnt);
      }
    }
    Command("dump");
    return true;
  }

  // Frames until the board rests: nothing moves and nothing is due; the game-over dialog ends
  // the wait on the frame it opens.
  bool Rest(std::string& error) {
    for (int frames = 0; frames < kMaxFramesToRest; ++frames) {
      if (frames > 0 && (AtRest() || (screen_ && screen_->gameOverBox->ActiveInHierarchy()))) {
        return true;
      }
      Tick();
    }
    error = "the board did not come to rest";
    return false;
  }

  bool AtRest() const {
    const GameManager* board = GameManager::Ins;
    return board && UserManager::Ins && !board->Settling() &&
           world_.scheduler().PendingCount() == 0;
  }

  // The next frame of the driver's, and with skipIdleFrames the frames before it in which
  // nothing would happen, run as one frame that ends where the last of them would.
  void Tick() {
    const std::optional<double> due =
        world_.WorkWaiting() ? std::optional<double>(world_.Time()) : world_.NextDue();
    const int64_t now = world_.Ticks();
    int64_t ticks = recorder_.NextFrame();
    for (int skipped = 0; setup_.skipIdleFrames && due && engine::SecondsOf(now + ticks) < *due &&
                          skipped < kMostSkipped;
         ++skipped) {
      ticks += recorder_.NextFrame();
    }
    world_.Advance(ticks);
  }

  void Attach(GameRecord& record) {
    board_ = GameManager::Ins;
    screen_ = world_.Find("GameScene")->GetComponent<GameScene>();
    board_->OnComboEvent.Subscribe(nullptr, [&record](int32_t count) {
      record.largestCombo = std::max(record.largestCombo, count);
    });
  }

  void Observe(GameRecord& record) const {
    const UserManager& user = engine::Need(UserManager::Ins);
    record.score = user.curScore;
    record.highestBlock = std::max(record.highestBlock, user.curGameHighestNumber);
    record.highestTier = std::max(record.highestTier, user.baseNumberPowCnt);
    record.longestChain = std::max(record.longestChain, board_->comboCnt);
  }

  const Closer* ShownDialog() const {
    for (const Closer& closer : kClosers) {
      const engine::GameObject* dialog = screen_->*closer.dialog;
      if (dialog && dialog->ActiveInHierarchy()) return &closer;
    }
    return nullptr;
  }

  // Taps the dialog's button through the hit test, as the driver's `tap` does.
  bool Close(const Closer& closer, std::string& error) {
    const engine::GameObject* dialog = screen_->*closer.dialog;
    const engine::GameObject* button = nullptr;
    for (const char* name : closer.buttons) {
      const engine::GameObject* found = dialog->FindChild(name);
      if (!button && found && found->ActiveInHierarchy()) button = found;
    }
    if (!button) {
      error = "the player cannot close the dialog " + dialog->Name();
      return false;
    }
    const std::string line = TapCommand(world_, button);
    TapCentreOf(world_, button);
    Command(line);
    return true;
  }

  // What a tap on the road reaches: its button.
  void Send(int road) {
    board_->roadObjList[static_cast<size_t>(road)]
        ->GetComponent<engine::Button>()
        ->OnPointerClick();
    Command("tap Road" + std::to_string(road));
  }

  void Command(const std::string& line) {
    recorder_.Command(line);
    std::vector<std::string> lines = recorder_.TakeLines();
    if (script_) script_->insert(script_->end(), lines.begin(), lines.end());
  }

  engine::World& world_;
  GameSetup setup_;
  Script* script_;
  ScriptRecorder recorder_;
  std::mt19937 policy_;
  GameManager* board_ = nullptr;
  GameScene* screen_ = nullptr;
};

}  // namespace

bool PlayGame(const GameSetup& setup, engine::TextResources& text, GameRecord& record,
              std::string& error, Script* script) {
  GameWorld game(text, setup.seed);
  if (script) script->clear();
  std::vector<std::pair<std::string, engine::PrefValue>> stored = StartTierValues(setup.startTier);
  stored.insert(stored.end(), setup.stored.begin(), setup.stored.end());
  for (const auto& [key, value] : stored) {
    game.prefs.Set(key, value);
    const std::optional<std::string> line = PrefSetCommand(key, value);
    if (!line) {
      error = "a saved value the driver cannot write: " + key;
      return false;
    }
    if (script) script->push_back(*line);
  }
  return Player(*game.world, setup, script).Play(record, error);
}

}  // namespace upmerge::app
