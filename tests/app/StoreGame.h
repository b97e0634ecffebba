#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/DriverHarness.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

// What the store tests share to play a game on a store on disk.
namespace store_test {

// The options of a game that saves in `dataDir` and starts on the game screen.
inline upmerge::app::Options GameSavingIn(const std::string& dataDir) {
  auto options = driver_test::TestOptions();
  options.scene = "GameScene";
  options.dataDir = dataDir;
  return options;
}

inline nlohmann::json Dump(driver_test::SessionFixture& game) {
  game.out.str("");
  game.Run("dump");
  return nlohmann::json::parse(game.out.str());
}

// What a player sees of the game in a dump.
inline nlohmann::json Shown(const nlohmann::json& dump) {
  nlohmann::json shown;
  for (const char* key : {"board", "curScore", "highestScore", "curBlockNumber", "nextBlockNumber",
                          "diamondCnt", "curHighBlockNumber"}) {
    shown[key] = dump[key];
  }
  return shown;
}

// Opens the store of `dataDir`, lets `write` write to it, and closes it: a game saved earlier.
inline void SaveEarlier(const std::string& dataDir,
                        const std::function<void(engine::PrefsStore&)>& write) {
  engine::Log log;
  std::string error;
  auto store = upmerge::app::OpenSqliteStore(dataDir, log, error);
  ASSERT_NE(store, nullptr) << error;
  write(*store);
}

}  // namespace store_test
