/*
 * Tests the simulated Android layer that answers the game's bridge calls: class and method lookup,
 * adverts, vibration and analytics. Some tests call Construct and CallStatic on a bare layer and
 * read its log. The others run the game's AllSdkManager in a small world, where a request reaches
 * the layer at once and its result comes back through a queue during a later frame, so they step
 * frames between asking and checking. Depending on the settings, an advert ends by itself or waits
 * on a card until CloseAdvert or a tap on its close button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/StoreTempDir.h"
#include "app/android/AndroidStandIn.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/NoADSTipsPanel.h"
#include "support/TestWorld.h"

namespace {

using engine::BridgeArg;
using upmerge::app::AdvertCard;
using upmerge::app::AdvertCards;
using upmerge::app::AdvertKind;
using upmerge::app::AndroidStandIn;
using Strings = std::vector<std::string>;

const std::string kPackage = "com.upmerge.game";

// The game's bridge, profile and no-advert notice in a world whose Android layer is the
// stand-in.
struct StandInGame {
  testing_support::TestWorld tw;
  // Declared after tw because it is built from tw's log and device.
  AndroidStandIn android;
  AllSdkManager* sdk = nullptr;
  UserManager* user = nullptr;
  engine::GameObject* notice = nullptr;

  explicit StandInGame(AndroidStandIn::Settings settings = {})
      : android(tw.log, tw.device, settings) {
    engine::Services services = tw.Services();
    // The bridge is replaced before the world is built from these services, so the manager's calls
    // go to this layer.
    services.bridge = &android;
    tw.world = std::make_unique<engine::World>(services);
    // Connecting gives the layer the world to call back into; without it, replies are dropped with
    // an error line.
    android.Connect(*tw.world);
    tw->RegisterScene("Game", [this](engine::World& w) {
      sdk = w.CreateObject("AllSdkManager")->AddComponent<AllSdkManager>();
      // With isDebug on, the manager rewards at once and never reaches the layer, so the scene
      // turns it off.
      sdk->isDebug = false;
      engine::GameObject* managers = w.CreateObject("Managers");
      managers->AddComponent<DataSaveManager>();
      user = managers->AddComponent<UserManager>();
      engine::GameObject* panel = w.CreateObject("NoADSTipsPanel");
      notice = w.CreateObject("root", panel);
      // Starts hidden, so a test that finds it active knows that a failed advert showed it.
      notice->SetActive(false);
      panel->AddComponent<NoADSTipsPanel>()->root = notice;
    });
    tw->LoadScene("Game");
    Frame();
  }
  // The world holds a pointer to android, which as the later member is destroyed before tw.
  // Dropping the world first keeps it from outliving its bridge.
  ~StandInGame() { tw.world.reset(); }

  // Advances both halves by the same time. A request made before the call has its advert's
  // countdown moved by dt, and a reply already queued reaches the game in the world's tick.
  void Frame(float dt = 1.0f / 60) {
    tw->Tick(dt);
    android.Frame(dt);
  }
  // Log lines of the stand-in since the last look.
  Strings TakeAndroidLines() {
    Strings out;
    // Taking the lines empties the recorder, so lines from other sources are discarded here too
    // and a later look won't find them.
    for (const std::string& line : tw.logLines.TakeLines()) {
      // rfind with position 0 tests for a prefix. The prefix is 10 characters long, so substr(10)
      // leaves text such as "com.upmerge.game.RewardAD.ShowAD()".
      if (line.rfind("[Android] ", 0) == 0) out.push_back(line.substr(10));
    }
    return out;
  }
};

// The layer alone, without a world or Connect, for tests that call the bridge functions directly.
struct Layer {
  testing_support::TestWorld tw;
  AndroidStandIn android{tw.log, tw.device, {}};
};

// Handles count up from 1 in order of construction, which leaves 0 to mean refusal. The four
// refused names differ in letter case, in package, by a missing package and by being empty, and
// each costs one error line.
TEST(AndroidStandIn, ConstructsTheGamesClassesAndRefusesOthers) {
  Layer layer;
  const Strings known = {".HostActivity",   ".InterstitialAD", ".RewardAD",       ".AppOpenAD",
                         ".NativeADBanner", ".NativeADRight",  ".AdjustAnalytics"};
  std::vector<int32_t> handles;
  for (const std::string& suffix : known)
    handles.push_back(layer.android.Construct(kPackage + suffix));
  for (size_t i = 0; i < handles.size(); ++i) EXPECT_EQ(handles[i], static_cast<int32_t>(i + 1));
  for (const std::string& name : {kPackage + ".RewardAd", std::string("other.RewardAD"),
                                  std::string(".RewardAD"), std::string("")}) {
    EXPECT_EQ(layer.android.Construct(name), 0) << name;
  }
  EXPECT_EQ(layer.tw.logLines.Errors().size(), 4u);
  EXPECT_EQ(layer.tw.logLines.Errors()[0], "[Android] no such class: com.upmerge.game.RewardAd");
}

// Each call is one log line; a method the class does not offer, with the wrong case or the wrong
// arguments, is an error line and does nothing.
TEST(AndroidStandIn, LogsEveryCallAndKnowsTheExactMethods) {
  struct Case {
    std::string suffix;
    std::string method;
    std::vector<BridgeArg> args;
    bool offered;
  };
  // The spelling is checked per class: DestroyAd belongs to the interstitial while DestroyAD
  // belongs to the banner. Argument types count as well, so the number 100 is accepted for
  // DoVibrate and the string "100" is not.
  const std::vector<Case> cases = {
      {".InterstitialAD", "ShowAD", {}, true},
      {".InterstitialAD", "DestroyAd", {}, true},
      {".InterstitialAD", "DestroyAD", {}, false},
      {".NativeADBanner", "DestroyAD", {}, true},
      {".NativeADRight", "DestroyAd", {}, false},
      {".AppOpenAD", "showAdIfReady", {}, true},
      {".AppOpenAD", "ShowAdIfReady", {}, false},
      {".AppOpenAD", "NotShowAppOpenAD", {}, true},
      {".HostActivity", "DoVibrate", {int32_t{100}}, true},
      {".HostActivity", "DoVibrate", {std::string("100")}, false},
      {".AdjustAnalytics", "SendEvent", {std::string("f0b6s1")}, true},
      {".AdjustAnalytics", "SendEvent", {}, false},
      {".AdjustAnalytics",
       "SendEventWithParameter",
       {std::string("e"), std::string("k"), std::string("v")},
       true},
  };
  for (const Case& c : cases) {
    // A fresh layer for each case makes lines[0] the line of this call, since constructing a known
    // class logs nothing.
    Layer layer;
    const int32_t object = layer.android.Construct(kPackage + c.suffix);
    layer.android.CallStatic(object, c.method, c.args);
    SCOPED_TRACE(c.suffix + "." + c.method);
    const Strings& lines = layer.tw.logLines.Lines();
    ASSERT_FALSE(lines.empty());
    // Compares up to the opening bracket; how arguments are printed is checked by the exact lines
    // at the end of the test.
    EXPECT_EQ(lines[0].rfind("[Android] " + kPackage + c.suffix + "." + c.method + "(", 0), 0u);
    // A refused call is still logged first, and the refusal follows as a second line.
    const bool refused =
        lines.size() > 1 && lines[1].find("no such static method") != std::string::npos;
    EXPECT_EQ(refused, !c.offered);
  }
  // Pins the exact text: numbers appear bare, strings in quotes, and a call on handle 0 shows "?"
  // for the class because there is no object to name.
  Layer layer;
  layer.android.CallStatic(layer.android.Construct(kPackage + ".HostActivity"), "DoVibrate",
                           {int32_t{100}});
  layer.android.CallStatic(layer.android.Construct(kPackage + ".AdjustAnalytics"), "SendEvent",
                           {std::string("f0b6s1")});
  layer.android.CallStatic(0, "ShowAD", {});
  EXPECT_EQ(layer.tw.logLines.Lines(),
            (Strings{"[Android] com.upmerge.game.HostActivity.DoVibrate(100)",
                     "[Android] com.upmerge.game.AdjustAnalytics.SendEvent(\"f0b6s1\")",
                     "[Android] call on no object: ?.ShowAD()"}));
}

TEST(AndroidStandIn, HeadlessRewardComesBackThroughTheQueueAtTheNextFrame) {
  for (bool earned : {true, false}) {
    StandInGame game;
    game.android.SetRewardEarned(earned);
    int successes = 0;
    game.sdk->ShowRewardAD([&] { ++successes; }, nullptr);
    // Still 0, because the reply is only queued during the call and delivered by the next tick.
    EXPECT_EQ(successes, 0);
    game.Frame();
    EXPECT_EQ(successes, earned ? 1 : 0);
    // An earned advert also advances the first daily quest counter; a failed one must leave it
    // alone.
    EXPECT_EQ(game.user->dailyQuestCntList.at(0), earned ? 1 : 0);
    // The notice is checked one frame later than the reward.
    game.Frame();
    EXPECT_EQ(game.notice->ActiveSelf(), !earned);
    EXPECT_TRUE(game.tw.logLines.Errors().empty()) << game.tw.logLines.Errors().front();
  }
}

TEST(AndroidStandIn, WithoutAdvertsTheGamesBridgeRewardsAtOnce) {
  StandInGame game({.noAds = true});
  // The scene set isDebug to false, so finding it true shows that the noAds setting switched it
  // back on while the game started.
  EXPECT_TRUE(game.sdk->isDebug);
  int successes = 0;
  game.sdk->ShowRewardAD([&] { ++successes; }, nullptr);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(game.TakeAndroidLines().empty());
}

// On the desktop the card stays until the player closes it; only a rewarded advert closed after
// its countdown pays.
TEST(AndroidStandIn, DesktopRewardPaysOnlyAfterTheCountdown) {
  struct Case {
    float watched;
    int successes;
  };
  // Half a second short pays nothing, and exactly five seconds pays. Both values are exact in
  // binary floating point, so rounding can't blur the limit.
  for (const Case& c : {Case{4.5f, 0}, Case{5.0f, 1}}) {
    StandInGame game({.cards = AdvertCards::Every});
    int successes = 0;
    game.sdk->ShowRewardAD([&] { ++successes; }, nullptr);
    game.Frame(c.watched);
    // The card is still up even when the countdown has run out: time alone neither closes it nor
    // pays.
    EXPECT_TRUE(game.android.Advert().showing);
    EXPECT_EQ(game.android.Advert().kind, AdvertKind::Rewarded);
    game.android.CloseAdvert();
    // Closing queues the result; this frame delivers it to the callback.
    game.Frame();
    EXPECT_FALSE(game.android.Advert().showing);
    EXPECT_EQ(successes, c.successes) << c.watched;
  }
}

// The card is the topmost thing on the desktop, across screen changes: it takes every tap, and
// its close button ends the advert.
TEST(AndroidStandIn, DesktopCardBlocksTheGameUntilItsCloseButton) {
  StandInGame game({.cards = AdvertCards::Every});
  // The canvas carries a button so that a tap at the centre would have something to hit if the
  // card let it through.
  game.tw->RegisterScene("Menu", [](engine::World& w) {
    engine::GameObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Image>();
    canvas->AddComponent<engine::Button>();
    w.CreateObject("AllSdkManager")->AddComponent<AllSdkManager>()->isDebug = false;
  });
  game.tw->LoadScene("Menu");
  game.Frame();
  // Taps the way a player would and expects the close button itself to take the tap. The ASSERT
  // leaves just this lambda when it fails, so the test body carries on after it.
  auto closeCard = [&] {
    engine::GameObject* close = game.tw->Find("AdvertClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(engine::ui::Tap(*game.tw, engine::ui::CentreOf(close, *game.tw)), close);
    game.Frame();
    EXPECT_EQ(game.tw->Find("AdvertCard"), nullptr);
  };
  // Goes through Ins because the Menu scene makes its own manager and doesn't update game.sdk.
  AllSdkManager::Ins->ShowInterstitialAD();
  game.Frame();
  // Loads the scene again while the advert is up; the card must survive and still be the last
  // root.
  game.tw->LoadScene("Menu");
  game.Frame();
  engine::GameObject* card = game.tw->Find("AdvertCard");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(AdvertCard::Shown(*game.tw));
  EXPECT_EQ(game.tw->Roots().back(), card);
  EXPECT_EQ(engine::ui::Tap(*game.tw, {0, 0}), nullptr) << "the game beneath gets no tap";
  closeCard();
  EXPECT_FALSE(AdvertCard::Shown(*game.tw));
  int successes = 0;
  AllSdkManager::Ins->ShowRewardAD([&] { ++successes; }, nullptr);
  // Five seconds in one frame use up the countdown, so the text changes and closing the card pays.
  game.Frame(5);
  EXPECT_EQ(game.tw->Find("AdvertCountdown")->GetComponent<engine::Text>()->text, "Reward earned");
  closeCard();
  EXPECT_EQ(successes, 1);
}

// The card speaks the language the game has stored, English before it has one.
TEST(AndroidStandIn, DesktopCardSpeaksTheGameLanguage) {
  struct Case {
    int language;  // stored, or -1 for none
    std::string title, countdown, close;
  };
  const std::vector<Case> cases = {
      {-1, "Rewarded advert", "Reward in 5 s", "Close"},
      {0, "Rewarded advert", "Reward in 5 s", "Close"},
      {1, "激励广告", "5 秒后获得奖励", "关闭"},
      {2, "リワード広告", "報酬まで 5 秒", "閉じる"},
  };
  for (const Case& c : cases) {
    StandInGame game({.cards = AdvertCards::Every});
    // Stored before the advert is asked for, so that the card finds the language when it appears.
    // Case -1 leaves the preference unset and expects the same words as 0.
    if (c.language >= 0) game.tw.prefs.SetInt("UseLanguage", c.language);
    game.sdk->ShowRewardAD([] {}, nullptr);
    // One frame takes 1/60 s off the five, leaving about 4.98, and the text must still say 5.
    game.Frame();
    const auto text = [&](const char* name) {
      return game.tw->Find(name)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text("AdvertTitle"), c.title) << c.language;
    EXPECT_EQ(text("AdvertCountdown"), c.countdown) << c.language;
    EXPECT_EQ(text("AdvertCloseLabel"), c.close) << c.language;
  }
}

// The window and the page show the card of the rewarded advert alone: the interstitial and the
// app-open adverts are asked for and reported as on a phone, and end at once.
TEST(AndroidStandIn, OnlyTheRewardedAdvertWaitsOnACard) {
  StandInGame game({.cards = AdvertCards::Rewarded});
  // Drops the lines logged during start-up so that the comparison below sees just the two
  // requests.
  game.TakeAndroidLines();
  game.sdk->ShowInterstitialAD();
  // Reporting the application as resumed is what makes the game ask for the app-open advert.
  game.tw->SetApplicationPaused(false);
  game.Frame();
  EXPECT_EQ(game.TakeAndroidLines(), (Strings{"com.upmerge.game.InterstitialAD.ShowAD()",
                                              "com.upmerge.game.AppOpenAD.showAdIfReady()"}));
  EXPECT_FALSE(game.android.Advert().showing);
  EXPECT_FALSE(AdvertCard::Shown(*game.tw));
  EXPECT_FALSE(game.sdk->isInAppOpenAD) << "the app-open advert was reported shown and hidden";
  game.sdk->ShowRewardAD([] {}, nullptr);
  game.Frame();
  EXPECT_TRUE(AdvertCard::Shown(*game.tw));
  EXPECT_EQ(game.android.Advert().kind, AdvertKind::Rewarded);
}

// A second advert asked for while one is showing waits its turn instead of replacing it or being
// lost.
TEST(AndroidStandIn, AdvertsShowOneAtATime) {
  StandInGame game({.cards = AdvertCards::Every});
  game.sdk->ShowInterstitialAD();
  int successes = 0;
  game.sdk->ShowRewardAD([&] { ++successes; }, nullptr);
  EXPECT_EQ(game.android.Advert().kind, AdvertKind::Interstitial);
  // No frame has run since the request, so the interstitial's full three seconds remain; it can be
  // closed regardless.
  EXPECT_EQ(game.android.Advert().secondsLeft, 3.0f);
  game.android.CloseAdvert();
  // The waiting advert takes over inside CloseAdvert, without a frame between, and needs its own
  // full five seconds to pay.
  EXPECT_EQ(game.android.Advert().kind, AdvertKind::Rewarded);
  game.Frame(5);
  game.android.CloseAdvert();
  game.Frame();
  EXPECT_EQ(successes, 1);
}

// The game learns through queued calls that the advert has opened and closed, so isInAppOpenAD
// follows a frame behind each event.
TEST(AndroidStandIn, AppOpenAdvertIsReportedAroundItsShowing) {
  StandInGame game({.cards = AdvertCards::Every});
  game.TakeAndroidLines();
  game.tw->SetApplicationPaused(false);
  game.Frame();
  EXPECT_EQ(game.android.Advert().kind, AdvertKind::AppOpen);
  EXPECT_TRUE(game.sdk->isInAppOpenAD);
  // Resuming again while the advert is up must not ask for another: the log holds a single
  // request.
  game.tw->SetApplicationPaused(false);
  EXPECT_EQ(game.TakeAndroidLines(), Strings{"com.upmerge.game.AppOpenAD.showAdIfReady()"});
  game.android.CloseAdvert();
  game.Frame();
  EXPECT_FALSE(game.sdk->isInAppOpenAD);
  game.tw->SetApplicationPaused(false);
  // Cancelled before a frame has run, the advert must neither stay up nor leave the flag set.
  game.sdk->CancleLoadingAppOpenAD();
  game.Frame();
  EXPECT_FALSE(game.android.Advert().showing);
  EXPECT_FALSE(game.sdk->isInAppOpenAD);
}

TEST(AndroidStandIn, VibrationShakesTheDesktopBriefly) {
  StandInGame game;
  game.sdk->PhoneVibrator(100);
  EXPECT_FLOAT_EQ(game.android.ShakeSecondsLeft(), 0.2f);
  // The frame is longer than the 0.2 s shake, and the time left must stop at 0 instead of going to
  // -0.05.
  game.Frame(0.25f);
  EXPECT_EQ(game.android.ShakeSecondsLeft(), 0.0f);
}

// Each event becomes one JSON object on its own line, stamped with the device's clock. A named
// event is stored under its token; one with a parameter adds the key and value.
TEST(AndroidStandIn, AnalyticsEventsAreKeptAsJsonLines) {
  store_test::TempDir dir;
  {
    // The inner scope destroys the game before the file is read, so nothing is still being
    // written.
    StandInGame game({.dataDir = dir.Path().string()});
    SendAnalyticsEvent("UseHammer");
    // Moves the clock so that the two records must differ by two seconds, which shows the time is
    // read per event.
    game.tw.device.unixTime += 2;
    // The second argument does not appear in the expected record.
    game.sdk->SendEventWithParameter("q7k2m9", "fb", "level", "3");
  }
  std::ifstream in(dir / "analytics.jsonl");
  Strings lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  // Comparing parsed JSON leaves key order and spacing free.
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            (nlohmann::json{{"time", 1767225600.0}, {"token", "u4h9c3"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[1]),
            (nlohmann::json{
                {"time", 1767225602.0}, {"token", "q7k2m9"}, {"key", "level"}, {"value", "3"}}));
}

TEST(AndroidStandIn, UnwritableAnalyticsFileCostsOneLogLine) {
  store_test::TempDir dir;
  store_test::WriteBytes(dir.Path() / "plain-file", "x");
  // The data directory is really a plain file, so no file can be created inside it. Two events
  // must give one error line, not two, and the game must still run a frame.
  StandInGame game({.dataDir = dir / "plain-file"});
  SendAnalyticsEvent("UseHammer");
  SendAnalyticsEvent("UseHammer");
  ASSERT_EQ(game.tw.logLines.Errors().size(), 1u);
  EXPECT_NE(game.tw.logLines.Errors()[0].find("analytics"), std::string::npos);
  game.Frame();
}

// Nothing called Connect on this layer, so the reward's callback has no game to go to. It is
// dropped with an error line naming it, without waiting for a frame.
TEST(AndroidStandIn, CallsBackOnlyWhenConnected) {
  Layer layer;
  layer.android.CallStatic(layer.android.Construct(kPackage + ".RewardAD"), "ShowAD", {});
  EXPECT_EQ(layer.tw.logLines.Errors(),
            Strings{"[Android] call into the game dropped, it takes no calls now: "
                    "OnRewardCallbackFromJava"});
}

}  // namespace
