/*
 * Ends games on the real screen and checks what the game-over dialog then does to the board, the
 * profile and the store. A test that needs a finished game calls OpenDead, taps objects by path
 * and reads the result through Dialogs and Offered. Delayed steps run on the clock of tw, so each
 * expectation depends on the time advanced before it. Stored values outlive tw.Reset, which lets a
 * test reopen a game that has ended.
 */
#include <utility>

#include "GameScreenFixture.h"

namespace {

using screen_testing::DeadBoard;
using screen_testing::GameScreenFixture;
using screen_testing::Layout;
using screen_testing::Names;

// A game that has just ended: the dead board with a current block of 8, its score saved.
struct GameOverBoxTest : GameScreenFixture {
  void OpenDead() {
    tw.prefs.SetFloat("curBlockNumber", 8);
    OpenScreen(DeadBoard(), 105);
  }
  // ActiveSelf ignores hidden parents, so the answer tells which panel is chosen, not that the
  // dialog is on screen; Dialogs tells that.
  bool Offered() const {
    const GameObject* offer = screen->gameOverBox->FindChild("useItemHint");
    const GameObject* question = screen->gameOverBox->FindChild("overHint");
    EXPECT_NE(offer->ActiveSelf(), question->ActiveSelf()) << "exactly one panel is shown";
    return offer->ActiveSelf();
  }
  using GameObject = engine::GameObject;
};

TEST_F(GameOverBoxTest, TheEndOffersAnItemWithASoundAndAnAdvertAMomentLater) {
  OpenDead();
  EXPECT_EQ(Dialogs(), Names{"gameOverBox"});
  EXPECT_TRUE(Offered());
  EXPECT_EQ(SoundCount("sfx/6"), 1);
  EXPECT_EQ(Interstitials(), 1);  // asked for 0.3 s after the dialog opened, within the opening
  tw.Advance(0.2);                // the saved game is cleared 0.5 s after the dialog opened
  // The store keeps an empty road as a single 0, whereas Board gives it no entries, as in
  // Layout(5).
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), Layout(5, {0}));
  EXPECT_EQ(Board(), DeadBoard());  // the board on screen stays
}

// The summary of the dead board (score 106, highest block 4), over a best the profile already
// held or none.
TEST_F(GameOverBoxTest, TheSummaryShowsTheScoreTheHighestBlockAndANewBest) {
  for (const auto& [best, newBest] : {std::pair{0.0f, true}, std::pair{5000.0f, false}}) {
    tw.Reset();
    // Written on each pass because stored values survive Reset; 106 beats 0 but not 5000.
    tw.prefs.SetFloat("highestScore", best);
    OpenDead();
    EXPECT_EQ(TextOf("Summary/scoreText"), "106");
    // 4 is the highest block on the board; the 8 stored by OpenDead is still waiting to be sent
    // and does not count.
    EXPECT_EQ(BlockItem::Of(Obj("Summary/highestBlock"))->numberCnt, 4);
    EXPECT_EQ(screen->gameOverBox->FindChild("newBestObj")->ActiveSelf(), newBest) << best;
    EXPECT_EQ(user->records.gamesPlayed, 1);
  }
}

TEST_F(GameOverBoxTest, NoThanksAsksForANewGameAndNoGoesBackToTheOffer) {
  OpenDead();
  Tap("useItemHint/OnNoUseItemBtn");
  EXPECT_FALSE(Offered());
  Tap("overHint/OnOverNoBtn");
  EXPECT_TRUE(Offered());
  EXPECT_EQ(Dialogs(), Names{"gameOverBox"});
}

TEST_F(GameOverBoxTest, YesStartsANewGameAndTheChooserFollows) {
  OpenDead();
  Tap("useItemHint/OnNoUseItemBtn");
  Tap("overHint/OnOverYesBtn");
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Board(), Layout(5));
  EXPECT_EQ(user->curBlockNumber, 2);
  EXPECT_EQ(user->curScore, 0);
  // The chooser is due 0.3 s after the new game starts, so it is absent above and present after
  // 0.35 s.
  tw.Advance(0.35);
  EXPECT_EQ(Dialogs(), Names{"startFromBox"});
}

TEST_F(GameOverBoxTest, AnItemFromTheOfferClosesTheDialogAndTheGameGoesOn) {
  OpenDead();
  Tap("useItemHint/OnItemBtn1");
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(board->curUsingItemId, 1);
  TapCell(0, 6);
  tw.Advance(2);
  // The profile opens with 350 diamonds, so using the item has cost 150.
  EXPECT_EQ(user->diamondCnt, 200);
  EXPECT_EQ(Board()[0].size(), 6u);
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), Board());  // live again, not cleared
  user->curBlockNumber = 8;                                              // matches no neighbour
  // No block on the board is higher than 4, so the 8 cannot merge and must lengthen road 0 from 6
  // to 7.
  TapRoad(0);
  tw.Advance(2);
  EXPECT_EQ(Board()[0].size(), 7u);
}

TEST_F(GameOverBoxTest, WithoutTheDiamondsTheOfferStaysAndFreeDiamondsAreOffered) {
  tw.prefs.SetInt("diamondCnt", 100);
  OpenDead();
  Tap("useItemHint/OnItemBtn2");
  EXPECT_EQ(Dialogs(), (Names{"gameOverBox", "watchAdBox"}));
  EXPECT_EQ(board->curUsingItemId, 0);
}

TEST_F(GameOverBoxTest, AnItemCancelledOnTheDeadBoardBringsTheDialogBack) {
  OpenDead();
  Tap("useItemHint/OnItemBtn1");
  Tap("ItemBar/OnItemBtn1");  // the button of the item in use cancels it
  EXPECT_EQ(Dialogs(), Names{"gameOverBox"});
  EXPECT_TRUE(Offered());
}

TEST_F(GameOverBoxTest, ClosingTheDialogWithinThreeTenthsDropsTheAdvert) {
  tw.prefs.SetFloat("curBlockNumber", 8);
  // OpenDead would not do here, as its opening already runs past the 0.3 s. A live board ended by
  // hand lets the item close the dialog after 0.1 s.
  OpenScreen({{8}}, 8);
  const int before = Interstitials();
  board->GameOver();
  tw.Advance(0.1);
  board->UseItem(1);  // hides the dialog
  tw.Advance(0.5);
  EXPECT_EQ(Interstitials(), before);
}

TEST_F(GameOverBoxTest, AGameThatEndedComesBackEmptyWithTheChooser) {
  OpenDead();
  tw.Advance(0.5);
  tw.Reset();
  // Open is called directly because OpenScreen would itself store a score of 0 and hide whether
  // the ended game had cleared its own.
  Open({}, true);
  screen = tw->Find("GameScene")->GetComponent<GameScene>();
  EXPECT_EQ(Board(), Layout(5));
  EXPECT_EQ(user->curScore, 0);
  EXPECT_EQ(Dialogs(), Names{"startFromBox"});
}

TEST_F(GameOverBoxTest, RestartConfirmedStartsANewGameAndDeclinedChangesNothing) {
  for (bool confirm : {true, false}) {
    tw.Reset();
    OpenScreen({{8, 4}, {16}}, 28);
    Tap("TopBar/OnNewGameBtn");
    Tap(confirm ? "restartBox/Panel/OnSureBtn" : "restartBox/Panel/OnNoBtn");
    EXPECT_EQ(Dialogs(), Names{}) << confirm;
    const Layout shown = confirm ? Layout(5) : Layout{{8, 4}, {16}, {}, {}, {}};
    EXPECT_EQ(Board(), shown) << confirm;
    EXPECT_EQ(user->curScore, confirm ? 0 : 28) << confirm;
    tw.Advance(0.35);
    EXPECT_EQ(Dialogs(), confirm ? Names{"startFromBox"} : Names{}) << confirm;
  }
}

}  // namespace
