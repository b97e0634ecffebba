#include "app/headless/GameState.h"

#include <optional>

#include "engine/World.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/profile/UserManager.h"

namespace upmerge::app {
namespace {

// Each group fills its members from the game's managers; until a group's manager exists, its
// members are null.

void AddProfile(const engine::World& /*world*/, nlohmann::ordered_json& state) {
  for (const char* key :
       {"diamondCnt", "curScore", "highestScore", "curBlockNumber", "nextBlockNumber",
        "curHighBlockNumber", "curGameHighestNumber", "baseNumber"}) {
    state[key] = nullptr;
  }
}

void AddBoard(const engine::World& /*world*/, nlohmann::ordered_json& state) {
  state["board"] = nullptr;
  state["moving"] = nullptr;
}

void AddPlay(const engine::World& /*world*/, nlohmann::ordered_json& state) {
  state["usingItem"] = nullptr;
  state["comboCnt"] = nullptr;
}

// The profile's language where a profile runs, else the stored choice (read without storing one).
void AddLanguage(const engine::World& world, nlohmann::ordered_json& state) {
  std::optional<LocalLanguage> lan = CommonFunc::StoredLanguage(*world.services().prefs);
  if (UserManager::Ins) lan = UserManager::Ins->languageID;
  state["language"] = lan ? nlohmann::ordered_json(static_cast<int32_t>(*lan)) : nullptr;
}

void AddDialogs(const engine::World& /*world*/, nlohmann::ordered_json& state) {
  state["dialogs"] = nullptr;
}

}  // namespace

void AddGameState(const engine::World& world, nlohmann::ordered_json& state) {
  AddProfile(world, state);
  AddBoard(world, state);
  AddPlay(world, state);
  AddLanguage(world, state);
  AddDialogs(world, state);
}

}  // namespace upmerge::app
