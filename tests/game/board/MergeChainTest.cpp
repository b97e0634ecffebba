#include "BoardFixture.h"

namespace {

using board_testing::BoardFixture;
using board_testing::Layout;

struct ChainFixture : BoardFixture {
  std::vector<int32_t> combos;
  void Open(const Layout& saved) {
    BoardFixture::Open(saved);
    board->OnComboEvent.Subscribe(nullptr, [this](int32_t cnt) { combos.push_back(cnt); });
  }
  // Makes a restored block a candidate of the next pass, as if it had just moved.
  void Stir(int road, int row) { At(road, row)->mergePriority = 3; }
  // The board as saved, before it settles: it is restored with values that never merge (odd,
  // distinct), which then take the given values, all at priority 0.
  void OpenUnsettled(const Layout& saved) {
    Layout odd = saved;
    float next = 3;
    for (auto& road : odd) {
      for (float& v : road) v = v != 0 ? (next += 2) : 0;
    }
    Open(odd);
    for (size_t road = 0; road < saved.size(); ++road) {
      for (size_t row = 0; row < saved[road].size(); ++row) {
        At(static_cast<int>(road), static_cast<int>(row))->ChangeNumber(saved[road][row]);
      }
    }
    board->CountAllBlockNumber();
  }
};

TEST_F(ChainFixture, TheWorkedChainStepByStep) {
  Open({{0}, {0}, {8, 4}});
  Send(2, 4);
  engine::GameObject* sent = At(2, 2)->gameObject();
  tw.Advance(0.5);  // landed; absorbed the 4 above it
  EXPECT_EQ(Board()[2], (std::vector<float>{8, 0, 4}));
  EXPECT_EQ(board->comboCnt, 1);
  EXPECT_EQ(SoundCount("sfx/2"), 1);
  tw.Advance(0.2);  // became 8, moving up into row 1
  EXPECT_EQ(Board()[2], (std::vector<float>{8, 8}));
  EXPECT_TRUE(At(2, 1)->gameObject() == sent && At(2, 1)->isMoving);
  tw.Advance(0.2);  // no gap: the next pass absorbed the 8 of row 0
  EXPECT_EQ(Board()[2], (std::vector<float>{0, 8}));
  EXPECT_EQ(board->comboCnt, 2);
  tw.Advance(0.2);  // became 16, moving up into row 0
  EXPECT_EQ(Board()[2], (std::vector<float>{16}));
  EXPECT_TRUE(combos.empty());
  tw.Advance(0.2);  // the last pass merged nothing
  EXPECT_EQ(combos, (std::vector<int32_t>{2}));
  EXPECT_EQ(At(2, 0)->gameObject()->localPosition.y, 556);
  EXPECT_TRUE(board->CanSendBlock());
  EXPECT_EQ(user->curScore, 16);
}

TEST_F(ChainFixture, TheChainEndsAlikeAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 144.0, 1.0}) {  // 1 fps: every frame spans several due steps
    tw.Reset();
    combos.clear();
    Open({{0}, {0}, {8, 4}});
    Send(2, 4);
    tw.Advance(6, fps);
    EXPECT_EQ(Board(), (Layout{{}, {}, {16}, {}, {}})) << fps;
    EXPECT_EQ(board->comboCnt, 2) << fps;
    EXPECT_EQ(combos, (std::vector<int32_t>{2})) << fps;
    EXPECT_EQ(At(2, 0)->gameObject()->localPosition.y, 556) << fps;
    EXPECT_EQ(tw.prefs.GetFloat("curScore"), 16) << fps;
  }
}

TEST_F(ChainFixture, ABlockBetweenTwoEqualsTakesFourTimesItsValueInOnePass) {
  Open({{0}, {4}, {0}, {4}});
  Send(2, 4);
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{}, {}, {16}, {}, {}}));
  EXPECT_EQ(board->comboCnt, 1);
  EXPECT_TRUE(combos.empty());  // one merging pass is no combo
}

TEST_F(ChainFixture, ANeighbourTakenEarlierInThePassIsNotTakenAgain) {
  OpenUnsettled({{8}, {8}, {8}});
  Stir(0, 0);
  Stir(2, 0);
  board->CheckAllBlock();
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{16}, {}, {8}, {}, {}}));
}

TEST_F(ChainFixture, CandidatesWithMoreAbsorbableNeighboursActFirst) {
  Open({{4}, {4}, {4}});
  Stir(1, 0);  // ages to 2 with the send below
  Send(0, 4);  // lands under the left 4, its only equal neighbour
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{4}, {16}, {}, {}, {}}));
}

// The middle 4 could take both its neighbours, but at priority 0 it starts nothing: the sent 4
// takes the one above it.
TEST_F(ChainFixture, ARestoredBlockNeverStartsAMergeButCanBeAbsorbed) {
  OpenUnsettled({{4}, {4}, {4}});
  Send(0, 4);
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{8}, {4}, {4}, {}, {}}));
}

// A board saved in the middle of a chain comes back and settles as the chain would, with the
// score recounted and no combo banner.
TEST_F(ChainFixture, ARestoredBoardSettlesWithoutACombo) {
  Open({{8, 8}, {}, {8, 4, 4}});
  EXPECT_TRUE(board->Settling());
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{16}, {}, {16}, {}, {}}));
  EXPECT_EQ(user->curScore, 32);
  EXPECT_EQ(board->comboCnt, 2);
  EXPECT_TRUE(combos.empty());
  EXPECT_FALSE(board->Settling());
  Send(1, 16);
  tw.Advance(3);
  EXPECT_EQ(Board(), (Layout{{}, {64}, {}, {}, {}}));
  EXPECT_TRUE(combos.empty()) << "one merging pass";
}

TEST_F(ChainFixture, TwoGapsInARoadCloseInTwoSteps) {
  OpenUnsettled({{4, 4, 4, 2}});
  engine::GameObject* two = At(0, 3)->gameObject();
  Stir(0, 1);  // absorbs the 4 below and the 4 above
  board->CheckAllBlock();
  std::vector<float> rowsOfTwo;
  for (int step = 0; step < 4; ++step) {
    tw.Advance(0.1);
    rowsOfTwo.push_back(BlockItem::Of(two)->blockInfo.y);
    tw.Advance(0.1);
  }
  EXPECT_EQ(rowsOfTwo, (std::vector<float>{3, 2, 1, 1}));
  EXPECT_EQ(Board()[0], (std::vector<float>{16, 2}));
}

TEST_F(ChainFixture, ATrailingEmptyEntryIsDroppedWithoutAStep) {
  OpenUnsettled({{2, 4, 4}});
  Stir(0, 1);
  int counts = 0;
  user->OnChangeCurScoreEvent.Subscribe(nullptr, [&] { ++counts; });
  board->CheckAllBlock();
  tw.Advance(0.25);
  EXPECT_EQ(Board()[0], (std::vector<float>{2, 8}));
  EXPECT_EQ(counts, 3);  // the pass, the value step and, in the same frame, the last pass
  tw.Advance(1);
  EXPECT_EQ(counts, 3);
}

TEST_F(ChainFixture, TheScoreIsTheSumOfTheBlocksAtEachCount) {
  Open({{0}, {0}, {8, 4}});
  std::vector<float> scores;
  user->OnChangeCurScoreEvent.Subscribe(nullptr, [&] { scores.push_back(user->curScore); });
  Send(2, 4);
  tw.Advance(3);
  // Absorbed blocks are gone at once, while each value step counts before the value changes.
  EXPECT_EQ(scores, (std::vector<float>{12, 12, 8, 8, 16}));
  EXPECT_EQ(user->highestScore, 16);
}

TEST_F(ChainFixture, AValueStepOfADestroyedBlockIsDropped) {
  Open({{0}, {0}, {8, 4}});
  Send(2, 4);
  tw.Advance(0.45);
  BlockItem* absorber = At(2, 2);
  absorber->gameObject()->DestroyImmediate();
  tw.Advance(2);
  EXPECT_EQ(Board(), (Layout{{}, {}, {8}, {}, {}}));
}

TEST_F(ChainFixture, ABlockSentWhileAGapIsOpenEndsInTheRowTheGridGivesIt) {
  Open({{8, 4}});
  board->DestroyOneBlock(At(0, 0)->gameObject());  // the gap closes 0.2 s later
  tw.Advance(0.05);
  Send(0, 2);  // nothing moves yet, so the send goes below the gap
  BlockItem* sent = At(0, 2);
  tw.Advance(2);
  EXPECT_EQ(Board()[0], (std::vector<float>{4, 2}));
  EXPECT_EQ(sent->blockInfo.y, 1);
  EXPECT_EQ(sent->gameObject()->localPosition.y, 371);
}

}  // namespace
