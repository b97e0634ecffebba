/*
 * Checks the small effects that animate an object: fading, pulsing, bobbing, spinning and playing
 * a list of sprites. They run on the world's clock, so a test adds the components, advances time
 * by a known amount and compares the colour, scale, position, angle or sprite. The fade, the pulse
 * and the sprite list wait for a start call, while bobbing and spinning begin by themselves. The
 * last test repeats them with reduced motion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Widgets.h"
#include "game/fx/AutoFade.h"
#include "game/fx/AutoMove.h"
#include "game/fx/AutoRotate.h"
#include "game/fx/AutoScale.h"
#include "game/fx/PlayFrameAni.h"
#include "game/profile/Comfort.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

struct LoopingEffectsTest : ::testing::Test {
  testing_support::TestWorld tw;
  GameObject* obj = nullptr;

  void SetUp() override { obj = tw->CreateObject("fx"); }
  // Advances exactly `frames` frames of 1/60 s.
  void Frames(int frames) {
    // Ticks one by one instead of advancing by seconds, since the pulse test depends on the exact
    // number of steps.
    for (int i = 0; i < frames; ++i) tw->Tick(1.0f / 60);
  }
};

TEST_F(LoopingEffectsTest, FadeGoesDownUpThenRestsAndHideStopsItMidway) {
  auto* text = obj->AddComponent<engine::Text>();
  auto* outline = obj->AddComponent<engine::Outline>();
  auto* fade = obj->AddComponent<AutoFade>();
  tw->Tick(0);
  fade->ShowAutoFade();
  EXPECT_FLOAT_EQ(text->color.a, 1.0f);
  // One cycle is 0.4 s down to half opacity, 0.4 s up and 0.4 s of rest. The text and its outline
  // share the same alpha.
  tw.Advance(0.4);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(outline->effectColor.a, 0.5f);
  tw.Advance(0.4);
  EXPECT_FLOAT_EQ(text->color.a, 1.0f);
  tw.Advance(0.35);  // resting at full opacity
  EXPECT_FLOAT_EQ(text->color.a, 1.0f);
  // 0.35 + 0.05 s completes the rest. 0.2 s is then half the way from 1 to 0.5, so alpha is near
  // 0.75.
  tw.Advance(0.05 + 0.2);  // rest over, halfway down again
  const float partial = text->color.a;
  EXPECT_GT(partial, 0.5f);
  EXPECT_LT(partial, 1.0f);
  // Stopping keeps the alpha reached and does not go back to 1.
  fade->HideAutoFade();
  tw.Advance(2);
  EXPECT_FLOAT_EQ(text->color.a, partial);
}

TEST_F(LoopingEffectsTest, ScalePulseTurnsAtItsBoundsAndResetsWhenSwitched) {
  auto* scale = obj->AddComponent<AutoScale>();
  // The pulse starts from this size and returns to it when switched off, whatever it had reached:
  // below, 0.8 goes straight back to 0.9.
  scale->oriScale = 0.9f;
  tw->Tick(0);
  scale->ChangeAutoStatus(true);
  Frames(10);  // grows from 0.9, hits 1.0 and turns
  EXPECT_FLOAT_EQ(obj->localScale.x, 1.0f);
  Frames(21);  // twenty-one steps down from 1.0 reach the lower bound
  EXPECT_FLOAT_EQ(obj->localScale.x, 0.8f);
  scale->ChangeAutoStatus(false);
  EXPECT_FLOAT_EQ(obj->localScale.x, 0.9f);
  Frames(5);
  EXPECT_FLOAT_EQ(obj->localScale.x, 0.9f);
}

TEST_F(LoopingEffectsTest, MoveBobsOnTheGameClockAndRotateSpins) {
  obj->localPosition = {3, 10, 0};
  auto* move = obj->AddComponent<AutoMove>();
  obj->AddComponent<AutoRotate>();
  tw.Advance(1.0);
  // The offset is a sine of the world's time multiplied by speed, up to 5 units either side of the
  // starting height 10.
  const float expectedY = 10 + std::sin(static_cast<float>(tw->Time()) * move->speed) * 5.0f;
  EXPECT_NEAR(obj->localPosition.y, expectedY, 1e-4);
  EXPECT_FLOAT_EQ(obj->localPosition.x, 3);
  // The spin is 20 degrees a second. The tolerance of 0.4 is a little more than one frame's turn,
  // 20 / 60 = 0.33.
  EXPECT_NEAR(obj->localEulerAngles.z, 20.0f * static_cast<float>(tw->Time() - 0), 0.4f);
}

struct FrameCase {
  int frames;
  bool loop;
  std::vector<std::string> shownBeforeCallback;
};

TEST_F(LoopingEffectsTest, FrameSequencesShowFramesOneToLastThenCallBack) {
  // The run starts at the second sprite, so f0 is not shown: four frames give f1, f2 and f3, and
  // the callback on the fourth step. A single frame calls back on the first step with nothing
  // shown, and so does an empty list.
  const std::vector<FrameCase> cases = {
      {4, false, {"f1", "f2", "f3"}},
      {1, false, {}},
      {0, false, {}},
  };
  for (const FrameCase& c : cases) {
    GameObject* holder = tw->CreateObject("ani");
    auto* image = holder->AddComponent<engine::Image>();
    image->sprite = "start";
    auto* ani = holder->AddComponent<PlayFrameAni>();
    for (int i = 0; i < c.frames; ++i) ani->frameSprList.push_back("f" + std::to_string(i));
    ani->aniImg = image;
    ani->isLoop = c.loop;
    std::vector<std::string> shown;
    bool called = false;
    ani->ShowNoLoop([&] { called = true; });
    // An empty list still takes one step before it calls back, so 0 frames give 1 tick.
    const int ticks = std::max(c.frames, 1);
    for (int t = 1; t <= ticks; ++t) {
      tw.Advance(ani->oneFrameTime);
      // The step that calls back is left out, and "start" means that no frame has been shown yet.
      if (!called && image->sprite != "start") shown.push_back(image->sprite);
    }
    EXPECT_TRUE(called) << c.frames;
    EXPECT_EQ(shown, c.shownBeforeCallback) << c.frames;
  }
}

TEST_F(LoopingEffectsTest, LoopingSequenceWrapsAndStopsWhenItsObjectIsHidden) {
  auto* image = obj->AddComponent<engine::Image>();
  auto* ani = obj->AddComponent<PlayFrameAni>();
  ani->frameSprList = {"a", "b", "c"};
  ani->aniImg = image;
  ani->ShowAni(nullptr);
  std::vector<std::string> shown;
  // Four steps through three sprites reach index 1, 2, 0 and 1, so the wrap goes back to the first
  // sprite and not to the second.
  for (int i = 0; i < 4; ++i) {
    tw.Advance(ani->oneFrameTime);
    shown.push_back(image->sprite);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
  obj->SetActive(false);
  tw.Advance(1);
  EXPECT_EQ(image->sprite, "b");
}

// With the motion reduced every loop holds a still picture, and a single run of frames still
// calls back when the whole sequence would have ended.
TEST_F(LoopingEffectsTest, ReducedMotionHoldsEveryLoopStill) {
  // Set before the effects are started, so that none of them has moved when the values below are
  // compared.
  Comfort::Set(*tw, Comfort::kReduceMotionKey, ComfortSettings::ReducedMotion);
  obj->localPosition = {3, 10, 0};
  auto* text = obj->AddComponent<engine::Text>();
  obj->AddComponent<engine::Outline>();
  auto* fade = obj->AddComponent<AutoFade>();
  auto* scale = obj->AddComponent<AutoScale>();
  obj->AddComponent<AutoMove>();
  obj->AddComponent<AutoRotate>();
  GameObject* holder = tw->CreateObject("ani");
  auto* image = holder->AddComponent<engine::Image>();
  auto* ani = holder->AddComponent<PlayFrameAni>();
  ani->frameSprList = {"f0", "f1", "f2", "f3"};
  ani->aniImg = image;
  tw->Tick(0);
  fade->ShowAutoFade();
  scale->ChangeAutoStatus(true);
  bool called = false;
  ani->ShowNoLoop([&] { called = true; });
  EXPECT_EQ(image->sprite, "f1");  // the still frame shows at once
  for (int t = 1; t <= 4; ++t) {   // as the sequence in full motion
    // Checked before each step, which leaves only the fourth for the callback.
    EXPECT_FALSE(called) << t;
    tw.Advance(ani->oneFrameTime);
    EXPECT_EQ(image->sprite, "f1") << t;
  }
  EXPECT_TRUE(called);
  tw.Advance(1);
  EXPECT_FLOAT_EQ(text->color.a, 1.0f);
  EXPECT_FLOAT_EQ(obj->localScale.x, 1.0f);
  EXPECT_EQ(obj->localPosition, (engine::Vec3{3, 10, 0}));
  EXPECT_EQ(obj->localEulerAngles, (engine::Vec3{0, 0, 0}));
  ani->ShowAni(nullptr);  // a loop: the same still frame, for as long as it shows
  tw.Advance(1);
  EXPECT_EQ(image->sprite, "f1");
}

}  // namespace
