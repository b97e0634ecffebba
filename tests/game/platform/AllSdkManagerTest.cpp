/*
 * Exercises AllSdkManager against a recording bridge, so a test can see which Android calls, log
 * lines and profile changes an operation causes. A test boots the "Platform" screen, acts directly
 * on sdk or goes through FromJava, and then reads the bridge, the log and the profile. A report
 * posted by FromJava takes effect when the main thread next runs a Frame, while a method called
 * directly on sdk has done its work on return. The pointers sdk and user are set as the scene is
 * built, so they are unusable before Boot and point to new objects after a reload.
 */
#include <cctype>
#include <functional>
#include <set>
#include <thread>

#include "PlatformFixture.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/platform/JavaChannel.h"

namespace {

using engine::BridgeArg;
using platform_testing::PlatformFixture;
using Strings = std::vector<std::string>;

struct AllSdkManagerTest : PlatformFixture {
  // Delivers a call from the Android layer as a phone would: from a thread of its own.
  void FromJava(const std::string& method, const std::string& arg = "") {
    // The join orders the other thread's write of posted before the read below, so a plain bool is
    // enough. It also fixes the order of successive reports. A true result means the call was
    // queued, not that it found a receiver: a misspelled method name posts just as well and is
    // dropped during a later frame.
    bool posted = false;
    std::thread([&] { posted = PostJavaCall(*tw, method, arg); }).join();
    EXPECT_TRUE(posted);
  }
};

// The constructed classes are compared as an ordered list, so the order in which Start builds them
// is part of what is checked, with HostActivity first in both modes.
TEST_F(AllSdkManagerTest, StartBuildsTheAndroidObjectsOfItsMode) {
  struct Case {
    bool debug;
    bool hostWithoutAdverts;
    Strings classes;
  };
  const std::string p = "com.upmerge.game";
  const Strings all = {p + ".HostActivity",   p + ".InterstitialAD", p + ".RewardAD",
                       p + ".AppOpenAD",      p + ".NativeADBanner", p + ".NativeADRight",
                       p + ".AdjustAnalytics"};
  // The third case asks for release mode on a host that has adverts disabled. The manager is
  // expected to turn isDebug on by itself and then to build the same single object as the debug
  // case.
  for (const Case& c :
       {Case{false, false, all}, Case{true, false, {all[0]}}, Case{false, true, {all[0]}}}) {
    // Restart replaces tw.bridge with a fresh one, so the advertsDisabled flag has to be set after
    // it, and before Boot, which starts the manager.
    Restart();
    tw.bridge.advertsDisabled = c.hostWithoutAdverts;
    Boot(c.debug);
    EXPECT_EQ(tw.bridge.constructed, c.classes) << c.debug << c.hostWithoutAdverts;
    EXPECT_EQ(sdk->isDebug, c.debug || c.hostWithoutAdverts);
  }
}

// Every outgoing call with its exact method name and arguments, and its log line. Debug mode is
// read at each call: objects built in release mode stay silent once it is switched on, except
// for the vibration, which only the setting gates.
TEST_F(AllSdkManagerTest, CallTableInReleaseAndDebug) {
  struct Case {
    // The world is passed as well because the pause and resume rows act through it rather than
    // through a method of the manager.
    std::function<void(AllSdkManager&, engine::World&)> op;
    std::string call;  // "" when nothing reaches the Android layer
    std::vector<BridgeArg> args;
    std::string logLine;
    // Concerns the bridge call alone. The log line of a row is expected in both modes, even where
    // debug mode holds the call back.
    bool alsoInDebug = false;
  };
  // The second name given to SendEvent2Sdk ("UseHammer") and to SendEventWithParameter ("fb") is
  // absent from the expected arguments, and SendFirebaseEvent expects no call at all: those names
  // do not cross the bridge.
  const std::vector<Case> cases = {
      {[](AllSdkManager& s, engine::World&) { s.ShowInterstitialAD(); },
       "InterstitialAD.ShowAD",
       {},
       "==========ShowInterstitialAD========="},
      {[](AllSdkManager& s, engine::World&) { s.CancleInterstitialAD(); },
       "InterstitialAD.DestroyAd",
       {},
       ""},
      {[](AllSdkManager& s, engine::World&) { s.ShowRewardAD([] {}, nullptr); },
       "RewardAD.ShowAD",
       {},
       ""},
      {[](AllSdkManager& s, engine::World&) { s.ShowBannerAD(); },
       "NativeADBanner.ShowAD",
       {},
       "======ShowBannerAD=========="},
      {[](AllSdkManager& s, engine::World&) { s.DestroyBannerAD(); },
       "NativeADBanner.DestroyAD",
       {},
       "======DestroyBannerAD=========="},
      {[](AllSdkManager& s, engine::World&) { s.ShowNativeAD(); },
       "NativeADRight.ShowAD",
       {},
       "======ShowNativeAD========="},
      {[](AllSdkManager& s, engine::World&) { s.DestroyNativeAD(); },
       "NativeADRight.DestroyAD",
       {},
       "======DestroyNativeAD=========="},
      {[](AllSdkManager& s, engine::World&) { s.CancleLoadingAppOpenAD(); },
       "AppOpenAD.NotShowAppOpenAD",
       {},
       ""},
      {[](AllSdkManager&, engine::World& w) { w.SetApplicationPaused(false); },
       "AppOpenAD.showAdIfReady",
       {},
       "切回前台"},
      {[](AllSdkManager&, engine::World& w) { w.SetApplicationPaused(true); }, "", {}, "切到后台"},
      {[](AllSdkManager& s, engine::World&) { s.SendAdjustEvent("ab12cd"); },
       "AdjustAnalytics.SendEvent",
       {std::string("ab12cd")},
       ""},
      {[](AllSdkManager& s, engine::World&) { s.SendEvent2Sdk("ab12cd", "UseHammer"); },
       "AdjustAnalytics.SendEvent",
       {std::string("ab12cd")},
       ""},
      {[](AllSdkManager& s, engine::World&) { s.SendEventWithParameter("e", "fb", "k", "v"); },
       "AdjustAnalytics.SendEventWithParameter",
       {std::string("e"), std::string("k"), std::string("v")},
       ""},
      {[](AllSdkManager& s, engine::World&) { s.SendFirebaseEvent("UseHammer"); }, "", {}, ""},
      {[](AllSdkManager& s, engine::World&) { s.PhoneVibrator(100); },
       "HostActivity.DoVibrate",
       {int32_t{100}},
       "",
       true},
  };
  // One release boot serves both passes, so the Android objects exist when debug is switched on. A
  // debug boot would be silent merely because they had not been built, and would not show that the
  // mode is read at each call.
  Boot(false);
  for (bool debug : {false, true}) {
    sdk->isDebug = debug;
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      // Drops what the boot or the previous row recorded, so that the counts below belong to this
      // operation alone.
      tw.bridge.calls.clear();
      tw.logLines.TakeLines();
      c.op(*sdk, *tw);
      // For example, the ShowInterstitialAD row expects one call in release and none in debug, the
      // vibration row expects one in both, and a row with an empty call name expects none in
      // either.
      const bool calls = !c.call.empty() && (!debug || c.alsoInDebug);
      SCOPED_TRACE("case " + std::to_string(i) + (debug ? " debug" : " release"));
      // An ASSERT, because the lines below read calls[0], which does not exist if the count is
      // wrong.
      ASSERT_EQ(tw.bridge.calls.size(), calls ? 1u : 0u);
      if (calls) {
        // The arguments have to be compared first, since TakeCalls empties the recorded list.
        EXPECT_EQ(tw.bridge.calls[0].args, c.args);
        EXPECT_EQ(TakeCalls(), Strings{c.call});
      }
      EXPECT_EQ(tw.logLines.Lines(), c.logLine.empty() ? Strings{} : Strings{c.logLine});
    }
  }
}

TEST_F(AllSdkManagerTest, VibrationFollowsTheSettingInBothModes) {
  for (bool debug : {false, true}) {
    for (bool shake : {false, true}) {
      // Boot writes the vibration setting into the preferences, and Restart replaces those, so
      // Restart comes first.
      Restart();
      Boot(debug, shake);
      TakeCalls();
      sdk->PhoneVibrator(100);
      EXPECT_EQ(TakeCalls(), shake ? Strings{"HostActivity.DoVibrate"} : Strings{})
          << debug << shake;
    }
  }
}

// In debug mode the request answers itself: the callback, the quest count and the new diamond draw
// all happen inside ShowRewardAD, with no Frame run in between, and the stored callback is already
// released when it returns.
TEST_F(AllSdkManagerTest, DebugRewardSucceedsBeforeReturningWithoutTheAndroidLayer) {
  Boot(true);
  int draws = 0;
  user->OnRefreshAddDiamondEvent.Subscribe(nullptr, [&] { ++draws; });
  int successes = 0;
  int failures = 0;
  sdk->ShowRewardAD([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(QuestZero(), 1);
  EXPECT_EQ(draws, 1);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(sdk->rewardSuccessCallback);
}

// The report comes from another thread; the game runs it at the queue's next frame update. A
// failure shows the no-advert notice one frame later, through the queue again.
TEST_F(AllSdkManagerTest, RewardReportFromAnotherThread) {
  struct Case {
    std::string adID;
    int successes;
    int failures;
    int32_t quest;
  };
  // The advert id carries the outcome: a non-empty id reports a watched advert, an empty one a
  // failure.
  for (const Case& c : {Case{"ad-7", 1, 0, 1}, Case{"", 0, 1, 0}}) {
    Restart();
    Boot(false);
    int draws = 0;
    user->OnRefreshAddDiamondEvent.Subscribe(nullptr, [&] { ++draws; });
    int successes = 0;
    int failures = 0;
    sdk->ShowRewardAD([&] { ++successes; }, [&] { ++failures; });
    FromJava("OnRewardCallbackFromJava", c.adID);
    EXPECT_EQ(successes + failures, 0) << "runs only on the main thread's frame";
    Frame();
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(QuestZero(), c.quest);
    // A new amount is drawn once for a counted advert and not at all after a failure, so the quest
    // count serves as the expected number of draws.
    EXPECT_EQ(draws, c.quest);
    // Both callbacks are released, whichever of them ran, so the unused one cannot answer a later
    // advert.
    EXPECT_FALSE(sdk->rewardSuccessCallback || sdk->rewardFailCallback);
    EXPECT_FALSE(noAdsRoot->ActiveSelf());
    Frame();
    EXPECT_EQ(noAdsRoot->ActiveSelf(), c.adID.empty());
  }
}

TEST_F(AllSdkManagerTest, SecondRequestReplacesTheCallbacksWhichRunOnce) {
  Boot(false);
  Strings ran;
  sdk->ShowRewardAD([&] { ran.push_back("first"); }, nullptr);
  sdk->ShowRewardAD([&] { ran.push_back("second"); }, nullptr);
  EXPECT_EQ(TakeCalls(), (Strings{"RewardAD.ShowAD", "RewardAD.ShowAD"}));
  // Two requests are open but one set of callbacks is stored. The first report runs "second" and
  // clears it; the second report finds no callback and still raises the quest count to 2. Open
  // requests therefore have to be tracked apart from the callbacks.
  sdk->OnRewardCallbackFromJava("ad-1");
  sdk->OnRewardCallbackFromJava("ad-2");
  EXPECT_EQ(ran, Strings{"second"});
  EXPECT_EQ(QuestZero(), 2) << "both adverts were watched";
}

TEST_F(AllSdkManagerTest, CallbackMayAskForTheNextAdvert) {
  Boot(false);
  int successes = 0;
  sdk->ShowRewardAD(
      [&] {
        ++successes;
        // This request stores new callbacks while the old one is still running. The manager has to
        // clear its stored callbacks before it runs one; clearing them afterwards would wipe this
        // new one, and "ad-2" would leave successes at 1.
        sdk->ShowRewardAD([&] { ++successes; }, nullptr);
      },
      nullptr);
  sdk->OnRewardCallbackFromJava("ad-1");
  sdk->OnRewardCallbackFromJava("ad-2");
  EXPECT_EQ(successes, 2);
}

// Reports that answer no request are dropped with one log line: one advert never pays twice,
// nor after it failed, and a stray report counts nothing.
TEST_F(AllSdkManagerTest, ReportsWithoutARequestPayNothing) {
  struct Case {
    std::string name;
    Strings reports;  // adIDs, after one request
    int successes;
    int32_t quest;
    int ignored;
  };
  // In the last row the empty id uses up the single request, so the "ad" that follows is the
  // ignored report and pays nothing.
  const std::vector<Case> cases = {
      {"no request", {}, 0, 0, 0},
      {"success twice", {"ad", "ad"}, 1, 1, 1},
      {"success after failure", {"", "ad"}, 0, 0, 1},
  };
  const std::string ignoredLine =
      "OnRewardCallbackFromJava ignored: no rewarded advert awaits a report";
  for (const Case& c : cases) {
    Restart();
    Boot(false);
    int successes = 0;
    if (c.reports.empty()) {
      sdk->OnRewardCallbackFromJava("stray");
    } else {
      sdk->ShowRewardAD([&] { ++successes; }, nullptr);
    }
    for (const std::string& id : c.reports) sdk->OnRewardCallbackFromJava(id);
    EXPECT_EQ(successes, c.successes) << c.name;
    EXPECT_EQ(QuestZero(), c.quest) << c.name;
    // The row without reports sends one stray report instead, so its expected count is 1 whatever
    // its ignored field holds.
    EXPECT_EQ(tw.logLines.Count(ignoredLine), c.reports.empty() ? 1 : c.ignored) << c.name;
  }
}

// An advert asked for on one screen and ended on the next: the new screen's bridge counts the
// watched advert and draws a new amount, runs no callback of the old screen, and pays once.
TEST_F(AllSdkManagerTest, AdvertEndingAfterAScreenChangeStillCountsOnce) {
  Boot(false);
  int successes = 0;
  sdk->ShowRewardAD([&] { ++successes; }, nullptr);
  // Loading the scene again runs its builder, which points sdk and user at the new screen's
  // objects. That is why the draw counter is subscribed after this and the quest count is read
  // from the new profile. The fact that a report is still due has to outlive the component that
  // asked for the advert.
  tw->LoadScene("Platform");
  Frame();
  int draws = 0;
  user->OnRefreshAddDiamondEvent.Subscribe(nullptr, [&] { ++draws; });
  FromJava("OnRewardCallbackFromJava", "ad-1");
  FromJava("OnRewardCallbackFromJava", "ad-1");
  // Both reports are delivered in this one frame: the first uses up the open request, the second
  // finds none and is logged as ignored.
  Frame();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(QuestZero(), 1);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(
      tw.logLines.Count("OnRewardCallbackFromJava ignored: no rewarded advert awaits a report"), 1);
}

TEST_F(AllSdkManagerTest, UndeliverableCallsAreDroppedWithOneLogLine) {
  Boot(false);
  int successes = 0;
  sdk->ShowRewardAD([&] { ++successes; }, nullptr);
  // Differs from the real method in letter case alone, which shows that method names are matched
  // exactly.
  FromJava("OnRewardCallbackFromJAVA", "ad");
  Frame();
  EXPECT_EQ(tw.logLines.Count("Android call not delivered: OnRewardCallbackFromJAVA"), 1);
  // The bridge's screen is gone when the report arrives.
  tw->Find("AllSdkManager")->Destroy();
  Frame();
  FromJava("OnRewardCallbackFromJava", "ad");
  Frame();
  EXPECT_EQ(tw.logLines.Count("Android call not delivered: OnRewardCallbackFromJava"), 1);
  // The request was still open, yet neither report reached the bridge object, so nothing is paid
  // and no callback runs.
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(QuestZero(), 0);
}

TEST_F(AllSdkManagerTest, ForegroundAsksForAnAppOpenAdvertOnlyWhenNoneIsShown) {
  Boot(false);
  struct Step {
    std::string fromJava;  // "" for none
    Strings calls;
  };
  // The steps share one world and build on each other: the show report of the second step holds
  // until the hide report of the third.
  for (const Step& s : {Step{"", {"AppOpenAD.showAdIfReady"}}, Step{"OnAppOpenShow", {}},
                        Step{"OnAppOpenHide", {"AppOpenAD.showAdIfReady"}}}) {
    if (!s.fromJava.empty()) FromJava(s.fromJava);
    // Delivers the posted report, so the manager knows whether an advert is shown before the pause
    // and resume below.
    Frame();
    tw.logLines.TakeLines();
    // Going to the background must add no call of its own; the single expected call comes from the
    // return to the foreground.
    tw->SetApplicationPaused(true);
    tw->SetApplicationPaused(false);
    EXPECT_EQ(TakeCalls(), s.calls) << s.fromJava;
    EXPECT_EQ(tw.logLines.Lines(), (Strings{"切到后台", "切回前台"}));
  }
  // The last step left no advert on screen, so debug mode is the one thing that can hold the
  // request back here.
  sdk->isDebug = true;
  tw->SetApplicationPaused(false);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(AllSdkManagerTest, EventTableHasDistinctWellFormedTokens) {
  // Sets drop duplicates, so their sizes equal the table's size at the end only if no name and no
  // token occurs twice.
  std::set<std::string> names;
  std::set<std::string> tokens;
  for (const AnalyticsEvent& e : kAnalyticsEvents) {
    const std::string token = e.token;
    names.insert(e.name);
    tokens.insert(token);
    EXPECT_EQ(token.size(), 6u) << e.name;
    for (char ch : token) EXPECT_TRUE(std::isdigit(ch) || std::islower(ch)) << e.name;
    EXPECT_EQ(AnalyticsToken(e.name), token);
  }
  EXPECT_EQ(names.size(), kAnalyticsEvents.size());
  EXPECT_EQ(tokens.size(), kAnalyticsEvents.size());
}

TEST_F(AllSdkManagerTest, AnalyticsEventGoesOutAsItsToken) {
  Boot(false);
  SendAnalyticsEvent("Finish2048");
  // Nothing is cleared after Boot, so a count of one also shows that booting makes no bridge calls
  // of its own.
  ASSERT_EQ(tw.bridge.calls.size(), 1u);
  EXPECT_EQ(tw.bridge.calls[0].args, std::vector<BridgeArg>{AnalyticsToken("Finish2048")});
  tw.bridge.calls.clear();
  // A name that is not in the table is dropped with an error line instead of being sent with a
  // missing token.
  SendAnalyticsEvent("Finish4096");
  EXPECT_TRUE(tw.bridge.calls.empty());
  EXPECT_EQ(tw.logLines.Errors(), Strings{"unknown analytics event: Finish4096"});
  sdk->isDebug = true;
  SendAnalyticsEvent("Finish2048");
  EXPECT_TRUE(tw.bridge.calls.empty());
}

}  // namespace
