#include "GameScreenFixture.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Names;

struct SkillItemTest : GameScreenFixture {
  std::string Price(int item) {
    return TextOf("ItemBar/OnItemBtn" + std::to_string(item) + "/Face/Price/needDiamondText");
  }
  // Whether the item's picture pulses: its size moves from frame to frame.
  bool Pulses(int item) {
    engine::GameObject* img = Obj("ItemBar/OnItemBtn" + std::to_string(item) + "/Face/itemImg");
    const float before = img->localScale.x;
    tw.Advance(3 * board_testing::kFrame);
    return img->localScale.x != before;
  }
};

TEST_F(SkillItemTest, TheButtonTakesTheItemUpOnlyWhenThePriceCanBePaid) {
  // 149 is one short of the price and 150 meets it exactly, so an item may be taken up with
  // nothing to spare.
  for (int32_t diamonds : {149, 150}) {
    tw.Reset();
    tw.prefs.SetInt("diamondCnt", diamonds);
    OpenScreen({{8}}, 8);
    Tap("ItemBar/OnItemBtn1");
    const bool taken = diamonds >= 150;
    EXPECT_EQ(board->curUsingItemId, taken ? 1 : 0) << diamonds;
    EXPECT_EQ(Dialogs(), taken ? Names{} : Names{"watchAdBox"}) << diamonds;
    EXPECT_EQ(Pulses(1), taken) << diamonds;
    EXPECT_EQ(user->diamondCnt, diamonds) << diamonds;  // taking up is free; the effect is paid
  }
}

TEST_F(SkillItemTest, ASecondTapCancelsTheItemEvenWhenItCouldNoLongerBePaid) {
  OpenScreen({{8}}, 8);
  Tap("ItemBar/OnItemBtn2");
  user->diamondCnt = 0;
  Tap("ItemBar/OnItemBtn2");
  EXPECT_EQ(board->curUsingItemId, 0);
  EXPECT_FALSE(Pulses(2));
  EXPECT_EQ(Dialogs(), Names{});
}

TEST_F(SkillItemTest, TheChangeItemTakesOverFromTheHammerWhichPulsesUntilItsUseEnds) {
  OpenScreen({{8}}, 8);
  Tap("ItemBar/OnItemBtn1");
  Tap("ItemBar/OnItemBtn2");
  EXPECT_EQ(board->curUsingItemId, 2);
  EXPECT_TRUE(Pulses(2));
  EXPECT_TRUE(Pulses(1));
  board->UseItemOver(1, false);
  EXPECT_FALSE(Pulses(1));
}

TEST_F(SkillItemTest, PricesShowEachUseOfTheGameAndStartAgainWithANewGame) {
  OpenScreen({{8, 4, 2}, {16, 32}}, 62);
  tw.Advance(0.2);
  EXPECT_EQ(Price(1), "150");
  EXPECT_EQ(Price(2), "175");
  Tap("ItemBar/OnItemBtn1");
  TapCell(0, 0);
  tw.Advance(2);
  // One use of the hammer raises its own price by 20 and leaves that of item 2 alone.
  EXPECT_EQ(Price(1), "170");
  EXPECT_EQ(Price(2), "175");
  board->PlayNewGame();
  EXPECT_EQ(Price(1), "150");
}

}  // namespace

namespace {

// The undo's price comes from the item table: as shipped it shows 100 and waits for a send;
// without its record the button stays off, says so once in the log, and a tap takes nothing.
TEST_F(SkillItemTest, TheUndoIsPricedFromTheTableAndOffWithoutIt) {
  OpenScreen({{8}}, 8);
  EXPECT_EQ(Price(3), "100");
  user->curBlockNumber = 4;
  TapRoad(1);
  tw.Advance(1);
  Tap("ItemBar/OnItemBtn3");
  EXPECT_EQ(Board(), (screen_testing::Layout{{8}, {}, {}, {}, {}}));
  EXPECT_EQ(user->diamondCnt, 250);

  tw.text.files.erase("Cfg/道具配置表");
  tw.Reset();
  OpenScreen({{8}}, 8);
  EXPECT_EQ(Price(3), "-");
  EXPECT_EQ(tw.logLines.Count("The undo item has no price in the configuration; it is off"), 1);
  TapRoad(1);
  tw.Advance(1);
  Tap("ItemBar/OnItemBtn3");
  EXPECT_EQ(Board()[1].size(), 1u);
  EXPECT_EQ(user->diamondCnt, 250);
}

}  // namespace
