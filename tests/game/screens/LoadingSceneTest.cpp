/*
 * Runs the loading controller with frame lengths picked by each test and checks the bar, the text,
 * the calls into the Android layer and the scene change. TakeCalls empties the record as it reads
 * it, so each check sees only what happened since the one before. A hand-over made in one frame
 * shows in SceneName after a further frame, so the tests tick once more before they expect
 * "MainScene".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"
#include "game/screens/LoadingScene.h"
#include "support/TestWorld.h"

namespace {

// The loading controller on its own object, over a started bridge; "MainScene" is an empty
// screen. Nothing of the controller has run until the first frame after SetUp.
struct LoadingSceneTest : ::testing::Test {
  testing_support::TestWorld tw;
  engine::Text* text = nullptr;
  engine::Image* bar = nullptr;

  void SetUp() override {
    tw->RegisterScene("MainScene", [](engine::World&) {});
    tw->CreateObject("AllSdkManager")->AddComponent<AllSdkManager>()->isDebug = false;
    tw->Tick(0);
    engine::GameObject* obj = tw->CreateObject("LoadingScene");
    text = obj->AddComponent<engine::Text>();
    // Unlike any text the controller sets, so a test can tell that the first change has not come
    // yet.
    text->text = "from the screen";
    bar = obj->AddComponent<engine::Image>();
    bar->fillAmount = 0;
    auto* loading = obj->AddComponent<LoadingScene>();
    loading->loadingText = text;
    loading->progressbar = bar;
    // Drops whatever the bridge's own start recorded, so the first TakeCalls of a test holds only
    // what came after SetUp.
    tw.bridge.calls.clear();
  }

  // The calls into the Android layer since the last look: "AdjustAnalytics:token" for an
  // analytics event, "Class.Method" for the others.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> out;
    for (const auto& call : tw.bridge.calls) {
      // Keeps what follows the last dot. Without a dot, rfind gives npos and npos + 1 wraps to 0,
      // so the whole name stays.
      const std::string cls = call.className.substr(call.className.rfind('.') + 1);
      if (call.method == "SendEvent") {
        out.push_back(cls + ":" + std::get<std::string>(call.args.at(0)));
      } else {
        out.push_back(cls + "." + call.method);
      }
    }
    tw.bridge.calls.clear();
    return out;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) tw->Tick(dt);
  }
  // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
  void Login() { ASSERT_TRUE(tw->SendMessage("LoadingScene", "OnLoginEvent", "")); }
};

constexpr const char* kEnterLoading = "AdjustAnalytics:q7k2m9";
constexpr const char* kFinishLoading = "AdjustAnalytics:h3x8v1";
constexpr const char* kCancelAppOpen = "AppOpenAD.NotShowAppOpenAD";

TEST_F(LoadingSceneTest, BarFillsOverEightSecondsAndHandsOverAtTheFirstFramePastThem) {
  // 8 frames of 0.5 s make 4 s, and 4 / 8 is exactly 0.5 in binary, so EXPECT_EQ on floats holds.
  Frames(8, 0.5f);
  EXPECT_EQ(bar->fillAmount, 0.5f);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kEnterLoading});
  Frames(8, 0.5f);
  EXPECT_EQ(bar->fillAmount, 1.0f);
  EXPECT_TRUE(TakeCalls().empty()) << "eight seconds are not more than eight";
  Frames(1, 0.5f);
  EXPECT_EQ(bar->fillAmount, 1.0f);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kFinishLoading, kCancelAppOpen}));
  EXPECT_EQ(tw->SceneName(), "");
  Frames(1, 0.5f);
  EXPECT_EQ(tw->SceneName(), "MainScene");
}

TEST_F(LoadingSceneTest, AFrameLongerThanTheCountdownHandsOverOnThatFrame) {
  // One frame of 20 s both enters and finishes the loading, so both events come in order from the
  // same frame and the bar stops at 1.
  Frames(1, 20);
  EXPECT_EQ(bar->fillAmount, 1.0f);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kEnterLoading, kFinishLoading, kCancelAppOpen}));
  Frames(1, 0.5f);
  EXPECT_EQ(tw->SceneName(), "MainScene");
}

TEST_F(LoadingSceneTest, LoginBeforeTheCountdownHandsOverAtOnce) {
  // No frame has run yet, so the enter event is missing from the expected calls.
  Login();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kFinishLoading, kCancelAppOpen}));
  Frames(1, 0.5f);
  EXPECT_EQ(tw->SceneName(), "MainScene");
}

TEST_F(LoadingSceneTest, LoginAfterTheHandOverInTheSameFrameDoesNotReportItAgain) {
  Frames(1, 20);
  TakeCalls();
  // The hand-over is done but the scene has not changed yet, so the old controller still receives
  // this message.
  Login();
  EXPECT_TRUE(TakeCalls().empty());
  Frames(1, 0.5f);
  EXPECT_EQ(tw->SceneName(), "MainScene");
}

TEST_F(LoadingSceneTest, LoginDuringTheCountdownDoesNothing) {
  Frames(2, 0.5f);
  TakeCalls();
  Login();
  // The third half second brings the countdown to 1.5 s; the bar at 1.5 / 8 shows that the login
  // neither stopped nor shortened it.
  Frames(1, 0.5f);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(tw->SceneName(), "");
  EXPECT_EQ(bar->fillAmount, 1.5f / 8);
}

// The text changes every 0.3 s, each change arranging the next; sampled halfway between changes
// so that a frame's lateness per change cannot blur the order.
TEST_F(LoadingSceneTest, TextCyclesItsDotsEveryThreeTenthsOfASecond) {
  // Samples fall at 0.15, 0.45, 0.75 s and so on, the last at 1.65 s, where the cycle of four
  // texts has begun again.
  tw.Advance(0.15);
  EXPECT_EQ(text->text, "from the screen");
  const char* expected[] = {"LOADING .", "LOADING ..", "LOADING ...", "LOADING", "LOADING ."};
  for (const char* want : expected) {
    tw.Advance(0.3);
    EXPECT_EQ(text->text, want) << "at " << tw->Time();
  }
}

}  // namespace
