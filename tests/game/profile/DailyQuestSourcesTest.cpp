#include <vector>

#include "engine/ui/HitTest.h"
#include "game/board/BoardFixture.h"

namespace {

// On the real game screen: quest 1 counts paid item uses, quest 2 resolved merges; a claimed
// quest ignores both. (Quest 0, the rewarded adverts, is counted by the bridge.)
struct DailyQuestSourcesTest : board_testing::BoardFixture {
  void Hammer(int road, int row) {
    board->UseItem(1);
    engine::ui::Tap(*tw, engine::ui::CentreOf(At(road, row)->gameObject(), *tw));
    tw.Advance(2);
  }
};

TEST_F(DailyQuestSourcesTest, PaidItemUsesAndMergesCountTheirQuests) {
  Open({{8}, {64}});
  ASSERT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 0, 0}));
  Send(0, 8);
  tw.Advance(2);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 0, 1})) << "one merge";
  Hammer(1, 0);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 1, 1})) << "one paid hammer";
  board->UseItem(2);
  board->UseItemOver(2, false);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 1, 1})) << "a cancelled use";

  user->dailyQuestCntList = {0, -1, -1};
  Send(0, 16);
  tw.Advance(2);
  Hammer(0, 0);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, -1, -1}));
}

}  // namespace
