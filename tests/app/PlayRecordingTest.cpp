/*
 * Plays a game on a host set up as the window's while recording it, then runs the recorded script
 * through the driver and compares the two final dumps. Each tap and pause goes to both the
 * recording and the world, time passes through Frames, and Finish comes before the script is read
 * back.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/common/GameHost.h"
#include "app/common/PlayRecording.h"
#include "app/headless/JsonLine.h"
#include "app/headless/StateDump.h"
#include "app/headless/Targets.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/board/GameManager.h"

namespace {

// The window's recording, fed as the window's loop feeds it, replays through the driver to the
// state the window reached: the saved values it started from, frames of real time cut into
// frames of 1/60 s, taps on dialog buttons and roads, and a trip to the background.
TEST(PlayRecording, TheDriverReplaysThePlayToTheSameState) {
  store_test::TempDir dir;
  upmerge::app::Options options = driver_test::TestOptions();
  options.headless = false;
  options.scene = "GameScene";
  options.dataDir = dir / "saves";
  options.record = dir / "play.script";
  upmerge::app::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Start(error)) << error;
  // Set before Open, so the recording has to carry these values: the replay is not given this data
  // folder, and 777 must reach its dump through the script.
  host.prefs().SetInt("diamondCnt", 777);
  host.prefs().SetFloat("curBlockNumber", 16);
  ASSERT_TRUE(host.prefs().Commit());
  std::unique_ptr<upmerge::app::PlayRecording> recording =
      upmerge::app::PlayRecording::Open(options, host, error);
  ASSERT_TRUE(recording) << error;

  engine::World& world = host.world();
  const auto tap = [&](const std::string& path) {
    const engine::GameObject* target = upmerge::app::FindActiveByPath(world, path);
    // Recorded before the tap takes effect, since the tap may close the dialog that holds the
    // target.
    recording->Tap(host, target);
    upmerge::app::TapCentreOf(world, target);
  };
  recording->Frames(host, 0.05);
  // 0.47 s is 28.2 frames of 1/60 s, so the cut leaves a remainder.
  recording->Frames(host, 0.47);
  tap("startFromBox/Panel/OnExitBtn");
  for (const char* road : {"Road2", "Road2", "Road0", "Road2"}) {
    recording->Frames(host, 0.09);
    tap(road);
    for (int i = 0; i < 12; ++i) recording->Frames(host, 0.1);
  }
  recording->Line("background");
  world.SetApplicationPaused(true);
  recording->Line("foreground");
  world.SetApplicationPaused(false);
  recording->Frames(host, 0.013);
  recording->Frames(host, 0.013);
  recording->Finish();
  engine::LogRecorder lines(host.log());
  // Printed and parsed back, so its numbers take the same text form as those the replay prints.
  const nlohmann::json reached =
      nlohmann::json::parse(upmerge::app::JsonLine(upmerge::app::StateDump(world, lines)));
  ASSERT_TRUE(host.Stop());

  upmerge::app::Options replay = driver_test::TestOptions();
  // The replay needs the host's own seed and start time, or its random draws and clock could
  // differ.
  replay.seed = host.Seed();
  replay.now = host.StartTime();
  replay.scene = "GameScene";
  const driver_test::Run run =
      driver_test::RunScript(store_test::ReadBytes(dir.Path() / "play.script"), replay);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json state = run.LastJson();
  for (const char* key : {"time", "board", "curScore", "diamondCnt", "curBlockNumber", "dialogs"}) {
    EXPECT_EQ(state[key], reached[key]) << key;
  }
  EXPECT_EQ(state["diamondCnt"], 777);
}

}  // namespace
