/*
 * Checks the main menu in two ways. MainSceneTest puts the controller on plain objects and
 * compares its texts and dialogs with the profile, without letting time pass. MenuTimerTest loads
 * the real scenes and runs the clock, to date the interstitial requests and to watch the idle
 * motion. The requests are read from the log, which RequestTimes empties frame by frame, so a test
 * must collect the times from each call if it wants the whole history.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/profile/Comfort.h"
#include "game/profile/UserManager.h"
#include "game/screens/GetDiamondBox.h"
#include "game/screens/MainScene.h"
#include "scenes/BlockPiece.h"
#include "scenes/Managers.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

// Compared with whole log lines, so it has to equal the logged text character for character.
constexpr const char* kInterstitialLine = "==========ShowInterstitialAD=========";

// A menu controller with plain objects for its fields, over the real managers.
struct MainSceneTest : ::testing::Test {
  testing_support::TestWorld tw;
  MainScene* menu = nullptr;
  engine::Text* hint = nullptr;

  void Boot() {
    // The controller's fields are filled inside the builder, so they are all set before Tick(0)
    // runs the first frame.
    tw->RegisterScene("Menu", [this](engine::World& w) {
      engine::GameObject* canvas = w.CreateObject("Canvas");
      scenes::BuildManagers(w, canvas);
      menu = w.CreateObject("MainScene", canvas)->AddComponent<MainScene>();
      menu->diamondText = w.CreateObject("diamondText", canvas)->AddComponent<engine::Text>();
      menu->highestScoreText =
          w.CreateObject("highestScoreText", canvas)->AddComponent<engine::Text>();
      menu->highestBlock = scenes::BuildBlockPiece(w, canvas, true);
      // Holds the addresses of the controller's fields, so that one loop can both create each
      // dialog and store it in its field.
      engine::GameObject** dialogs[] = {&menu->dailyRewardBox, &menu->dailyQuestBox,
                                        &menu->watchAdBox, &menu->getDiamondBox, &menu->settingBox};
      for (engine::GameObject** dialog : dialogs) {
        *dialog = w.CreateObject("dialog", canvas);
        (*dialog)->SetActive(false);
      }
      // Has to follow the loop, which creates the getDiamondBox that serves as parent here.
      hint = w.CreateObject("hintText", menu->getDiamondBox)->AddComponent<engine::Text>();
      menu->getDiamondBox->AddComponent<GetDiamondBox>()->hintText = hint;
    });
    tw->LoadScene("Menu");
    // Runs a frame of no length: the screen gets its first update while the game time stays where
    // it was.
    tw->Tick(0);
  }
};

TEST_F(MainSceneTest, FirstRunShowsTheSavedRecords) {
  tw.prefs.SetFloat("highestScore", 20480);
  tw.prefs.SetInt("diamondCnt", 75);
  tw.prefs.SetFloat("curHighBlockNumber", 4096);
  Boot();
  EXPECT_EQ(menu->highestScoreText->text, "20K");
  EXPECT_EQ(menu->diamondText->text, "75");
  EXPECT_EQ(BlockItem::Of(menu->highestBlock)->numberText->text, "4096");
}

TEST_F(MainSceneTest, AGainOpensTheDiamondsDialogAndEveryChangeUpdatesTheCount) {
  struct Case {
    int32_t change;
    bool opens;
  };
  const Case cases[] = {{47, true}, {0, false}, {-50, false}, {1, true}};
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Hidden and blanked before each change; otherwise the dialog and the "+47" of the first case
    // would still be there for the zero change after it.
    menu->getDiamondBox->SetActive(false);
    hint->text = "";
    // The cases share one profile, so each starts from the count that the one before it left.
    const int32_t before = UserManager::Ins->diamondCnt;
    ASSERT_TRUE(UserManager::Ins->ChangeDiamond(c.change));
    EXPECT_EQ(menu->diamondText->text, std::to_string(before + c.change));
    EXPECT_EQ(menu->getDiamondBox->ActiveSelf(), c.opens);
    EXPECT_EQ(hint->text, c.opens ? "+" + std::to_string(c.change) : "");
  }
}

// The real screens: the menu's advert cycle across visits to the game screen.
struct MenuTimerTest : ::testing::Test {
  testing_support::TestWorld tw;

  void SetUp() override {
    scenes::RegisterAllScenes(*tw);
    Visit("MainScene");
  }
  void Visit(const char* scene) {
    tw->LoadScene(scene);
    tw->Tick(0);
  }
  // Runs `seconds` in frames of 0.1 s and returns the game times of the interstitial requests.
  std::vector<double> RequestTimes(double seconds) {
    std::vector<double> times;
    // The small margin keeps a rounding error in the summed frames from adding one more: 10 s are
    // 100 frames.
    const double end = tw->Time() + seconds - 1e-6;
    while (tw->Time() < end) {
      tw->Tick(0.1f);
      // Taking the lines empties the log, so a request is counted once and dated by its own frame.
      // A line left from before the call gets the time of the first frame.
      for (const std::string& line : tw.logLines.TakeLines()) {
        if (line == kInterstitialLine) times.push_back(tw->Time());
      }
    }
    return times;
  }
};

// A request within a frame of each wanted time, and no other.
auto At(double first, double second) {
  using testing::DoubleNear;
  // ElementsAre wants exactly two times, so a doubled or extra request fails as well; 0.15 s
  // leaves room for one frame of 0.1 s.
  return testing::ElementsAre(DoubleNear(first, 0.15), DoubleNear(second, 0.15));
}

TEST_F(MenuTimerTest, StayingAsksEveryHundredSecondsWhateverDialogsAndBackgroundingDo) {
  std::vector<double> times = RequestTimes(10);
  tw->Find("MainScene")->GetComponent<MainScene>()->OnSettingBtn();
  tw->SetApplicationPaused(true);
  auto more = RequestTimes(20);
  tw->SetApplicationPaused(false);
  times.insert(times.end(), more.begin(), more.end());
  // 10 + 20 + 220 s make 250 s, which takes in the requests at 100 and 200 but not one at 300. The
  // 20 s spent paused count like the others.
  more = RequestTimes(220);
  times.insert(times.end(), more.begin(), more.end());
  EXPECT_THAT(times, At(100, 200));
}

TEST_F(MenuTimerTest, LeavingEndsTheCycleAndEachReturnStartsANewWait) {
  EXPECT_TRUE(RequestTimes(90).empty());
  Visit("GameScene");
  // 90 + 50 s go past the 100 s mark, so a cycle that outlived the menu would show up here.
  EXPECT_TRUE(RequestTimes(50).empty());
  Visit("MainScene");
  // Leaving and returning with no time in between would expose a wait left over from the first
  // return: it would ask a second time at back + 100.
  Visit("GameScene");
  Visit("MainScene");
  const double back = tw->Time();
  EXPECT_THAT(RequestTimes(250), At(back + 100, back + 200));
}

// The name floats and the light behind the free diamond turns, by Full motion; by Reduced
// motion both hold still.
TEST_F(MenuTimerTest, TheNameBobsAndTheRewardLightTurnsUnlessTheMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full");
    // Set before the visit, so that the scene is loaded with the motion setting already in place.
    Comfort::Set(*tw, Comfort::kReduceMotionKey,
                 reduced ? ComfortSettings::ReducedMotion : ComfortSettings::FullMotion);
    Visit("MainScene");
    tw->Find("MainScene")->GetComponent<MainScene>()->OnAddDiamond();
    tw.Advance(0.2);
    const engine::GameObject* logo = tw->Find("Logo");
    const engine::GameObject* panel = tw->Find("watchAdBox")->FindChild("Panel");
    const engine::GameObject* rays = panel->FindChild("Glow")->FindChild("Rays");
    const engine::GameObject* diamond = panel->FindChild("Diamond");
    ASSERT_TRUE(logo && rays && diamond);
    const float logoY = logo->localPosition.y, diamondY = diamond->localPosition.y;
    const float angle = rays->localEulerAngles.z;
    tw.Advance(0.4);
    // The comparisons are exact: reduced motion must leave the values untouched, not merely move
    // them less.
    EXPECT_EQ(logo->localPosition.y != logoY, !reduced);
    EXPECT_EQ(diamond->localPosition.y != diamondY, !reduced);
    EXPECT_EQ(rays->localEulerAngles.z != angle, !reduced);
  }
}

}  // namespace
