/*
 * Tests delayed calls, calls by name and tweens against the world's clock. The fixture loads a
 * scene with one object and a Host component, on which the calls are arranged; time then moves
 * through Tick for a single frame or Advance for a stretch of many. What has run is read from a
 * journal or from captured flags. Pending work is tied to its object, so several tests deactivate
 * or destroy that object and expect silence afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::GameObject;

// Makes RegisterMethod public, so that a test can register a named method from outside the
// component.
class Host : public Component {
 public:
  using Component::RegisterMethod;
};

struct SchedulingTest : ::testing::Test {
  std::vector<std::string> journal;
  testing_support::TestWorld tw;
  GameObject* obj = nullptr;
  Host* host = nullptr;

  void SetUp() override {
    tw->RegisterScene("S", [this](engine::World& w) {
      obj = w.CreateObject("host");
      host = obj->AddComponent<Host>();
    });
    // The builder that fills obj and host runs in the tick, so both are null until then. A tick of
    // 0 loads the scene without using up any time.
    tw->LoadScene("S");
    tw->Tick(0);
  }
};

TEST_F(SchedulingTest, DelayedCallRunsOnFirstFrameAtOrAfterItsDelay) {
  host->DelayCall(0.1f, [&] { journal.push_back("due"); });
  // The clock stands at 0.09 here, short of 0.1, and at 0.11 after the next step. The long stretch
  // at the end shows that the call does not repeat.
  tw.Advance(0.09);
  EXPECT_TRUE(journal.empty());
  tw.Advance(0.02);
  EXPECT_EQ(journal.size(), 1u);
  tw.Advance(1);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SchedulingTest, CallsDueInOneFrameRunInArrangementOrder) {
  // Arranged first but due last: if the calls were sorted by due time, this one would end up at
  // the back.
  host->DelayCall(0.3f, [&] { journal.push_back("late-arranged-first"); });
  host->DelayCall(0.2f, [&] { journal.push_back("early-arranged-second"); });
  host->DelayCall(0.2f, [&] { journal.push_back("early-arranged-third"); });
  tw->Tick(1.0f);  // one long frame spans all three
  EXPECT_EQ(journal, (std::vector<std::string>{"late-arranged-first", "early-arranged-second",
                                               "early-arranged-third"}));
}

TEST_F(SchedulingTest, CallArrangedByACallWaitsForALaterFrame) {
  host->DelayCall(0.1f, [&] {
    journal.push_back("first");
    // Even a delay of 0 is not run in the frame that arranges it. This keeps a call that
    // rearranges itself from running without end inside one frame.
    host->DelayCall(0, [&] { journal.push_back("second"); });
  });
  tw->Tick(0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  tw->Tick(0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulingTest, DeactivationAndDestructionDropPendingCalls) {
  host->DelayCall(0.1f, [&] { journal.push_back("dropped by deactivation"); });
  host->Invoke("missing", 0.1f);  // logs an error, arranges nothing
  obj->SetActive(false);
  // Activating the object again does not bring the dropped call back, though the 0.5 seconds run
  // well past its delay.
  obj->SetActive(true);
  tw.Advance(0.5);
  host->DelayCall(0.1f, [&] { journal.push_back("dropped by destruction"); });
  obj->Destroy();
  tw.Advance(0.5);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tw.logLines.Errors().size(), 1u);
}

TEST_F(SchedulingTest, TimedInvocationByNameCanBeCancelled) {
  host->RegisterMethod("Ping", [&] { journal.push_back("ping"); });
  // Both timers may be pending under one name. By 0.4 seconds the first has run; CancelInvoke then
  // removes the one due at 0.6.
  host->Invoke("Ping", 0.3f);
  host->Invoke("Ping", 0.6f);
  EXPECT_TRUE(host->IsInvoking("Ping"));
  tw.Advance(0.4);
  host->CancelInvoke("Ping");
  tw.Advance(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"ping"}));
  EXPECT_FALSE(host->IsInvoking("Ping"));
}

TEST_F(SchedulingTest, TweenCompletionRunsBeforeDelayedCallDueInTheSameFrame) {
  // A step starts a move of d and arranges its next step after d: the next step must see the
  // move ended, at any frame rate.
  for (double fps : {30.0, 60.0, 144.0, 7.0}) {
    bool moving = true;
    // Starts as true, so a call that never ran fails the check as well.
    bool sawMoving = true;
    tw->tweens().MoveY(obj, 10, 0.2f).OnComplete([&] { moving = false; });
    host->DelayCall(0.2f, [&] { sawMoving = moving; });
    tw.Advance(0.5, fps);
    EXPECT_FALSE(sawMoving) << fps;
    EXPECT_FLOAT_EQ(obj->localPosition.y, 10);
  }
}

TEST_F(SchedulingTest, TweensEaseKillAndDieWithTheirObject) {
  bool completed = false;
  engine::Tween& t = tw->tweens().Move(obj, {100, 50, 0}, 1.0f);
  // Linear puts x at 50 halfway to 100. The default curve is already past the middle at that time,
  // as EaseTest shows.
  t.SetEase(engine::Ease::Linear).OnComplete([&] { completed = true; });
  tw.Advance(0.5);
  EXPECT_NEAR(obj->localPosition.x, 50, 1e-3);
  // Kill leaves the object where the tween had brought it and does not run the completion.
  tw->tweens().Kill(obj);
  tw.Advance(1);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(obj->localPosition.x, 50, 1e-3);

  auto* text = obj->AddComponent<engine::Text>();
  tw->tweens().TextAlpha(text, 0.5f, 0.4f).OnComplete([&] { completed = true; });
  tw.Advance(0.5);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);

  // The alpha tween set the flag, so it is cleared before the object is destroyed under a running
  // tween.
  completed = false;
  tw->tweens().Scale(obj, 2, 0.2f).OnComplete([&] { completed = true; });
  obj->Destroy();
  tw.Advance(0.5);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tw->tweens().ActiveCount(), 0);
}

TEST(EaseTest, CurvesStartAndEndInPlace) {
  for (auto ease : {engine::Ease::Default, engine::Ease::Linear, engine::Ease::InOutCubic}) {
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 1), 1);
  }
  // The cubic curve passes through the middle at half time, whereas the default one runs ahead of
  // it.
  EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_GT(engine::Evaluate(engine::Ease::Default, 0.5f), 0.5f);
}

}  // namespace
