/*
 * Checks what a send does to the board: where the new block starts and rests, when a tap is
 * refused, and what an accepted send changes in the player's numbers, the saved values, the sounds
 * and the send count. The tests open a board from a layout, send through TapRoad, Send or
 * SendOneBlock, and read blocks back by road and row. A block in flight holds up further sends, so
 * time has to be advanced before the board is at rest again.
 */
#include "BoardFixture.h"

namespace {

using board_testing::BoardFixture;
using board_testing::Layout;

TEST_F(BoardFixture, ASentBlockFliesFromTheBottomIntoTheFirstFreeRow) {
  struct Case {
    Layout saved;
    int road;
    int row;
    float x;
    float restY;
  };
  // Roads are 185 apart with road 2 at x 0, so road 4 is at 2 * 185 = 370. Rows go down from 556
  // in steps of 185, so row 6 rests at 556 - 6 * 185 = -554.
  const Case cases[] = {
      {{}, 2, 0, 0, 556},
      {{{0}, {0}, {0}, {0}, {2, 4, 8, 16, 32, 64}}, 4, 6, 370, -554},
      {{{0}, {8, 4}}, 1, 2, -185, 186},
  };
  for (const Case& c : cases) {
    tw.Reset();
    Open(c.saved);
    Send(c.road, 2);
    BlockItem* sent = At(c.road, c.row);
    ASSERT_NE(sent, nullptr) << c.road;
    EXPECT_EQ(sent->gameObject()->localPosition.x, c.x);
    EXPECT_EQ(sent->gameObject()->localPosition.y, -505);
    EXPECT_TRUE(board->IsMoving(*sent));
    EXPECT_FALSE(board->CanSendBlock());
    tw.Advance(0.45);
    EXPECT_EQ(sent->gameObject()->localPosition.y, c.restY);
    EXPECT_FALSE(board->IsMoving(*sent));
  }
}

TEST_F(BoardFixture, AnAcceptedSendRollsTheValuesAndSavesThem) {
  Open();
  // Two different values show the shift: 8 goes into the block and 32 moves up to current. The new
  // next value is rolled, so it can only be compared with its saved copy.
  user->curBlockNumber = 8;
  user->nextBlockNumber = 32;
  int hints = 0;
  board->OnRefreshHintBlockInfoEvent.Subscribe(nullptr, [&] { ++hints; });
  TapRoad(0);
  EXPECT_EQ(At(0, 0)->numberCnt, 8);
  EXPECT_EQ(user->curBlockNumber, 32);
  EXPECT_EQ(tw.prefs.GetFloat("curBlockNumber"), 32);
  EXPECT_EQ(tw.prefs.GetFloat("nextBlockNumber"), user->nextBlockNumber);
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(SoundCount("sfx/1"), 1);
  EXPECT_EQ(board->sendBlockCnt, 1);
}

TEST_F(BoardFixture, AFullRoadWithAnEqualLowestBlockDoublesItInPlace) {
  Open({{2, 4, 8, 16, 32, 64, 128}});
  // One short of 25, so this send must count, and bring the counter back to 0, although it adds no
  // block.
  board->sendBlockCnt = 24;
  const int children = board->chessBorad->ChildCount();
  const float next = user->nextBlockNumber;
  Send(0, 128);
  EXPECT_EQ(board->chessBorad->ChildCount(), children);  // no new block
  EXPECT_EQ(At(0, 6)->numberCnt, 256);
  EXPECT_EQ(Rules(0, 6).mergePriority, 10);
  EXPECT_EQ(user->curBlockNumber, next);
  EXPECT_EQ(SoundCount("sfx/1"), 1);
  EXPECT_EQ(board->sendBlockCnt, 0);  // the 25th counted send
  EXPECT_EQ(tw.logLines.Count("==========ShowInterstitialAD========="), 1);
  EXPECT_EQ(user->blockInfoList[0].back(), 256);
}

TEST_F(BoardFixture, NoSendWhileABlockMovesOrAnItemIsInUse) {
  Open({{2}});
  struct Case {
    const char* what;
    void (*set)(GameManager&, bool on);
  };
  const Case cases[] = {
      {"item in use", [](GameManager& b, bool on) { b.curUsingItemId = on ? 1 : 0; }},
      {"a block moving", [](GameManager& b, bool on) { b.HoldBlock(*b.BlockAt(0, 0), on); }},
  };
  for (const Case& c : cases) {
    c.set(*board, true);
    // Taken after the condition is set, so that only the tap can make a difference. Road 1 is
    // empty, so nothing but the condition stands in the way.
    const auto stored = tw.prefs.All();
    const size_t sounds = tw.audio.played.size();
    const float cur = user->curBlockNumber;
    TapRoad(1);
    EXPECT_EQ(Board(), (Layout{{2}, {}, {}, {}, {}})) << c.what;
    EXPECT_EQ(tw.prefs.All(), stored) << c.what;
    EXPECT_EQ(tw.audio.played.size(), sounds) << c.what;
    EXPECT_EQ(user->curBlockNumber, cur) << c.what;
    c.set(*board, false);
  }
}

TEST_F(BoardFixture, AFullRoadWithADifferentLowestBlockIsLeftAlone) {
  Open({{2, 4, 8, 16, 32, 64, 128}});
  // 4 differs from the lowest block, 128, and the seven blocks leave no free row, so the tap can
  // neither double nor place.
  user->curBlockNumber = 4;
  const auto stored = tw.prefs.All();
  const size_t sounds = tw.audio.played.size();
  TapRoad(0);
  tw.Advance(1);
  EXPECT_EQ(tw.prefs.All(), stored);
  EXPECT_EQ(tw.audio.played.size(), sounds);
  EXPECT_EQ(user->curBlockNumber, 4);
  EXPECT_EQ(board->sendBlockCnt, 0);
}

TEST_F(BoardFixture, PlacingWithoutAMoveRestsAtOnceWithoutPassRollOrCount) {
  Open();
  const float cur = user->curBlockNumber;
  const int flushes = tw.prefs.FlushCount();
  board->SendOneBlock(3, false, 64);
  BlockItem* placed = At(3, 0);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject()->localPosition.y, 556);
  EXPECT_EQ(placed->gameObject()->localPosition.x, 185);
  EXPECT_FALSE(board->IsMoving(*placed));
  EXPECT_EQ(Rules(3, 0).mergePriority, 0);
  EXPECT_EQ(user->curBlockNumber, cur);
  EXPECT_EQ(board->sendBlockCnt, 0);
  EXPECT_EQ(tw.prefs.FlushCount(), flushes);
}

TEST_F(BoardFixture, LaterSendsAgeTheMergePriorities) {
  Open();
  TapRoad(0);
  tw.Advance(0.5);
  std::vector<int32_t> ages;
  for (int i = 0; i < 3; ++i) {
    // Read before each placement and once more after the loop, so three placements give four
    // readings: 10 for the fresh send, then 2, 1 and 0.
    ages.push_back(Rules(0, 0).mergePriority);
    board->SendOneBlock(4, false, 2);
  }
  ages.push_back(Rules(0, 0).mergePriority);
  EXPECT_EQ(ages, (std::vector<int32_t>{10, 2, 1, 0}));
}

}  // namespace
