#include "app/headless/GameState.h"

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

void AddLanguage(const engine::World& /*world*/, nlohmann::ordered_json& state) {
  state["language"] = nullptr;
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
