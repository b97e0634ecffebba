/*
 * Runs tap, tapat and load lines against a started world and checks which buttons were clicked or
 * which screen is showing. TapFixture builds the objects on top of SessionFixture, so the tests
 * know each position and read the clicks from two counters. Lines that must fail go through
 * ErrorOf, which returns the message instead of throwing.
 */
#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace {

// A canvas with a panel of two buttons; each button counts its clicks.
struct TapFixture : driver_test::SessionFixture {
  // The base class has started the host by now, so the world is usable; the canvas is declared
  // first because the panel takes it as parent.
  engine::GameObject* canvas = world().CreateObject("Canvas");
  engine::GameObject* panel = world().CreateObject("Panel", canvas);
  int playClicks = 0;
  int backClicks = 0;

  TapFixture() {
    canvas->sizeDelta = {750, 1334};
    panel->sizeDelta = {600, 400};
    AddButton("OnPlayBtn", {-150, 0}, playClicks);
    AddButton("OnBackBtn", {150, 0}, backClicks);
  }
  engine::GameObject* AddButton(const std::string& name, engine::Vec2 at, int& clicks) {
    engine::GameObject* button = world().CreateObject(name, panel);
    button->localPosition = {at.x, at.y, 0};
    button->sizeDelta = {200, 100};
    button->AddComponent<engine::Image>();
    // The handler holds a reference, so the counter passed in must outlive the last click.
    button->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, [&clicks] { ++clicks; });
    return button;
  }
};

TEST(DriverInput, TapReachesTheObjectNamedByNameOrPathSuffix) {
  for (const char* path : {"OnPlayBtn", "Panel/OnPlayBtn", "Canvas/Panel/OnPlayBtn"}) {
    TapFixture f;
    f.Run(std::string("tap ") + path);
    EXPECT_EQ(f.playClicks, 1) << path;
    EXPECT_EQ(f.backClicks, 0) << path;
  }
}

TEST(DriverInput, TapNamesMustMatchWholeNamesOfOneActiveObject) {
  TapFixture f;
  EXPECT_EQ(f.ErrorOf("tap PlayBtn"), "no active object matches: PlayBtn");
  // This is a suffix of the full path as text, but "nel" is not a whole object name.
  EXPECT_EQ(f.ErrorOf("tap nel/OnPlayBtn"), "no active object matches: nel/OnPlayBtn");
  // The second button has the same path as the first, so even a full path could not tell them
  // apart.
  f.AddButton("OnPlayBtn", {0, 300}, f.playClicks);
  EXPECT_EQ(f.ErrorOf("tap OnPlayBtn"),
            "several active objects match OnPlayBtn: Canvas/Panel/OnPlayBtn, "
            "Canvas/Panel/OnPlayBtn");
  // The button itself stays active; its inactive parent is enough to rule it out.
  f.panel->SetActive(false);
  EXPECT_EQ(f.ErrorOf("tap OnBackBtn"), "no active object matches: OnBackBtn");
  EXPECT_EQ(f.playClicks + f.backClicks, 0);
}

TEST(DriverInput, ATapGoesToWhateverIsOnTopAsWithAFinger) {
  TapFixture f;
  // Created after the panel under the same canvas, the cover lies above both buttons.
  engine::GameObject* cover = f.world().CreateObject("Cover", f.canvas);
  cover->sizeDelta = {750, 1334};
  cover->AddComponent<engine::Image>();
  f.Run("tap OnPlayBtn");
  EXPECT_EQ(f.playClicks, 0) << "the cover takes the tap; that is no error";
}

TEST(DriverInput, TapAtHitsCanvasCoordinates) {
  TapFixture f;
  // The button is centred at x 150 and is 200 by 100, so it spans 50 to 250 across and -50 to 50
  // upwards.
  f.Run("tapat 150 0");
  f.Run("tapat 150 300");  // outside every button
  EXPECT_EQ(f.backClicks, 1);
  EXPECT_EQ(f.playClicks, 0);
}

TEST(DriverInput, LoadSwitchesAtTheNextFrameBoundary) {
  driver_test::SessionFixture f;
  // This frame loads the pending first screen, so the load below starts from a settled one.
  f.Run("frames 1");
  f.Run("load GameScene");
  EXPECT_EQ(f.world().SceneName(), "LoadingScene");
  f.Run("frames 1");
  EXPECT_EQ(f.world().SceneName(), "GameScene");
}

}  // namespace
