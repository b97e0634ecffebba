#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/render/Font.h"
#include "app/render/NextScreens.h"
#include "app/render/Offscreen.h"
#include "app/render/PaintAhead.h"
#include "engine/GameObject.h"
#include "game/config/CfgMgr.h"
#include "game/config/UIWordItem.h"
#include "game/config/WordIds.h"
#include "game/profile/Comfort.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "game/screens/ChangeBlockAreaBox.h"
#include "game/screens/GameScene.h"
#include "game/screens/LoadingScene.h"
#include "game/screens/MainScene.h"
#include "game/screens/SceneNames.h"
#include "game/screens/SettingBox.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

using upmerge::render::OffscreenRenderer;
using upmerge::render::PaintAhead;

// The real screens drawn offscreen on a small phone, frame by frame as a window draws them, with
// the next screens' sprites painted ahead while the loading screen shows.
class PaintAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font_ = upmerge::render::Font::OpenDefault(error);
    ASSERT_TRUE(font_) << error;
    offscreen_ = std::make_unique<OffscreenRenderer>(font_.get());
    tw_->SetScreen({300, 534, {0, 0, 300, 534}});
    scenes::RegisterAllScenes(*tw_);
  }
  // One frame drawn; returns how many sprites it had to paint, and adds the texts it had to set
  // to `texts`.
  size_t Frame(size_t* texts = nullptr) {
    tw_->Tick(1.0f / 60);
    std::string error;
    shown_ = offscreen_->Render(*tw_, error);
    EXPECT_TRUE(shown_) << error;
    const auto paint = [this](const upmerge::render::SpriteRequest& r, double ms) {
      ++paintCalls_;
      return offscreen_->renderer()->Prepaint(r, ms);
    };
    upmerge::render::Renderer* renderer = offscreen_->renderer();
    const auto setText = [&](const engine::ui::DrawCommand& text, double ms) {
      return renderer->PrepaintText(*tw_, text, {0, 0, 300, 534}, ms);
    };
    const auto compose = [&](const engine::World& screen, const std::string& scene, double ms) {
      composed_ = renderer->ComposeAhead(screen, scene, {0, 0, 300, 534}, ms);
      return composed_;
    };
    ahead_.Frame(*tw_, {0, 0, 300, 534}, paint, setText, compose);
    if (renderer->StoodStill()) ahead_.Idle(*tw_, {0, 0, 300, 534}, paint, setText);
    if (texts) *texts += renderer->TextsSetLastFrame();
    return renderer->SpritesPaintedLastFrame();
  }
  // The loading screen, kept up until every sprite ahead is painted.
  void LoadUntilPaintedAhead() {
    tw_->LoadScene(kLoadingScene);
    Frame();
    tw_->Find("LoadingScene")->GetComponent<LoadingScene>()->loadingTime = 1000;
    for (int i = 0; i < 2000 && (i == 0 || ahead_.Left() > 0); ++i) Frame();
    ASSERT_EQ(ahead_.Left(), 0u);
  }
  // An English word table in which word N reads "Word N".
  void SetWords(std::initializer_list<int> ids) {
    std::string table = "[";
    for (int id : ids) {
      table += (table.size() > 1 ? "," : "") + std::string("{\"ID\":\"") + std::to_string(id) +
               "\",\"Word\":\"Word " + std::to_string(id) + "\"}";
    }
    tw_.text.files[std::string("Cfg/Language/English/") + CfgMgr::UIWordCfgName] = table + "]";
  }
  // The largest number of sprites one frame had to paint in `frames` frames from now on.
  size_t MostPaintedIn(int frames, size_t* texts = nullptr) {
    size_t most = 0;
    for (int i = 0; i < frames; ++i) most = std::max(most, Frame(texts));
    return most;
  }

  // The pixels of the frame shown last, and those of the same frame drawn by a new renderer.
  static std::vector<uint32_t> Pixels(const SDL_Surface* surface) {
    std::vector<uint32_t> out;
    for (int y = 0; surface && y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + surface->w);
    }
    return out;
  }
  std::vector<uint32_t> Fresh() {
    OffscreenRenderer fresh(font_.get());
    std::string error;
    return Pixels(fresh.Render(*tw_, error));
  }

  testing_support::TestWorld tw_;
  std::unique_ptr<upmerge::render::Font> font_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  PaintAhead ahead_;
  SDL_Surface* shown_ = nullptr;
  size_t paintCalls_ = 0;  // sprites passed to painting ahead's `paint`
  bool composed_ = false;  // what the last compose call returned
};

TEST_F(PaintAheadTest, TheMenuAndTheGameScreenOpenWithTheirSpritesPainted) {
  Utils::Set2DFloatList(tw_.prefs, {{2, 8, 64}, {4, 1024}, {}, {16, 32768}, {128}},
                        "blockInfoList");
  tw_.prefs.SetFloat("curScore", 33246);  // a game in play: no start-from chooser
  tw_.prefs.SetFloat("curGameHighestNumber", 32768);
  LoadUntilPaintedAhead();
  UserManager* loadingProfile = UserManager::Ins;
  EXPECT_NE(loadingProfile, nullptr);  // the screens built ahead left the live one alone

  tw_->LoadScene(kMainScene);
  EXPECT_EQ(MostPaintedIn(10), 0u);
  tw_->LoadScene(kGameScene);
  // Its labels' words, the diamonds and the items' prices were set ahead too.
  size_t opening = 0;
  EXPECT_EQ(MostPaintedIn(3, &opening), 0u);
  EXPECT_EQ(opening, 0u);
  // The frames after the saved board comes back 0.1 s later: its eight values were set ahead
  // (what is set here is the score's).
  size_t texts = 0;
  EXPECT_EQ(MostPaintedIn(30, &texts), 0u);
  EXPECT_LT(texts, 8u);
  ASSERT_NE(tw_->Find("chessBorad"), nullptr);
  // A dialog opens with its sprites painted too.
  tw_->Find(kGameScene)->GetComponent<GameScene>()->restartBox->SetActive(true);
  EXPECT_EQ(MostPaintedIn(30), 0u);
}

// The menu composes the game screen's first frame ahead: the screen opens drawing little of it
// again (its scores, which show only once the board is back), and its frames, that one and
// those that bring the board back, look exactly as freshly drawn ones. So does a second opening.
TEST_F(PaintAheadTest, TheGameScreenComposedAheadOpensAsFreshlyDrawn) {
  Utils::Set2DFloatList(tw_.prefs, {{2, 8, 64}, {4, 1024}, {}, {16, 32768}, {128}},
                        "blockInfoList");
  tw_.prefs.SetFloat("curScore", 34014);
  LoadUntilPaintedAhead();
  for (int visit = 0; visit < 2; ++visit) {
    tw_->LoadScene(kMainScene);
    MostPaintedIn(30);
    tw_->LoadScene(kGameScene);
    for (int i = 0; i < 20; ++i) {
      Frame();
      if (i == 0) {
        EXPECT_GT(offscreen_->renderer()->LayerPixelsDrawn(), 0);
        EXPECT_LT(offscreen_->renderer()->LayerPixelsDrawn(), 300 * 534 / 8);
      }
      ASSERT_EQ(Pixels(shown_), Fresh()) << "visit " << visit << ", frame " << i;
    }
  }
}

// A player may tap Play as soon as the menu shows, its dialogs still to be painted: the menu
// composes the game screen's first frame before it paints them, so the screen opens painting
// nothing, drawing little of its layer again, and looking as freshly drawn. (The saved board
// comes back 0.1 s later.)
TEST_F(PaintAheadTest, TheGameScreenOpenedAsSoonAsTheMenuShowsFindsItsFirstFrameComposed) {
  Utils::Set2DFloatList(tw_.prefs, {{2, 8, 64}, {4, 1024}, {}, {16, 32768}, {128}},
                        "blockInfoList");
  tw_.prefs.SetFloat("curScore", 34014);
  tw_.prefs.SetFloat("curGameHighestNumber", 32768);  // no tier reward to show
  tw_->LoadScene(kLoadingScene);
  Frame();
  // What is left to do once the next screens' sprites shown as they open are painted: the
  // others, the texts, and ending.
  upmerge::render::NextScreens next(*tw_);
  while (!next.Build()) {
  }
  size_t shownFirst = 0;
  const size_t dialogs = next.Sprites({0, 0, 300, 534}, &shownFirst).size() - shownFirst;
  const size_t afterShown = dialogs + next.Texts().size() + 1;
  for (int i = 0; i < 20; ++i) Frame();
  // The menu shows; Play is tapped as soon as it has composed the game screen's first frame and
  // painting ahead goes on to the dialogs (a fast build may be there before the menu shows).
  composed_ = false;  // the loading screen's composing of the menu's
  tw_->LoadScene(kMainScene);
  for (int i = 0; i < 600 && (!composed_ || ahead_.Left() >= afterShown); ++i) Frame();
  ASSERT_LT(ahead_.Left(), afterShown);
  ASSERT_GT(ahead_.Left(), afterShown / 2);
  tw_->LoadScene(kGameScene);
  for (int i = 0; i < 20; ++i) {
    const size_t left = ahead_.Left();
    const size_t painted = Frame();
    if (i < 3) {
      EXPECT_EQ(painted, 0u) << "frame " << i;
    }
    if (i == 0) {
      EXPECT_LT(offscreen_->renderer()->LayerPixelsDrawn(), 300 * 534 / 8);
    }
    // The dialogs are painted on in the frames that stand still only, not in those in which the
    // board comes back.
    if (!offscreen_->renderer()->StoodStill()) {
      EXPECT_EQ(ahead_.Left(), left) << "frame " << i;
    }
    ASSERT_EQ(Pixels(shown_), Fresh()) << "frame " << i;
  }
  for (int i = 0; i < 2000 && ahead_.Left() > 0; ++i) Frame();
  EXPECT_EQ(ahead_.Left(), 0u);
}

// A menu opened without the loading screen composes the game screen's first frame in its frames,
// still or not: the still ones paint nothing else meanwhile, which would take the sprite under
// way (the board, painted in bands) from the layer and start it over each time.
TEST_F(PaintAheadTest, AStillMenuPaintsNothingElseWhileItComposesTheGameScreen) {
  tw_->LoadScene(kMainScene);
  int frames = 0;
  for (; frames < 600 && !composed_; ++frames) {
    Frame();
    if (!composed_) {
      ASSERT_EQ(paintCalls_, 0u) << "frame " << frames;
    }
  }
  ASSERT_TRUE(composed_);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_GT(paintCalls_, 0u);  // then the menu's own sprites are painted in its still frames
}

// A dialog shown for the first time finds its words set: still frames set those its labels are
// to show, though they have none until their word items write them as they show.
TEST_F(PaintAheadTest, ADialogShownForTheFirstTimeHasItsWordsSet) {
  SetWords({WordIds::NewGame, WordIds::RestartQuestion, WordIds::Yes, WordIds::No});
  tw_.prefs.SetFloat("curScore", 12);
  Utils::Set2DFloatList(tw_.prefs, {{4, 8}, {}, {}, {}, {}}, "blockInfoList");
  tw_->LoadScene(kGameScene);
  MostPaintedIn(600);
  engine::GameObject* dialog = tw_->Find(kGameScene)->GetComponent<GameScene>()->restartBox;
  dialog->SetActive(true);
  size_t texts = 0;
  MostPaintedIn(1, &texts);
  EXPECT_EQ(texts, 0u);
  EXPECT_EQ(dialog->GetComponentInChildren<engine::Text>()->text,
            "Word " + std::to_string(WordIds::NewGame));
}

// The tier dialog shown for the first time, at a tier reached after the screen opened, finds the
// values of its pieces and its claim's multiplier set: still frames set every value a hidden
// block piece may show, and the caption is written ahead on the screen built during loading.
TEST_F(PaintAheadTest, TheTierDialogShownForTheFirstTimeHasItsValuesSet) {
  SetWords({WordIds::ClaimRate});
  tw_.prefs.SetFloat("curScore", 12);
  Utils::Set2DFloatList(tw_.prefs, {{4, 8}, {}, {}, {}, {}}, "blockInfoList");
  LoadUntilPaintedAhead();
  tw_->LoadScene(kGameScene);
  MostPaintedIn(600);
  UserManager::Ins->baseNumberPowCnt += 3;
  engine::GameObject* dialog = tw_->Find(kGameScene)->GetComponent<GameScene>()->ChangeBlockAreaBox;
  dialog->SetActive(true);
  size_t texts = 0;
  MostPaintedIn(1, &texts);
  EXPECT_EQ(texts, 0u);
  EXPECT_EQ(dialog->GetComponent<ChangeBlockAreaBox>()->claimRateText->text,
            "Word " + std::to_string(WordIds::ClaimRate) + "x5");
}

// The menu's dialogs, which it may open at once, are painted and their texts set before the game
// screen's dialogs: the settings opened then paint and set nothing, and show the profile's
// language and settings (the dark theme chosen here), though the dialog writes them as it shows.
TEST_F(PaintAheadTest, TheMenusDialogsAreReadyBeforeTheGameScreens) {
  SetWords({WordIds::ThemeDay, WordIds::ThemeNight, WordIds::ColoursStandard, WordIds::ColoursSafe,
            WordIds::MotionFull, WordIds::MotionReduced, WordIds::BestRoadOff,
            WordIds::BestRoadOn});
  tw_.prefs.SetInt(Comfort::kThemeKey, 1);
  tw_->LoadScene(kLoadingScene);
  Frame();
  upmerge::render::NextScreens next(*tw_);
  while (!next.Build()) {
  }
  size_t shownFirst = 0;
  size_t menuSprites = 0;
  size_t menuTexts = 0;
  const size_t sprites = next.Sprites({0, 0, 300, 534}, &shownFirst, &menuSprites).size();
  const size_t texts = next.Texts(&menuTexts).size();
  const size_t gameLeft = sprites - menuSprites + texts - menuTexts + 1;
  for (int i = 0; i < 20; ++i) Frame();
  tw_->LoadScene(kMainScene);
  for (int i = 0; i < 2000 && ahead_.Left() > gameLeft; ++i) Frame();
  ASSERT_EQ(ahead_.Left(), gameLeft);
  ASSERT_GT(sprites, menuSprites);
  engine::GameObject* dialog = tw_->Find(kMainScene)->GetComponent<MainScene>()->settingBox;
  dialog->SetActive(true);
  size_t set = 0;
  EXPECT_EQ(MostPaintedIn(1, &set), 0u);
  EXPECT_EQ(set, 0u);
  const UIWordItem* theme = dialog->GetComponent<SettingBox>()->comfortWordList.at(0);
  EXPECT_EQ(theme->gameObject()->GetComponent<engine::Text>()->text,
            "Word " + std::to_string(WordIds::ThemeNight));
}

// The loading screen composes the menu's first frame ahead: the menu opens drawing little of it
// again, and its frames look exactly as freshly drawn ones.
TEST_F(PaintAheadTest, TheMenuComposedAheadByTheLoadingScreenOpensAsFreshlyDrawn) {
  LoadUntilPaintedAhead();
  tw_->LoadScene(kMainScene);
  for (int i = 0; i < 20; ++i) {
    Frame();
    if (i == 0) {
      EXPECT_LT(offscreen_->renderer()->LayerPixelsDrawn(), 300 * 534 / 8);
    }
    ASSERT_EQ(Pixels(shown_), Fresh()) << "frame " << i;
  }
}

// A loading frame's painting takes what the frame's own drawing leaves of its time, and a quarter
// of that time at least, however long the drawing took.
TEST_F(PaintAheadTest, ALoadingFramePaintsForWhatItsDrawingLeavesOfItsTime) {
  tw_->LoadScene(kLoadingScene);
  tw_->Tick(1.0f / 60);
  tw_->Find("LoadingScene")->GetComponent<LoadingScene>()->loadingTime = 1000;
  for (const auto& [drawnMs, paintMs] : {std::pair{0.0, 7.0}, {5.0, 2.0}, {6.5, 1.75}}) {
    PaintAhead ahead(7, 3);
    double first = -1;  // the time the frame's first painting is given
    const auto paint = [&](const upmerge::render::SpriteRequest&, double ms) {
      if (first < 0) first = ms;
      return true;
    };
    for (int i = 0; i < 100 && first < 0; ++i) {
      ahead.Frame(*tw_, {0, 0, 300, 534}, paint, {}, {}, drawnMs);
    }
    EXPECT_DOUBLE_EQ(first, paintMs) << "drawn in " << drawnMs;
  }
}

// Opened straight away, the game screen paints its own dialogs' sprites while it stands still.
TEST_F(PaintAheadTest, StillFramesPaintTheDialogsOfTheScreenShown) {
  tw_.prefs.SetFloat("curScore", 12);
  Utils::Set2DFloatList(tw_.prefs, {{4, 8}, {}, {}, {}, {}}, "blockInfoList");
  tw_->LoadScene(kGameScene);
  for (int i = 0; i < 600 && (i < 10 || ahead_.Left() > 0); ++i) Frame();
  ASSERT_EQ(ahead_.Left(), 0u);
  tw_->Find(kGameScene)->GetComponent<GameScene>()->restartBox->SetActive(true);
  EXPECT_EQ(MostPaintedIn(30), 0u);
}

// A dialog shown once and closed is opened again, long after its sprites would have been dropped
// as unused, without painting them: still frames keep what the screen may show.
TEST_F(PaintAheadTest, ADialogOpenedAgainLongAfterIsStillPainted) {
  tw_.prefs.SetFloat("curScore", 12);
  Utils::Set2DFloatList(tw_.prefs, {{4, 8}, {}, {}, {}, {}}, "blockInfoList");
  tw_->LoadScene(kGameScene);
  for (int i = 0; i < 600 && (i < 10 || ahead_.Left() > 0); ++i) Frame();
  engine::GameObject* dialog = tw_->Find(kGameScene)->GetComponent<GameScene>()->restartBox;
  dialog->SetActive(true);
  MostPaintedIn(30);
  dialog->SetActive(false);
  MostPaintedIn(600);
  dialog->SetActive(true);
  EXPECT_EQ(MostPaintedIn(30), 0u);
}

}  // namespace
