/*
 * Checks the two board items, the hammer (1) and the swap (2): what they cost, when they are paid
 * and what they leave on the board, on screen and in the store. A test takes an item up with
 * UseItem, taps cells and advances the clock by hand. The hammer is paid at its tap; the swap
 * needs two picks and is paid only when it runs, after the star. The amounts start from the 350
 * diamonds of an empty store and the first prices, 150 and 175.
 */
#include <functional>

#include "BoardFixture.h"
#include "engine/GameObject.h"

namespace {

using board_testing::BoardFixture;
using board_testing::DeadBoard;
using board_testing::Layout;

// The star plays its frames once, then the swap runs: eight steps of 1/24 s, each starting at
// the frame after the last.
constexpr double kStarTime = 0.42;

struct ItemsFixture : BoardFixture {
  // A new run of the app over an empty store.
  void StartOver() {
    for (const auto& [key, value] : tw.prefs.All()) tw.prefs.Delete(key);
    tw.Reset();
  }
  // Reads the store, not the board: a tapped item changes the save before the blocks on screen
  // have finished moving.
  Layout Saved() const { return Utils::Get2DFloatList(tw.prefs, "blockInfoList"); }
  bool AnyStarShown() const {
    for (int road = 0; road < GameManager::kRoadCount; ++road) {
      for (int row = 0; row < GameManager::kRowCount; ++row) {
        // An empty cell has no block, so the pointer is tested before its star is read.
        if (BlockItem* block = At(road, row); block && block->starAni->ActiveSelf()) return true;
      }
    }
    return false;
  }
};

// Each item has its own price, raised by its own uses: one hammer takes 150 (350 to 200) and moves
// that price to 170, while the swap still costs 175. One swap then takes 1000 to 825 and its price
// to 210.
TEST_F(ItemsFixture, PricesRiseWithEachUseInAGameAndStartAgainWithANewGame) {
  Open({{8, 4, 2}, {16, 32, 64}, {2}});
  EXPECT_EQ(user->NeedDiamondCnt(1), 150);
  board->UseItem(1);
  TapCell(0, 0);
  tw.Advance(2);
  EXPECT_EQ(user->diamondCnt, 200);
  EXPECT_EQ(user->NeedDiamondCnt(1), 170);
  EXPECT_EQ(user->NeedDiamondCnt(2), 175);
  user->diamondCnt = 1000;
  board->UseItem(2);
  TapCell(1, 0);
  TapCell(1, 1);
  tw.Advance(1);
  EXPECT_EQ(user->diamondCnt, 825);
  EXPECT_EQ(user->NeedDiamondCnt(2), 210);
  EXPECT_EQ(tw.prefs.GetInt("curGameChangeitemCnt"), 1);
  board->PlayNewGame();
  EXPECT_EQ(user->NeedDiamondCnt(1), 150);
  EXPECT_EQ(user->NeedDiamondCnt(2), 175);
}

TEST_F(ItemsFixture, TheHammerRemovesExactlyTheTappedBlockThenTheRoadClosesUpAndMerges) {
  Open({{8, 4, 16, 4}, {32}});
  board->UseItem(1);
  TapCell(0, 2);
  EXPECT_EQ(user->diamondCnt, 200);
  EXPECT_EQ(board->curUsingItemId, 0);
  EXPECT_EQ(SoundCount("sfx/3"), 1);
  EXPECT_EQ(tw.prefs.GetInt("curGameHammerCnt"), 1);
  EXPECT_EQ(Saved(), (Layout{{8, 4, 4}, {32}, {0}, {0}, {0}}));  // paid for: saved at once
  tw.Advance(3);
  // Without the 16 the two 4s meet and become 8, which merges with the 8 above into 16. With the
  // 32 of road 1 the score is 48.
  EXPECT_EQ(Board(), (Layout{{16}, {32}, {}, {}, {}}));
  EXPECT_EQ(user->curScore, 48);
  EXPECT_TRUE(board->CanSendBlock());
}

// Swapping the 2 of road 0 with the 8 of road 1 gives {8, 8} and {4, 2}. The two 8s then merge
// into 16, and the score is 16 + 4 + 2 = 22.
TEST_F(ItemsFixture, ASwapIsPaidWhenItRunsAndStartsTheMergesItCreates) {
  Open({{8, 2}, {4, 8}});
  board->UseItem(2);
  TapCell(0, 1);
  EXPECT_TRUE(At(0, 1)->starAni->ActiveSelf());
  TapCell(1, 1);
  EXPECT_EQ(user->diamondCnt, 350);  // not yet: the swap has not run
  tw.Advance(kStarTime);
  EXPECT_EQ(user->diamondCnt, 175);
  EXPECT_EQ(SoundCount("sfx/4"), 1);
  EXPECT_EQ(Saved(), (Layout{{8, 8}, {4, 2}, {0}, {0}, {0}}));  // saved before the blocks arrive
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{16}, {4, 2}, {}, {}, {}}));
  EXPECT_FALSE(AnyStarShown());
  EXPECT_EQ(user->curScore, 22);
}

TEST_F(ItemsFixture, TappingThePickedBlockAgainUndoesThePickAndChargesNothing) {
  Open({{8, 2}, {4, 8}});
  board->UseItem(2);
  TapCell(0, 1);
  TapCell(0, 1);
  // The second tap on the same cell takes the pick back but leaves the item in use, so the player
  // can pick again without a new UseItem.
  EXPECT_TRUE(board->changeItemPos.empty());
  EXPECT_FALSE(AnyStarShown());
  tw.Advance(1);
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_EQ(board->curUsingItemId, 2);
  EXPECT_EQ(Board(), (Layout{{8, 2}, {4, 8}, {}, {}, {}}));
}

TEST_F(ItemsFixture, TooFewDiamondsLeaveTheItemInUseAndTheBoardAsItWas) {
  struct Case {
    int item;
    int32_t diamonds;  // one short of the price
    std::vector<std::pair<int, int>> taps;
    size_t picksLeft;
  };
  // Each item is tried one diamond short, with one tap more than it needs, to show that a refused
  // use is not paid by a later tap either.
  const Case cases[] = {
      {1, 149, {{0, 0}, {0, 0}}, 0},
      {2, 174, {{0, 0}, {1, 0}, {1, 1}}, 2},  // the two cells stay picked, the third tap is lost
  };
  for (const Case& c : cases) {
    StartOver();
    Open({{8, 2}, {4, 8}});
    // Set after Open, which loads the user's values from the store.
    user->diamondCnt = c.diamonds;
    board->UseItem(c.item);
    for (auto [road, row] : c.taps) TapCell(road, row);
    tw.Advance(1);
    EXPECT_EQ(user->diamondCnt, c.diamonds) << c.item;
    EXPECT_EQ(board->curUsingItemId, c.item) << c.item;
    EXPECT_EQ(board->changeItemPos.size(), c.picksLeft) << c.item;
    EXPECT_EQ(Board(), (Layout{{8, 2}, {4, 8}, {}, {}, {}})) << c.item;
  }
}

TEST_F(ItemsFixture, ASwapThatCannotActWhenItsTurnComesCostsNothing) {
  struct Case {
    const char* what;
    std::function<void(ItemsFixture&)> meanwhile;
    int32_t itemAfter;
  };
  // The order matters: the checks after the loop go on from the last case, the one that leaves the
  // swap in use.
  const Case cases[] = {
      {"the button cancels it", [](ItemsFixture& f) { f.board->UseItemOver(2, false); }, 0},
      {"the hammer is taken up", [](ItemsFixture& f) { f.board->UseItem(1); }, 1},
      {"a picked cell is emptied",
       [](ItemsFixture& f) { f.board->DestroyOneBlock(f.At(0, 0)->gameObject()); }, 2},
  };
  for (const Case& c : cases) {
    StartOver();
    Open({{8, 2}, {4, 8}});
    board->UseItem(2);
    TapCell(0, 0);
    TapCell(1, 1);
    // Runs after both picks but before any time passes, so the star is still playing and the swap
    // has yet to run.
    c.meanwhile(*this);
    tw.Advance(1.5);
    EXPECT_EQ(user->diamondCnt, 350) << c.what;
    EXPECT_EQ(user->curGameChangeitemCnt, 0) << c.what;
    EXPECT_EQ(board->curUsingItemId, c.itemAfter) << c.what;
    EXPECT_FALSE(AnyStarShown()) << c.what;
    EXPECT_TRUE(board->CanSendBlock()) << c.what;  // no block is left moving
    // Only road 1 is compared, since the last case removes a block from road 0.
    EXPECT_EQ(Board()[1], (std::vector<float>{4, 8})) << c.what;
  }
  // The item still in use takes two fresh picks and is paid once.
  TapCell(0, 0);
  TapCell(1, 0);
  tw.Advance(1.5);
  EXPECT_EQ(user->diamondCnt, 175);
  // The last case left {2} and {4, 8}; swapping the two top blocks gives {4} and {2, 8}, where no
  // equal blocks touch.
  EXPECT_EQ(Board(), (Layout{{4}, {2, 8}, {}, {}, {}}));
}

TEST_F(ItemsFixture, AnItemTapOnABlockInMotionDoesNothing) {
  Open({{8}, {4}});
  Send(0, 2);  // flies into row 1
  board->UseItem(1);
  TapCell(0, 1);
  EXPECT_EQ(user->diamondCnt, 350);
  // A tap that finds its block moving does not use the item up, so the same item works once the
  // block has landed.
  EXPECT_EQ(board->curUsingItemId, 1);
  tw.Advance(1);
  TapCell(0, 1);  // landed: now it can be struck
  EXPECT_EQ(user->diamondCnt, 200);
}

TEST_F(ItemsFixture, QuickTapsStrikeOneBlockAndPayOnce) {
  Open({{8, 2}, {4, 8}});
  board->UseItem(1);
  TapCell(0, 0);
  TapCell(1, 0);  // the blocks no longer take taps: this one reaches the road, which is busy
  tw.Advance(3);
  EXPECT_EQ(user->diamondCnt, 200);
  // Only the 8 is gone and only 150 was paid: the first tap ends the item, so the second has
  // nothing left to strike with.
  EXPECT_EQ(Board(), (Layout{{2}, {4, 8}, {}, {}, {}}));
}

TEST_F(ItemsFixture, LeavingTheScreenMidItemKeepsWhatWasPaidForAndChargesNothingElse) {
  struct Case {
    const char* what;
    int item;
    std::vector<std::pair<int, int>> taps;
    double before;  // seconds of play between the last tap and the leaving
    int32_t diamonds;
    Layout saved;
  };
  // The save follows the payment. A struck block is already missing from it mid-blow, and a paid
  // swap is saved with its cells exchanged but its 8s not yet merged. A swap still waiting for its
  // star has changed neither diamonds nor board.
  const Case cases[] = {
      {"item taken up, not applied", 1, {}, 0, 350, {{8, 2}, {4, 8}, {0}, {0}, {0}}},
      {"hammer mid-blow", 1, {{0, 0}}, 0.2, 200, {{2}, {4, 8}, {0}, {0}, {0}}},
      {"swap not yet run", 2, {{0, 0}, {1, 0}}, 0.2, 350, {{8, 2}, {4, 8}, {0}, {0}, {0}}},
      {"swap under way",
       2,
       {{0, 0}, {1, 0}},
       kStarTime + 0.05,
       175,
       {{4, 2}, {8, 8}, {0}, {0}, {0}}},
  };
  for (bool killed : {false, true}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (killed ? ", app killed" : ", back to menu");
      StartOver();
      Open({{8, 2}, {4, 8}});
      board->UseItem(c.item);
      for (auto [road, row] : c.taps) TapCell(road, row);
      tw.Advance(c.before);
      if (killed) {
        // Ends the run on the spot, with no scene change in which anything could still be saved.
        tw.Reset();
      } else {
        tw->LoadScene("MainScene");
        tw.Advance(0.1);
      }
      // Falls back to 350 because a run that paid nothing may not have stored the diamonds.
      EXPECT_EQ(tw.prefs.GetInt("diamondCnt", 350), c.diamonds) << what;
      EXPECT_EQ(Saved(), c.saved) << what;
      tw.Reset();
      // Opened without a layout, the board comes from the store, so this is what the player finds
      // on return. The item itself is not restored.
      Open();
      EXPECT_EQ(board->curUsingItemId, 0) << what;
      EXPECT_EQ(user->diamondCnt, c.diamonds) << what;
    }
  }
}

TEST_F(ItemsFixture, CancellingAnItemOnADeadBoardAnnouncesTheEndAgain) {
  Open(DeadBoard());
  user->curBlockNumber = 8;
  int overs = 0;
  board->OnGameOverEvent.Subscribe(nullptr, [&] { ++overs; });
  board->UseItem(2);
  board->UseItemOver(2, false);
  // Cancelling checks for the end again, and that is the only announcement: taking the item up
  // makes none.
  EXPECT_EQ(overs, 1);
}

// The same dead board as in the test before, but here a new game ends the item. Its cancelling
// must not announce the end of a board that is about to be cleared.
TEST_F(ItemsFixture, ANewGameEndsTheItemWithoutAnnouncingTheOldBoardsEnd) {
  Open(DeadBoard());
  user->curBlockNumber = 8;
  int overs = 0;
  board->OnGameOverEvent.Subscribe(nullptr, [&] { ++overs; });
  board->UseItem(1);
  board->PlayNewGame();
  EXPECT_EQ(overs, 0);
  EXPECT_EQ(board->curUsingItemId, 0);
}

}  // namespace
