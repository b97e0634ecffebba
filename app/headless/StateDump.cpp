#include "app/headless/StateDump.h"

#include "app/headless/GameState.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace upmerge::app {
namespace {

// Why the store's last commit failed, while its writes fail; else null.
void AddStoreState(const engine::World& world, nlohmann::ordered_json& state) {
  const engine::PrefsStore* store = world.services().prefs;
  if (store && store->CommitError()) {
    state["storeError"] = *store->CommitError();
  } else {
    state["storeError"] = nullptr;
  }
}

}  // namespace

nlohmann::ordered_json StateDump(const engine::World& world, engine::LogRecorder& logLines) {
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  if (world.SceneName().empty()) {
    state["scene"] = nullptr;
  } else {
    state["scene"] = world.SceneName();
  }
  // Game time as a float: frames are float seconds, and this prints 12.35 rather than the
  // double sum's 12.350000000000001.
  state["time"] = static_cast<double>(static_cast<float>(world.Time()));
  AddGameState(world, state);
  AddStoreState(world, state);
  state["log"] = logLines.TakeLines();
  return state;
}

}  // namespace upmerge::app
