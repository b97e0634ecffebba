#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/DriverHarness.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"

namespace {

using driver_test::RunScript;
using driver_test::TestOptions;
using upmerge::app::GameHost;
using upmerge::app::Options;
using upmerge::app::RunScriptLine;
using upmerge::app::ScriptError;
using upmerge::app::ScriptLine;
using upmerge::app::Session;

// A driver session on the game screen, which carries the bridge in release mode.
struct BridgeSession {
  // Declaration order matters: the recorder and the session are built from the host, so the host
  // comes first and is destroyed last.
  GameHost host;
  engine::LogRecorder logLines{host.log()};
  std::ostringstream out;
  Session session{host, logLines, out};
  AllSdkManager* sdk = nullptr;

  explicit BridgeSession(Options options = TestOptions()) : host(WithGameScene(options)) {
    std::string error;
    host.Start(error);
    // The bridge is read only after a frame has run in the loaded scene. It stays null if the
    // start failed, since the error text is not checked here.
    Run("frames 1");
    sdk = AllSdkManager::Ins;
  }
  static Options WithGameScene(Options options) {
    options.scene = "GameScene";
    return options;
  }
  void Run(const std::string& line) { RunScriptLine(session, ScriptLine(line)); }
};

TEST(AndroidDriver, NetworkCommandSetsWhatTheGameSees) {
  BridgeSession s;
  ASSERT_NE(s.sdk, nullptr);
  for (const auto& [word, state] :
       {std::pair{"none", engine::NetworkReachability::NotReachable},
        std::pair{"carrier", engine::NetworkReachability::ViaCarrier},
        std::pair{"lan", engine::NetworkReachability::ViaLocalNetwork}}) {
    s.Run(std::string("network ") + word);
    EXPECT_EQ(s.host.world().services().device->Reachability(), state) << word;
  }
  // A word outside the known set is thrown back as a script error, for the reward command as well.
  EXPECT_THROW(s.Run("network wifi"), ScriptError);
  EXPECT_THROW(s.Run("reward maybe"), ScriptError);
}

TEST(AndroidDriver, RewardCommandSetsTheOutcomeOfTheNextAdverts) {
  BridgeSession s;
  int successes = 0;
  int failures = 0;
  // Each advert is followed by a frame, because its outcome reaches the callbacks through the
  // frame loop.
  auto watch = [&] {
    s.sdk->ShowRewardAD([&] { ++successes; }, [&] { ++failures; });
    s.Run("frames 1");
  };
  watch();
  s.Run("reward fail");
  watch();
  watch();
  s.Run("reward ok");
  watch();
  // The four adverts end as success, failure, failure, success: one "reward fail" holds for both
  // adverts after it, until "reward ok".
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(failures, 2);
}

TEST(AndroidDriver, WithoutAdvertsRewardsSucceedAtOnce) {
  Options options = TestOptions();
  options.noAds = true;
  BridgeSession s(options);
  int successes = 0;
  s.sdk->ShowRewardAD([&] { ++successes; }, nullptr);
  // No frame is run before this check, so the callback must have been called inside ShowRewardAD
  // itself.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(s.logLines.Count("[Android] com.upmerge.game.RewardAD.ShowAD()"), 0);
}

TEST(AndroidDriver, TwentyFifthSendAsksForOneInterstitial) {
  Options options = TestOptions();
  options.scene = "GameScene";
  // The start-from chooser is closed first, so that the taps that follow land on the roads.
  std::string script = "wait 0.5\ntap startFromBox/Panel/OnExitBtn\n";
  // Goes round Road0 to Road4 five times, 25 sends in all, with two seconds after each for the
  // board to settle.
  for (int i = 0; i < 25; ++i) script += "tap Road" + std::to_string(i % 5) + "\nwait 2\n";
  const auto run = RunScript(script + "dump\n", options);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto log = run.LastJson()["log"].get<std::vector<std::string>>();
  // Both the game's own line and the call into the Android layer are counted, so a request that is
  // logged but not passed on would fail.
  EXPECT_EQ(std::count(log.begin(), log.end(), "==========ShowInterstitialAD========="), 1);
  EXPECT_EQ(
      std::count(log.begin(), log.end(), "[Android] com.upmerge.game.InterstitialAD.ShowAD()"), 1);
}

// The first object of that name, hidden or not.
const engine::GameObject* AnyNamed(const engine::World& world, const std::string& name) {
  for (const engine::GameObject* obj : world.AllObjects()) {
    if (obj->Name() == name) return obj;
  }
  return nullptr;
}

std::string TitleOf(const engine::GameObject& card) {
  return card.FindChild("NativeAdTitle")->GetComponent<engine::Text>()->text;
}

// The native advert's card waits hidden in its place from the game screen's first frame, so
// that its pictures and words are painted before the dialog first shows; nothing asks for an
// advert meanwhile. A change of language builds it again in the new one.
TEST(AndroidDriver, TheNativeAdvertsCardWaitsHiddenInItsPlaceInTheGamesLanguage) {
  BridgeSession s;
  const engine::GameObject* card = AnyNamed(s.host.world(), "NativeAdCard");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->ActiveSelf());
  EXPECT_EQ(card->Parent()->Name(), "NativeAdPlace");
  EXPECT_EQ(TitleOf(*card), "Native advert");
  EXPECT_FALSE(s.logLines.Contains("NativeADRight.ShowAD"));
  s.Run("pref set int UseLanguage 2");
  s.Run("frames 1");
  card = AnyNamed(s.host.world(), "NativeAdCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(TitleOf(*card), "ネイティブ広告");
}

// The game-over dialog leaves a place under its panel for the native advert: the simulated
// layer fills it while the dialog shows (headless too), and takes the card away with the dialog.
// Without adverts nothing asks for one.
TEST(AndroidDriver, TheNativeAdvertShowsWithTheGameOverDialogAndGoesWithIt) {
  for (const bool noAds : {false, true}) {
    Options options = TestOptions();
    options.noAds = noAds;
    BridgeSession s(options);
    s.Run("pref board 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4");
    s.Run("pref set float curScore 106");
    s.Run("pref set float curBlockNumber 8");
    s.Run("load GameScene");
    s.Run("wait 1");
    const engine::GameObject* card = s.host.world().Find("NativeAdCard");
    EXPECT_EQ(card != nullptr, !noAds);
    EXPECT_TRUE(s.logLines.Contains("======ShowNativeAD========="));
    EXPECT_EQ(s.logLines.Contains("[Android] com.upmerge.game.NativeADRight.ShowAD()"), !noAds);
    if (card) {
      EXPECT_EQ(card->Parent()->Name(), "NativeAdPlace");
    }
    s.Run("tap OnNoUseItemBtn");
    s.Run("tap OnOverYesBtn");
    s.Run("frames 2");
    EXPECT_EQ(s.host.world().Find("NativeAdCard"), nullptr);
    EXPECT_TRUE(s.logLines.Contains("======DestroyNativeAD=========="));
    EXPECT_EQ(s.logLines.Contains("[Android] com.upmerge.game.NativeADRight.DestroyAD()"), !noAds);
  }
}

}  // namespace
