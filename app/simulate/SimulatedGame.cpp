#include "app/simulate/SimulatedGame.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <variant>

#include "app/headless/ScriptRecorder.h"
#include "engine/GameTime.h"
#include "engine/Random.h"
#include "game/board/GameModel.h"
#include "game/profile/StoredGame.h"

namespace upmerge::app {
namespace {

constexpr int64_t kMaxFramesToRest = 100000;  // far beyond the longest chain
// The game screen restores the saved board a tenth of a second after its first frame, and the
// start-from chooser is up by half a second.
constexpr double kRestoreAt = 0.1 + engine::SecondsOf(engine::kFrameTicks);
constexpr int kChooserFrames = 30;

// The stored values a game that starts in `tier` begins with: the base power, and a first
// block of the lowest value of the tier, so that the first recount keeps the base power there
// (the rules set it from the game's highest block) as a bought start value would. None for
// tier 1.
std::vector<std::pair<std::string, engine::PrefValue>> StartTierValues(int32_t tier) {
  if (tier <= 1) return {};
  return {{"baseNumber", tier}, {"curBlockNumber", tiers::LowerBoundOf(tier)}};
}

// The diamonds a bought start needs when a fresh store's fall short of its price.
std::vector<std::pair<std::string, engine::PrefValue>> StartOfferValues(
    std::optional<size_t> offer) {
  if (!offer || kStartOffers[*offer].price <= StoredGame::kStartDiamonds) return {};
  return {{"diamondCnt", kStartOffers[*offer].price}};
}

// A player of one game on the model, writing the driver's commands as it goes.
class Player {
 public:
  Player(const GameSetup& setup, Script* script)
      : setup_(setup),
        script_(script),
        random_(setup.seed),
        deal_(random_),
        policy_(setup.seed ^ 0x9e3779b9u) {}

  bool Play(const engine::PrefsStore& stored, GameRecord& record, std::string& error) {
    record_ = &record;
    record = GameRecord{};
    record.seed = setup_.seed;
    Start(stored);
    for (;;) {
      if (!Rest(error)) return false;
      if (gameOver_) return Finish();
      if (areaRose_) {
        CloseAreaDialog();
        continue;
      }
      const int32_t road =
          players::ChooseRoad(setup_.policy, game_, policy_, scratch_, setup_.thinkMs);
      if (road < 0) {
        error = "no road takes the block " + std::to_string(game_.GetValues().current) +
                " and the game is not over";
        return false;
      }
      Reports& reports = Fresh();
      game_.Send(road, now_, deal_, reports);
      Command("tap Road", road);
      ++record.sends;
      Take(reports);
    }
  }

 private:
  using Reports = GameModel::Reports;

  // What the profile loads from the store, and the saved board restored on its frame.
  void Start(const engine::PrefsStore& stored) {
    const StoredGame loaded = StoredGame::Load(stored, random_);
    GameValues values;
    values.basePow = loaded.basePow;
    values.gameHighest = loaded.gameHighest;
    values.diamonds = loaded.diamonds;
    values.hammerUses = loaded.hammerUses;
    values.changeUses = loaded.changeUses;
    values.current = loaded.current;
    values.next = loaded.next;
    game_.SetValues(values);
    float score = loaded.score;
    while (now_ < kRestoreAt) Frame();
    Reports& reports = Fresh();
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      if (road >= static_cast<int32_t>(loaded.board.size())) break;
      for (float v : loaded.board[static_cast<size_t>(road)]) {
        if (v != 0) game_.Place(road, v, false, now_, reports);
      }
    }
    if (!reports.empty()) {
      game_.SettleRestored(now_, reports);
      score = game_.Board().Score();
    }
    Take(reports);
    while (frames_ < kChooserFrames) Frame();
    if (score == 0) Choose();
  }

  // The start-from chooser: closed, or its offer selected and bought as its play button buys it.
  void Choose() {
    if (!setup_.startOffer) return Command("tap Panel/OnExitBtn");
    Reports& reports = Fresh();
    game_.StartFrom(kStartOffers[*setup_.startOffer], reports);
    Take(reports);
    Command("tap Entries/OnBlockBtn", static_cast<int64_t>(*setup_.startOffer));
    Command("tap Panel/OnPlayBtn");
  }

  // Frames until the game rests (no step due, nothing moving) or the game-over dialog is up.
  bool Rest(std::string& error) {
    for (int64_t frames = 0; frames < kMaxFramesToRest; ++frames) {
      const int64_t idle = std::min(IdleFrames(), kMaxFramesToRest - 1 - frames);
      ticks_ += recorder_.NextFrames(idle);
      frames_ += static_cast<int>(idle);
      frames += idle;
      Frame();
      if (gameOver_ || (!due_ && !game_.Board().Moving())) return true;
    }
    error = "the board did not come to rest";
    return false;
  }

  // The frames to come before the one in which the next step falls due: they move only the
  // clock, so they are counted without running them one by one.
  int64_t IdleFrames() const {
    if (!due_) return 0;
    const auto endOf = [this](int64_t frame) {
      return engine::SecondsOf(ticks_ + frame * engine::kFrameTicks);
    };
    const double ahead =
        (*due_ - now_) * static_cast<double>(engine::kTicksPerSecond / engine::kFrameTicks);
    // A first guess (the frames ahead, rounded up), then the exact frame by the clock's own sums.
    int64_t due = ahead < static_cast<double>(kMaxFramesToRest)
                      ? std::max<int64_t>(static_cast<int64_t>(ahead) + 1, 1)
                      : kMaxFramesToRest;
    while (due > 1 && endOf(due - 1) >= *due_) --due;
    while (due < kMaxFramesToRest && endOf(due) < *due_) ++due;
    return due - 1;
  }

  // One frame of the driver's, at its own time: the steps due by then run.
  void Frame() {
    ticks_ += recorder_.NextFrame();
    now_ = engine::SecondsOf(ticks_);
    ++frames_;
    if (!due_ || *due_ > now_) return;
    Reports& reports = Fresh();
    game_.RunDue(now_, reports);
    Take(reports);
  }

  // The dialog of a new tier: its first panel, then the second.
  void CloseAreaDialog() {
    Command("tap OnGreatJobExitBtn");
    Frame();
    Command("tap OnExcellentExitBtn");
    areaRose_ = false;
  }

  // The emptied list an operation of the model reports in.
  Reports& Fresh() {
    reports_.clear();
    return reports_;
  }

  // What an operation of the model reported, and when its next step is due.
  void Take(const Reports& reports) {
    due_ = game_.NextDue();
    for (const GameModel::Report& report : reports) {
      if (std::holds_alternative<GameModel::GameOver>(report)) gameOver_ = true;
      if (std::holds_alternative<GameModel::AreaRose>(report)) areaRose_ = true;
      if (const auto* combo = std::get_if<GameModel::Combo>(&report)) {
        record_->largestCombo = std::max(record_->largestCombo, combo->count);
      }
      if (const auto* step = std::get_if<GameModel::BoardStep>(&report);
          step && step->happening.kind == BoardHappening::Kind::Counted) {
        record_->score = step->happening.value;
      }
    }
    const GameValues& values = game_.GetValues();
    record_->highestBlock = std::max(record_->highestBlock, values.gameHighest);
    record_->highestTier = std::max(record_->highestTier, values.basePow);
    record_->longestChain = std::max(record_->longestChain, values.combo);
  }

  // The script ends on the frame the game-over dialog opened, then shows the state reached.
  bool Finish() {
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      std::vector<float>& values = record_->board.emplace_back();
      for (const auto& entry : game_.Board().Road(road)) {
        if (entry) values.push_back(entry->numberCnt);
      }
    }
    Command("dump");
    return true;
  }

  // A command of the driver's: `line`, with `number` after it when there is one. Its text is
  // made only when the game is recorded.
  void Command(std::string_view line, std::optional<int64_t> number = std::nullopt) {
    frames_ = 0;
    if (!script_) return;
    std::string text(line);
    if (number) text += std::to_string(*number);
    recorder_.Command(text);
    std::vector<std::string> lines = recorder_.TakeLines();
    script_->insert(script_->end(), lines.begin(), lines.end());
  }

  GameSetup setup_;
  Script* script_;
  engine::Random random_;
  GameModel::RangeDeal<engine::Random> deal_;
  std::mt19937 policy_;
  players::Scratch scratch_;
  GameModel game_;
  ScriptRecorder recorder_;
  GameRecord* record_ = nullptr;
  Reports reports_;
  std::optional<double> due_;  // the model's next step, as of its last operation
  int64_t ticks_ = 0;
  double now_ = 0;
  int frames_ = 0;  // since the last command
  bool gameOver_ = false;
  bool areaRose_ = false;
};

}  // namespace

bool PlayGame(const GameSetup& setup, GameRecord& record, std::string& error, Script* script) {
  if (script) script->clear();
  engine::MemoryPrefs stored;
  std::vector<std::pair<std::string, engine::PrefValue>> values = StartTierValues(setup.startTier);
  for (const auto& more : {StartOfferValues(setup.startOffer), setup.stored}) {
    values.insert(values.end(), more.begin(), more.end());
  }
  for (const auto& [key, value] : values) {
    stored.Set(key, value);
    const std::optional<std::string> line = PrefSetCommand(key, value);
    if (!line) {
      error = "a saved value the driver cannot write: " + key;
      return false;
    }
    if (script) script->push_back(*line);
  }
  return Player(setup, script).Play(stored, record, error);
}

}  // namespace upmerge::app
