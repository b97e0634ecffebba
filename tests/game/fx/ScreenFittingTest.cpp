/*
 * Checks how the interface adapts to the shape of the screen and to its safe area. The component
 * tests set a screen, add the fitting components to an object and run one frame, after which the
 * scaler weight, the aspect ratio or the anchors must be in place. The weight is kept for the life
 * of a world, so another screen shape needs a new world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Widgets.h"
#include "game/fx/MatchRatio.h"
#include "game/fx/MatchSaveArea.h"
#include "game/fx/MatchScreen.h"
#include "game/fx/UtilsScreen.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Rect;

struct ScreenCase {
  float width;
  float height;
  float weight;
  float aspectRatio;
};

TEST(ScreenFittingTest, ScalerAndFitterFollowTheScreenShape) {
  // The design is 1334 x 750, about 1.78. 1080 / 1920 = 0.56 is below it and gives weight 0 and
  // 1334 / width. 2340 / 1080 = 2.17 is above it and gives weight 1 and 750 / height, which for
  // the design itself is 750 / 750 = 1.
  const std::vector<ScreenCase> cases = {
      {1080, 1920, 0, 1334.0f / 1080},  // portrait phone: narrower than the design
      {2340, 1080, 1, 750.0f / 1080},   // wide phone
      {1334, 750, 1, 1},                // exactly the design shape is not below it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    testing_support::TestWorld tw;
    tw->SetScreen({c.width, c.height, Rect{0, 0, c.width, c.height}});
    GameObject* canvas = tw->CreateObject("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<MatchScreen>();
    auto* fitter = canvas->AddComponent<engine::AspectRatioFitter>();
    canvas->AddComponent<MatchAspectRatio>();
    tw->Tick(0);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.weight);
    EXPECT_NEAR(fitter->aspectRatio, c.aspectRatio, 1e-5);
  }
}

TEST(ScreenFittingTest, MatchingWeightIsWorkedOutOnceInAWorld) {
  testing_support::TestWorld tw;
  tw->SetScreen({1080, 1920, Rect{0, 0, 1080, 1920}});
  EXPECT_EQ(Utils::GetMatchSceenAdjustor(*tw), 0);
  tw->SetScreen({2340, 1080, Rect{0, 0, 2340, 1080}});
  // Still 0, although the same wide screen gives 1 in a new world: the first answer is reused.
  EXPECT_EQ(Utils::GetMatchSceenAdjustor(*tw), 0);
  tw.Reset();
  tw->SetScreen({2340, 1080, Rect{0, 0, 2340, 1080}});
  EXPECT_EQ(Utils::GetMatchSceenAdjustor(*tw), 1);
}

struct SafeAreaCase {
  const char* name;
  // Two corners, not a corner and a size: {20, 0, 1000, 2000} is 980 wide.
  Rect safeArea;
  engine::Vec2 anchorMin;
  engine::Vec2 anchorMax;
};

TEST(ScreenFittingTest, PanelShrinksToTheSafeAreaKeptCentred) {
  // The lost share is taken off both ends: 200 of 2000 is 0.1, so the anchors are 0.1 and 0.9
  // whether the notch is at the top or at the bottom.
  const std::vector<SafeAreaCase> cases = {
      {"whole screen", {0, 0, 1000, 2000}, {0, 0}, {1, 1}},
      {"2% narrower", {20, 0, 1000, 2000}, {0.02f, 0}, {0.98f, 1}},
      {"notch at the top", {0, 200, 1000, 2000}, {0, 0.1f}, {1, 0.9f}},
      {"notch at the bottom", {0, 0, 1000, 1800}, {0, 0.1f}, {1, 0.9f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld tw;
    tw->SetScreen({1000, 2000, c.safeArea});
    GameObject* panel = tw->CreateObject("panel");
    panel->AddComponent<MatchSaveArea>();
    tw->Tick(0);
    EXPECT_NEAR(panel->anchorMin.x, c.anchorMin.x, 1e-6);
    EXPECT_NEAR(panel->anchorMin.y, c.anchorMin.y, 1e-6);
    EXPECT_NEAR(panel->anchorMax.x, c.anchorMax.x, 1e-6);
    EXPECT_NEAR(panel->anchorMax.y, c.anchorMax.y, 1e-6);
    float w = 0;
    float h = 0;
    Utils::GetSaveArea(*tw, w, h);
    EXPECT_EQ(w, c.safeArea.Width());
    EXPECT_EQ(h, c.safeArea.Height());
  }
}

}  // namespace
