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
  EXPECT_TRUE(At(2, 1)->gameObject() == sent && Rules(2, 1).isMoving);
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
