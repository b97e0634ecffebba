/*
 * Checks when the board announces the end of a game, and what happens to the saved and the shown
 * game afterwards. The tests open a layout, set the current block by hand (whether a dead board is
 * over depends on it), act on the board and compare the events, the store and the live user data.
 * The store outlasts a reset of the test world, so a second Open shows what a restart would find.
 */
#include <cmath>

#include "BoardFixture.h"

namespace {

using board_testing::BoardFixture;
using board_testing::DeadBoard;
using board_testing::Layout;

struct GameEndFixture : BoardFixture {
  int overs = 0;
  // Hides the base Open, it does not override it. The counter is subscribed once the board is
  // open, so an end announced during the opening itself is not in `overs`.
  void Open(const Layout& saved) {
    BoardFixture::Open(saved);
    board->OnGameOverEvent.Subscribe(nullptr, [this] { ++overs; });
  }
  // Whether a tap on any road would change anything in the store.
  bool AnySendAccepted() {
    // A copy of the whole store: an accepted send shows up as a changed entry, so the roads need
    // no check of their own.
    const auto stored = tw.prefs.All();
    for (int road = 0; road < 5; ++road) TapRoad(road);
    return tw.prefs.All() != stored;
  }
};

TEST_F(GameEndFixture, OverExactlyWhenEverySendWouldBeRefused) {
  struct Case {
    const char* what;
    float current;
    void (*damage)(GameManager&);
    bool over;
  };
  // The current block decides the first two cases: 8 equals no lowest block of the dead board, 4
  // equals one. The third has the 8 again, but a held block alone keeps the game from being over.
  const Case cases[] = {
      {"dead board", 8, [](GameManager&) {}, true},
      {"a lowest block equals the current one", 4, [](GameManager&) {}, false},
      {"a block held", 8, [](GameManager& b) { b.HoldBlock(*b.BlockAt(0, 0), true); }, false},
  };
  for (const Case& c : cases) {
    tw.Reset();
    overs = 0;
    Open(DeadBoard());
    c.damage(*board);
    user->curBlockNumber = c.current;
    EXPECT_EQ(board->CheckGameOver(), c.over) << c.what;
    EXPECT_EQ(overs, c.over ? 1 : 0) << c.what;
    // Lets go of the block held by the third case; in the other cases nothing was held.
    board->HoldBlock(*At(0, 0), false);
    if (c.over) {
      EXPECT_FALSE(AnySendAccepted()) << c.what;
    }
  }
}

// The board does not remember that it has announced the end: each count checks again, so a
// subscriber must cope with repeated calls.
TEST_F(GameEndFixture, EveryCountOfADeadBoardAnnouncesTheEndAgain) {
  Open(DeadBoard());
  user->curBlockNumber = 8;
  board->CountAllBlockNumber();
  board->CountAllBlockNumber();
  EXPECT_EQ(overs, 2);
}

TEST_F(GameEndFixture, TheSavedGameIsClearedHalfASecondAfterTheEnd) {
  tw.prefs.SetInt("curGameHammerCnt", 2);
  Open(DeadBoard());
  user->curBlockNumber = 8;
  // The clearing concerns the store only. The board, the current block and the hammer count in
  // memory must outlive it, so they are compared again below.
  const Layout shown = Board();
  board->GameOverClearBlockInfo();
  tw.Advance(0.45);
  EXPECT_EQ(tw.prefs.GetInt("curGameHammerCnt"), 2);
  tw.Advance(0.1);
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), (Layout(5, {0})));
  EXPECT_EQ(tw.prefs.GetFloat("curBlockNumber"), 2);
  EXPECT_EQ(tw.prefs.GetInt("curGameHammerCnt"), 0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(tw.prefs.GetFloat("curScore", -1), 0);
  EXPECT_EQ(Board(), shown);  // the board on screen stays
  EXPECT_EQ(user->curBlockNumber, 8);
  EXPECT_EQ(user->curGameHammerCnt, 2);
  tw.Reset();
  // The base Open is named in full because the fixture's own Open hides the overload without a
  // layout. It reads the store as just cleared, so the board comes up empty.
  BoardFixture::Open();
  EXPECT_EQ(Board(), (Layout(5)));
}

TEST_F(GameEndFixture, ANewGameCancelsTheItemThenClearsTheBoard) {
  tw.prefs.SetInt("curGameHammerCnt", 3);
  Open({{8, 4}, {16}});
  board->UseItem(1);
  std::vector<std::string> journal;
  board->OnUseItemOverEvent.Subscribe(nullptr, [&](int32_t id, bool isUse) {
    journal.push_back("over " + std::to_string(id) + (isUse ? " used" : " cancelled"));
  });
  board->OnNewGameEvent.Subscribe(nullptr, [&] { journal.push_back("new game"); });
  const int children = board->chessBorad->ChildCount();
  board->PlayNewGame();
  EXPECT_EQ(journal, (std::vector<std::string>{"over 1 cancelled", "new game"}));
  EXPECT_EQ(board->curUsingItemId, 0);
  // The three restored blocks (8, 4 and 16) leave the scene at once, with no time advanced.
  EXPECT_EQ(board->chessBorad->ChildCount(), children - 3);
  EXPECT_EQ(Board(), (Layout(5)));
  EXPECT_EQ(user->curBlockNumber, 2);
  EXPECT_EQ(user->curScore, 0);
  EXPECT_EQ(user->curGameHighestNumber, 2);
  EXPECT_EQ(user->NeedDiamondCnt(1), 150);
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), (Layout(5, {0})));
  EXPECT_EQ(tw.prefs.GetInt("curGameHammerCnt", -1), 0);
}

TEST_F(GameEndFixture, AChainOfTheOldGameLeavesTheNewBoardAlone) {
  Open({{0}, {0}, {8, 4}});
  std::vector<int32_t> combos;
  board->OnComboEvent.Subscribe(nullptr, [&](int32_t cnt) { combos.push_back(cnt); });
  Send(2, 4);
  tw.Advance(0.95);  // the second merging pass has run: comboCnt is 2
  board->PlayNewGame();
  board->SendOneBlock(0, false, 8);
  board->SendOneBlock(0, false, 8);
  int counts = 0;
  // Subscribed after the two sends, so what is counted from here on could only come from steps
  // left over from the old chain.
  user->OnChangeCurScoreEvent.Subscribe(nullptr, [&] { ++counts; });
  tw.Advance(2);
  EXPECT_EQ(counts, 0) << "no step of the old chain counts the new board";
  EXPECT_TRUE(combos.empty());
  EXPECT_EQ(Board()[0], (std::vector<float>{8, 8}));
}

TEST_F(GameEndFixture, SavingNowWritesTheGameInProgress) {
  Open({{8, 4}});
  user->curGameChangeitemCnt = 1;
  // With the key gone, the 1 read below can only have been written by the save.
  tw.prefs.Delete("curGameChangeitemCnt");
  board->GameResumeSave();
  EXPECT_EQ(tw.prefs.GetInt("curGameChangeitemCnt"), 1);
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), (Layout{{8, 4}, {0}, {0}, {0}, {0}}));
}

}  // namespace
