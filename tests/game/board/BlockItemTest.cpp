/*
 * Checks single blocks: which face a value gets, who wears the crown, how a move ends, and when a
 * block takes taps. The first test builds a lone block without a board; the others open the real
 * game screen through BoardFixture and read the result with At and Board. Send sets the current
 * block's value and taps a road. Merges, falls and clearing take time, so tests advance the clock
 * before they look at the settled board.
 */
#include <cmath>

#include "BoardFixture.h"
#include "engine/ui/Widgets.h"

namespace {

using board_testing::BoardFixture;
using board_testing::Layout;

TEST(BlockItemFaceTest, FacesFollowTheValueAndRepeatOnceUsedUp) {
  testing_support::TestWorld tw;
  engine::GameObject* obj = tw->CreateObject("Block");
  obj->SetActive(false);  // marked display-only before it wakes, as the screens build them
  auto* face = obj->AddComponent<engine::Image>();
  auto* block = obj->AddComponent<BlockItem>();
  block->isHintBlock = true;
  // Twelve faces cover the values 2 to 4096, that is 2 to the power 1 up to 12.
  for (int i = 0; i < 12; ++i) block->blockSprList.push_back("face" + std::to_string(i));
  struct Case {
    float value;
    const char* sprite;
  };
  // The face follows the power of two, counted from 1 and wrapped at twelve: 4096 is power 12 and
  // gets face11, while 2 to the power 13 starts again at face0. A value between two powers takes
  // the lower one, so 3 looks like 2.
  const Case cases[] = {
      {2, "face0"},
      {4, "face1"},
      {8, "face2"},
      {4096, "face11"},
      {std::ldexp(1.0f, 13), "face0"},
      {3, "face0"},
      {1, "face11"},  // no block values: still a face, never out of range
      {0, "face11"},
      {-8, "face11"},
      {std::numeric_limits<float>::quiet_NaN(), "face11"},
      {std::numeric_limits<float>::infinity(), "face11"},
  };
  for (const Case& c : cases) {
    block->ChangeNumber(c.value);
    EXPECT_EQ(face->sprite, c.sprite) << c.value;
  }
}

TEST_F(BoardFixture, EveryBlockWithTheGameHighestWearsTheCrown) {
  Open({{16}, {8}, {16}});
  auto crowned = [this](int road) { return At(road, 0)->crown->ActiveSelf(); };
  EXPECT_TRUE(crowned(0));
  EXPECT_FALSE(crowned(1));
  EXPECT_TRUE(crowned(2));
  // The 32 becomes the game's new highest, so both blocks of 16 must lose the crown although
  // neither was touched.
  Send(3, 32);
  tw.Advance(1);
  EXPECT_FALSE(crowned(0));
  EXPECT_FALSE(crowned(2));
  EXPECT_TRUE(crowned(3));
}

TEST_F(BoardFixture, RemovingTheOnlyCrownedBlockMovesTheCrown) {
  Open({{64, 16}, {8}});
  board->DestroyOneBlock(At(0, 0)->gameObject());
  // The highest number drops from 64 to 16 at once, before any time passes; the gap in the road
  // closes only during the second that follows.
  EXPECT_EQ(user->curGameHighestNumber, 16);
  tw.Advance(1);
  EXPECT_EQ(Board(), (Layout{{16}, {8}, {}, {}, {}}));
  EXPECT_TRUE(At(0, 0)->crown->ActiveSelf());
}

// A block's picture ends where its latest move sends it.
TEST_F(BoardFixture, ANewMoveReplacesOneStillRunning) {
  Open({{8}});
  At(0, 0)->Move2Pos(100, 0.2f);
  tw.Advance(0.1);
  // Sent while the first move is half done. If both kept running, the old one would go on pulling
  // the block towards 100.
  At(0, 0)->Move2Pos(-100, 0.2f);
  tw.Advance(0.25);
  EXPECT_EQ(At(0, 0)->gameObject()->localPosition.y, -100);
}

TEST_F(BoardFixture, BoardBlocksTakeTapsOnlyWhileAnItemIsInUse) {
  Open({{8}});
  auto* face = At(0, 0)->gameObject()->GetComponent<engine::Image>();
  EXPECT_FALSE(face->raycastTarget);
  // Using an item makes the blocks themselves the target of a tap, and ending its use gives the
  // taps back to the road behind them.
  board->UseItem(1);
  EXPECT_TRUE(face->raycastTarget);
  board->UseItemOver(1, false);
  EXPECT_FALSE(face->raycastTarget);
}

TEST_F(BoardFixture, PreviewBlocksShowTheValuesAndIgnoreTheBoard) {
  Open({{8}});
  BlockItem* preview = BlockItem::Of(tw->Find("HintBlock0"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->numberCnt, user->curBlockNumber);
  EXPECT_EQ(BlockItem::Of(tw->Find("HintBlock1"))->numberCnt, user->nextBlockNumber);
  board->UseItem(1);
  EXPECT_FALSE(preview->gameObject()->GetComponent<engine::Image>()->raycastTarget);
  board->PlayNewGame();
  tw.Advance(0.5);
  // A new game keeps the preview's block and only changes its value, so the pointer taken earlier
  // is still good.
  EXPECT_EQ(BlockItem::Of(tw->Find("HintBlock0")), preview);
  EXPECT_EQ(preview->numberCnt, 2);
}

TEST_F(BoardFixture, BlocksBelowARisenAreaLeaveHalfASecondLaterAndGapsClose) {
  Open({{2, 4, 2048}, {8, 2}});
  Send(0, 2048);    // merges into 4096: the dealt values now start at 4
  tw.Advance(0.9);  // the pass after the value step counts the 4096
  // The smallest dealt value is 2 to this power, here 4, which is why the blocks of 2 have to go.
  EXPECT_EQ(user->baseNumberPowCnt, 2);
  EXPECT_EQ(Board(), (Layout{{2, 4, 4096}, {8, 2}, {}, {}, {}}));
  tw.Advance(0.5);
  // Both blocks of 2 are gone, but their entries remain as empty cells, shown as 0. The blocks
  // behind them move up only in a later step, so the board still counts as settling.
  EXPECT_EQ(Board(), (Layout{{0, 4, 4096}, {8, 0}, {}, {}, {}}));
  EXPECT_TRUE(board->Settling()) << "the gaps are still to close";
  tw.Advance(2);
  EXPECT_EQ(Board(), (Layout{{4, 4096}, {8}, {}, {}, {}}));
  EXPECT_FALSE(board->Settling());
}

}  // namespace
