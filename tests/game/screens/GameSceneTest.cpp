/*
 * Checks that the game screen follows the board and the profile: its texts, previews, item hint,
 * combo banner and dialogs. Tests open a saved board, change something through the managers or a
 * tap, and read the widgets that the screen's handlers should have updated. Handlers that answer
 * an event are checked with no time in between, while delayed steps need tw.Advance first. A saved
 * score other than 0 keeps the start-from chooser closed, so Dialogs then lists only what the test
 * itself opened.
 */
#include <functional>

#include "GameScreenFixture.h"
#include "engine/ui/Widgets.h"
#include "game/screens/GetDiamondBox.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Layout;
using screen_testing::Names;

struct GameSceneTest : GameScreenFixture {
  // Index 0 is the block to be sent now and index 1 the one after it; at() throws on any other
  // slot the list lacks.
  float Preview(int i) const {
    return BlockItem::Of(screen->hintBlockItemList.at(static_cast<size_t>(i)))->numberCnt;
  }
};

TEST_F(GameSceneTest, OpeningShowsTheSavedGameOrTheChooserForAFreshOne) {
  struct Case {
    const char* what;
    Layout saved;
    float score;
    Names dialogs;
  };
  const Case cases[] = {
      {"fresh", {}, 0, {"startFromBox"}},
      {"game in progress", {{8, 4}, {0}, {16}}, 28, {}},
  };
  // The fresh row has to stay first: stored values survive Reset and an empty layout does not
  // overwrite them, so a later row would start from the board stored before it.
  for (const Case& c : cases) {
    tw.Reset();
    tw.prefs.SetFloat("curBlockNumber", 32);
    tw.prefs.SetFloat("nextBlockNumber", 4);
    tw.prefs.SetFloat("highestScore", 2048);
    OpenScreen(c.saved, c.score);
    EXPECT_EQ(Dialogs(), c.dialogs) << c.what;
    // The stored {0} comes back as a road without blocks, and the three saved roads are filled up
    // to five.
    const Layout shown = c.score ? Layout{{8, 4}, {}, {16}, {}, {}} : Layout(5);
    EXPECT_EQ(Board(), shown) << c.what;
    EXPECT_EQ(screen->curScoreText->text, c.score ? "28" : "0") << c.what;
    EXPECT_EQ(screen->highestScoreText->text, "2048") << c.what;
    EXPECT_EQ(screen->curDiamondText->text, "350") << c.what;
    EXPECT_TRUE(screen->hintBlockItemList[0]->ActiveSelf()) << c.what;
    EXPECT_EQ(Preview(0), 32) << c.what;
    EXPECT_EQ(Preview(1), 4) << c.what;
  }
}

// The board view and the screen listen to the board from the moment the screen is enabled:
// an item taken up and a send made in its first frame show as they would later.
TEST_F(GameSceneTest, WhatThePlayerDoesInTheFirstFrameShows) {
  // Any score but 0 keeps the chooser from opening over the board.
  tw.prefs.SetFloat("curScore", 8);
  scenes::RegisterAllScenes(*tw);
  tw->LoadScene("GameScene");
  // Exactly one frame is run, which is why the scene is loaded by hand: OpenScreen lets more time
  // pass and would miss a listener that subscribes late.
  tw.Advance(board_testing::kFrame);
  board = GameManager::Ins;
  screen = tw->Find("GameScene")->GetComponent<GameScene>();
  board->UseItem(1);
  EXPECT_TRUE(screen->itemHint->ActiveInHierarchy());
  board->UseItemOver(1, false);
  board->SendBlock(0, true);
  tw.Advance(1);
  ASSERT_NE(At(0, 0), nullptr) << "the sent block has its object";
  EXPECT_EQ(At(0, 0)->numberCnt, Rules(0, 0).numberCnt);
}

TEST_F(GameSceneTest, EachHandlerShowsWhatTheProfileHoldsAtThatMoment) {
  OpenScreen({{8}}, 8);
  user->ChangeCurScore(5000);
  EXPECT_EQ(screen->curScoreText->text, UserManager::GetSize(5000));
  EXPECT_EQ(screen->highestScoreText->text, UserManager::GetSize(5000));
  user->ChangeCurBlockNumber(1024);
  EXPECT_EQ(Preview(0), 1024);
  // Plain assignments raise no event, so the previews can change only through RefreshHintInfo
  // below.
  user->curBlockNumber = 64;
  user->nextBlockNumber = 128;
  board->RefreshHintInfo();
  EXPECT_EQ(Preview(0), 64);
  EXPECT_EQ(Preview(1), 128);
  user->ChangeDiamond(-10);
  EXPECT_EQ(screen->curDiamondText->text, "340");
  EXPECT_EQ(Dialogs(), Names{});  // a spend opens nothing
  user->ChangeDiamond(44);
  EXPECT_EQ(screen->curDiamondText->text, "384");
  EXPECT_EQ(Dialogs(), Names{"getDiamondBox"});
  EXPECT_EQ(screen->getDiamondBox->GetComponent<GetDiamondBox>()->hintText->text, "+44");
}

TEST_F(GameSceneTest, EventsAndButtonsOpenTheirDialogs) {
  struct Case {
    const char* what;
    std::function<void(GameSceneTest&)> act;
    Names dialogs;
  };
  const Case cases[] = {
      {"free diamonds",
       [](GameSceneTest& t) { t.Tap("TopBar/DiamondBar/OnAddDiamond"); },
       {"watchAdBox"}},
      {"new game", [](GameSceneTest& t) { t.Tap("TopBar/OnNewGameBtn"); }, {"restartBox"}},
      {"tier rise",
       [](GameSceneTest& t) { t.user->OnChangeBlockAreaEvent.Raise(); },
       {"ChangeBlockAreaBox"}},
      {"game over", [](GameSceneTest& t) { t.board->GameOver(); }, {"gameOverBox"}},
  };
  for (const Case& c : cases) {
    tw.Reset();
    OpenScreen({{8}}, 8);
    int adverts = 0;
    // Subscribed anew on each pass, after OpenScreen, because Reset replaces the world and its
    // profile manager.
    user->OnShowWatchADBoxEvent.Subscribe(nullptr, [&] { ++adverts; });
    c.act(*this);
    EXPECT_EQ(Dialogs(), c.dialogs) << c.what;
    // Reads the first name without a check, so each row of the table must name at least one
    // dialog.
    EXPECT_EQ(adverts, c.dialogs[0] == "watchAdBox" ? 1 : 0) << c.what;  // through the event
  }
}

// Dialogs opened over each other darken the screen once: only the last one's dim shows, and
// the one beneath darkens again when it is the last left.
TEST_F(GameSceneTest, StackedDialogsShowOneDimLayer) {
  OpenScreen({{8}}, 8);
  const auto dimOf = [this](const char* dialog) {
    return tw->Find(dialog)->GetComponent<engine::Image>()->color.a;
  };
  board->GameOver();
  user->ShowWatchADBox();
  EXPECT_EQ(Dialogs(), (Names{"gameOverBox", "watchAdBox"}));
  EXPECT_EQ(dimOf("gameOverBox"), 0);
  EXPECT_EQ(dimOf("watchAdBox"), 1);
  // No time is advanced here, so the dim has to pass to the dialog beneath as part of the hiding
  // itself.
  tw->Find("watchAdBox")->SetActive(false);
  EXPECT_EQ(dimOf("gameOverBox"), 1);
}

TEST_F(GameSceneTest, ASecondGameOverWhileTheDialogIsShownChangesNothing) {
  OpenScreen({{8}}, 8);
  board->GameOver();
  // Runs past the advert's 0.3 s, so that a second request could come only from the second
  // GameOver.
  tw.Advance(0.5);
  board->GameOver();
  tw.Advance(0.5);
  EXPECT_EQ(Dialogs(), Names{"gameOverBox"});
  EXPECT_EQ(SoundCount("sfx/6"), 1);
  EXPECT_EQ(Interstitials(), 1);
}

TEST_F(GameSceneTest, TheItemHintShowsTheStoredWordOfTheItemInUse) {
  OpenScreen({{8}, {4}}, 12);
  board->UseItem(1);
  EXPECT_TRUE(screen->itemHint->ActiveInHierarchy());
  // The text holds a backslash and the letter n, not a line break: the stored word is shown as it
  // stands.
  EXPECT_EQ(screen->itemHint->GetComponent<engine::Text>()->text, "Smash\\none");
  board->UseItemOver(1, false);
  EXPECT_FALSE(screen->itemHint->ActiveSelf());
  board->UseItem(2);
  EXPECT_EQ(screen->itemHint->GetComponent<engine::Text>()->text, "Swap two");
  tw.Advance(0.2);  // the hint pulses
  EXPECT_LT(screen->itemHint->GetComponent<engine::Text>()->color.a, 1);
}

TEST_F(GameSceneTest, AChainOfTwoMergingPassesPopsTheComboBannerUntilItsEnd) {
  OpenScreen({{0}, {0}, {8, 4}}, 12);
  // The sent 4 joins the 4 into an 8, which joins the 8 into a 16: two merging passes, enough for
  // the banner.
  Send(2, 4);
  tw.Advance(1.65);
  EXPECT_TRUE(screen->combo->ActiveSelf());
  tw.Advance(0.8);
  EXPECT_FALSE(screen->combo->ActiveSelf());
}

TEST_F(GameSceneTest, ANewGameOpensTheChooserThreeTenthsOfASecondLater) {
  OpenScreen({{8, 4}}, 12);
  board->PlayNewGame();
  tw.Advance(0.25);
  EXPECT_EQ(Dialogs(), Names{});
  tw.Advance(0.1);
  EXPECT_EQ(Dialogs(), Names{"startFromBox"});
}

TEST_F(GameSceneTest, BackGoesToTheMenuAtOnceAndPendingStepsNeverRun) {
  OpenScreen({{8, 4}}, 12);
  board->PlayNewGame();  // the chooser check is due in 0.3 s
  Tap("TopBar/OnExitBtn");
  tw.Advance(0.5);
  EXPECT_EQ(tw->SceneName(), "MainScene");
  // Looked up by name in the new scene, since the screen pointer that Dialogs reads belongs to the
  // scene just left.
  EXPECT_EQ(tw->Find("startFromBox"), nullptr);
}

}  // namespace
