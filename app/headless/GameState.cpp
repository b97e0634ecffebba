#include "app/headless/GameState.h"

#include <optional>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/profile/Comfort.h"
#include "game/profile/RecordsStore.h"
#include "game/profile/UserManager.h"
#include "game/screens/BestRoadHint.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneNames.h"
#include "scenes/UiKit.h"

namespace upmerge::app {
namespace {

// Each group fills its members from the game's managers; until a group's manager exists, its
// members are null.

nlohmann::ordered_json Value(float v) {
  return static_cast<double>(v);
}

// Fills `keys` with `values`, or with nulls while there are no values.
template <size_t N>
void Put(nlohmann::ordered_json& state, const char* const (&keys)[N],
         const std::vector<nlohmann::ordered_json>& values) {
  for (size_t i = 0; i < N; ++i) state[keys[i]] = values.empty() ? nullptr : values[i];
}

void AddProfile(nlohmann::ordered_json& state) {
  static constexpr const char* kKeys[] = {
      "diamondCnt",      "curScore",           "highestScore",         "curBlockNumber",
      "nextBlockNumber", "curHighBlockNumber", "curGameHighestNumber", "baseNumber"};
  const UserManager* user = UserManager::Ins;
  if (!user) return Put(state, kKeys, {});
  Put(state, kKeys,
      {user->diamondCnt, Value(user->curScore), Value(user->highestScore),
       Value(user->curBlockNumber), Value(user->nextBlockNumber), Value(user->curHighBlockNumber),
       Value(user->curGameHighestNumber), user->baseNumberPowCnt});
}

// Per road, row 0 first; an empty entry is null.
nlohmann::ordered_json BoardValues(const GameManager& board) {
  nlohmann::ordered_json roads = nlohmann::ordered_json::array();
  for (int32_t road = 0; road < GameManager::kRoadCount; ++road) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& entry : board.Model().Road(road)) {
      values.push_back(entry ? Value(entry->numberCnt) : nullptr);
    }
    roads.push_back(std::move(values));
  }
  return roads;
}

// The board and the state of play; gameOver tells whether every send would be refused, settling
// whether a chain is still under way (also while nothing moves between its steps).
void AddBoard(nlohmann::ordered_json& state) {
  static constexpr const char* kKeys[] = {"board",    "moving",   "usingItem",    "comboCnt",
                                          "gameOver", "settling", "undoAvailable"};
  const GameManager* board = GameManager::Ins;
  if (!board || !UserManager::Ins) return Put(state, kKeys, {});
  Put(state, kKeys,
      {BoardValues(*board), !board->CanSendBlock(), board->curUsingItemId, board->comboCnt,
       board->IsGameOver(), board->Settling(), board->HasUndo()});
}

// The road the best-road hint lights, null while it lights none or off the game screen.
void AddHint(const engine::World& world, nlohmann::ordered_json& state) {
  const engine::GameObject* obj = world.Find("bestRoadHint");
  const BestRoadHint* hint = obj ? obj->GetComponent<BestRoadHint>() : nullptr;
  state["hintRoad"] = hint && hint->Road() >= 0 ? nlohmann::ordered_json(hint->Road())
                                                : nlohmann::ordered_json(nullptr);
}

// The profile's language where a profile runs, else the stored choice (read without storing one).
void AddLanguage(const engine::World& world, nlohmann::ordered_json& state) {
  std::optional<LocalLanguage> lan = CommonFunc::StoredLanguage(*world.services().prefs);
  if (UserManager::Ins) lan = UserManager::Ins->languageID;
  state["language"] = lan ? nlohmann::ordered_json(static_cast<int32_t>(*lan)) : nullptr;
}

// The comfort settings in force: the theme, the block colours and the motion.
void AddComfort(const engine::World& world, nlohmann::ordered_json& state) {
  const ComfortSettings& comfort = Comfort::Of(world);
  state["theme"] = comfort.theme;
  state["blockPalette"] = comfort.blockPalette;
  state["reduceMotion"] = comfort.reduceMotion;
}

// The names of the dialog roots (made by the screens' dialog builder) that are shown, in tree
// order.
void AddDialogs(const engine::World& world, nlohmann::ordered_json& state) {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (const engine::GameObject* obj : scenes::ui::ShownDialogs(world))
    names.push_back(obj->Name());
  state["dialogs"] = std::move(names);
}

// The player's records: the profile's, or the stored ones off the profile's screens.
void AddRecords(const engine::World& world, nlohmann::ordered_json& state) {
  const GameRecords r = UserManager::Ins ? UserManager::Ins->records
                                         : RecordsStore::Load(*world.services().prefs, nullptr);
  nlohmann::ordered_json scores = nlohmann::ordered_json::array();
  for (float s : r.lastScores) scores.push_back(Value(s));
  state["records"] = {{"gamesPlayed", r.gamesPlayed},
                      {"bestScore", Value(r.bestScore)},
                      {"highestBlock", Value(r.highestBlock)},
                      {"lastScores", std::move(scores)},
                      {"highestBlockGames", r.highestBlockGames},
                      {"recentMean", Value(r.RecentMean())},
                      {"sends", r.sends},
                      {"merges", r.merges},
                      {"longestCombo", r.longestCombo},
                      {"secondsPlayed", Value(r.secondsPlayed)}};
}

// The path of the button that the keyboard's focus ring shows on, or null.
void AddFocus(const engine::World& world, nlohmann::ordered_json& state) {
  const engine::Button* focused = engine::ui::KeyFocus::Of(world).Focused();
  state["focus"] = focused ? nlohmann::ordered_json(focused->gameObject()->Path())
                           : nlohmann::ordered_json(nullptr);
}

}  // namespace

// Whether the game screen's combo banner is up; null on other screens.
void AddCombo(const engine::World& world, nlohmann::ordered_json& state) {
  const engine::GameObject* obj = world.Find(kGameScene);
  const GameScene* screen = obj ? obj->GetComponent<GameScene>() : nullptr;
  state["combo"] = screen && screen->combo ? nlohmann::ordered_json(screen->combo->ActiveSelf())
                                           : nlohmann::ordered_json(nullptr);
}

void AddGameState(const engine::World& world, nlohmann::ordered_json& state) {
  AddProfile(state);
  AddBoard(state);
  AddHint(world, state);
  AddLanguage(world, state);
  AddComfort(world, state);
  AddDialogs(world, state);
  AddFocus(world, state);
  AddCombo(world, state);
  AddRecords(world, state);
}

}  // namespace upmerge::app
