/*
 * Opens the game board on saved data, both sound and damaged, and checks what is shown, what is
 * stored again and whether play can go on. Open with a layout starts from that saved board, and
 * Open without one goes on from the preferences as they stand. Preferences outlive tw.Reset, so
 * Reset followed by Open acts as a restart of the game.
 */
#include <cmath>
#include <limits>

#include "BoardFixture.h"
#include "engine/ui/Widgets.h"

namespace {

using board_testing::BoardFixture;
using board_testing::Layout;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST_F(BoardFixture, TheSavedBoardComesBackAsSaved) {
  struct Case {
    const char* what;
    Layout saved;
    Layout shown;
  };
  // Dropped values leave no gap: in the last case only 8 and 4 remain of twelve, and they become
  // rows 0 and 1. 0.5 and 1e-45f (which rounds to the smallest subnormal float) are powers of two,
  // so a power-of-two check without a lower bound would let them through.
  const Case cases[] = {
      {"five roads", {{8, 4}, {0}, {2}, {0}, {16, 2, 4}}, {{8, 4}, {}, {2}, {}, {16, 2, 4}}},
      {"no saved board", {}, {{}, {}, {}, {}, {}}},
      {"fewer than five roads", {{8}, {0, 4}}, {{8}, {4}, {}, {}, {}}},
      {"more than five roads", {{8}, {0}, {0}, {0}, {0}, {2}}, {{8}, {}, {}, {}, {}}},
      {"a road longer than seven",
       {{2, 4, 2, 4, 2, 4, 2, 4, 2}},
       {{2, 4, 2, 4, 2, 4, 2}, {}, {}, {}, {}}},
      {"values that are no block",
       {{kNaN, 8, -4, 3, 0.5f, kInf, 1e-45f, 0, 1e10f, 4, 3e38f, -kInf}},
       {{8, 4}, {}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    tw.Reset();
    // Emptied by hand, or values stored by the case before would carry over into this one.
    tw.prefs = engine::MemoryPrefs();
    Open(c.saved);
    EXPECT_EQ(Board(), c.shown) << c.what;
    for (int road = 0; road < 5; ++road) {
      for (size_t row = 0; row < c.shown[road].size(); ++row) {
        // Rows step down from 556, so row 1 is at 371 and row 6, the last one restored, at -554.
        EXPECT_EQ(At(road, static_cast<int>(row))->gameObject()->localPosition.y,
                  556 - 185 * static_cast<float>(row))
            << c.what;
      }
    }
  }
}

TEST_F(BoardFixture, ARestoredBoardIsSavedAgainInTheStoredLayout) {
  Open({{8, 4}, {0}, {2}});
  EXPECT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), (Layout{{8, 4}, {0}, {2}, {0}, {0}}));
  // The score is rebuilt from the blocks: 8 + 4 + 2.
  EXPECT_EQ(user->curScore, 14);
  EXPECT_EQ(user->curGameHighestNumber, 8);
}

TEST_F(BoardFixture, AnAllEmptySavedBoardPlacesNothingAndRunsNoPass) {
  Open(Layout(5, {0}));
  EXPECT_EQ(Board(), (Layout(5)));
  EXPECT_FALSE(tw.prefs.HasKey("curGameHammerCnt"));  // every count stores it
}

TEST_F(BoardFixture, AGameSurvivesARestart) {
  Open({{0}, {16}});
  Send(0, 2);
  Send(0, 4);  // refused: the first block still flies
  tw.Advance(1);
  Send(0, 4);
  tw.Advance(1);
  // Copied out before the Reset, so that the reopened game is compared with the old one and not
  // with itself.
  const Layout before = Board();
  const float cur = user->curBlockNumber;
  const float next = user->nextBlockNumber;
  tw.Reset();
  Open();
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(before, (Layout{{2, 4}, {16}, {}, {}, {}}));
  EXPECT_EQ(user->curBlockNumber, cur);
  EXPECT_EQ(user->nextBlockNumber, next);
}

TEST_F(BoardFixture, AProfileWithValuesNoGameWritesLoadsAndPlays) {
  tw.prefs.SetInt("diamondCnt", -50);
  tw.prefs.SetFloat("curBlockNumber", 3);
  tw.prefs.SetFloat("nextBlockNumber", kNaN);
  tw.prefs.SetFloat("curScore", kInf);
  tw.prefs.SetFloat("highestScore", kNaN);
  tw.prefs.SetFloat("curHighBlockNumber", 3e38f);
  tw.prefs.SetFloat("curGameHighestNumber", kNaN);
  tw.prefs.SetInt("baseNumber", 1000000);
  tw.prefs.SetInt("curGameHammerCnt", std::numeric_limits<int32_t>::max());
  tw.prefs.SetInt("signUpDayCnt", 3);
  Open({{3e38f, 4}, {-1}, {5, 8}});
  EXPECT_EQ(Board(), (Layout{{4}, {}, {8}, {}, {}}));
  TapRoad(1);  // the stored 3 is not dealt: a value of the tier is
  tw.Advance(1);
  TapRoad(3);  // nor the stored NaN
  tw.Advance(1);
  for (int road : {1, 3}) {
    int exponent = 0;
    // frexp gives exactly 0.5 only for a power of two, with an exponent one above its log2: 4096
    // gives 13, so the limit below allows dealt blocks up to 4096.
    EXPECT_EQ(std::frexp(At(road, 0)->numberCnt, &exponent), 0.5f) << At(road, 0)->numberCnt;
    EXPECT_LE(exponent, 13) << At(road, 0)->numberCnt;
  }
  for (int i = 0; i < 10; ++i) {
    TapRoad(i % 5);
    tw.Advance(1.5);
  }
  EXPECT_EQ(user->diamondCnt, 0) << "negative diamonds read as none";
  EXPECT_FALSE(user->ChangeDiamond(-1));
  // The stored hammer count is already the int32 maximum; the price has to stop at that limit, not
  // wrap round.
  EXPECT_EQ(user->NeedDiamondCnt(1), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(tw.prefs.GetInt("signUpDayCnt"), 3);
  const Layout played = Board();
  tw.Reset();
  Open();
  EXPECT_EQ(Board(), played);
}

}  // namespace
