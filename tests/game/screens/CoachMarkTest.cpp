#include <string>

#include "GameScreenFixture.h"
#include "game/profile/CoachTips.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Names;

// The first game's tips over the real game screen, on a store without "tipsSeen".
struct CoachMarkTest : GameScreenFixture {
  engine::GameObject* Tip() const { return tw.world->Find("coachMark")->FindChild("tip"); }
  std::string Text() const {
    return Tip()->FindChild("tipText")->GetComponent<engine::Text>()->text;
  }
  engine::GameObject* ChooserLine() const { return screen->startFromBox->FindChild("tipLine"); }
  int32_t Seen() const { return tw.prefs.GetInt(CoachTips::kKey, -1); }
};

TEST_F(CoachMarkTest, AFreshStoreTeachesTheSendThenTheMergeAndTheChooserOnce) {
  tw.text.files[config_tests::WordPath(LocalLanguage::English)] = config_tests::WordFile(
      {{113, "Tap a road"}, {114, "Equal blocks merge"}, {115, "Start higher"}});
  OpenScreen();
  tw.Advance(0.2);
  EXPECT_EQ(Dialogs(), Names{"startFromBox"});
  EXPECT_TRUE(ChooserLine()->ActiveSelf());
  Tap("startFromBox/Panel/OnPlayBtn");  // a tap on a dialog leaves the game's tip
  ASSERT_TRUE(Tip()->ActiveInHierarchy());
  EXPECT_EQ(Text(), "Tap a road");
  user->curBlockNumber = 4;
  user->nextBlockNumber = 4;
  TapRoad(2);  // the tip takes no tap: the send goes through
  EXPECT_FALSE(Tip()->ActiveSelf());
  tw.Advance(1);
  EXPECT_EQ(Board()[2].size(), 1u);
  TapRoad(2);
  tw.Advance(1);  // the two 4s merge
  ASSERT_TRUE(Tip()->ActiveSelf());
  EXPECT_EQ(Text(), "Equal blocks merge");
  engine::ui::Tap(*tw, {340, 450});  // anywhere on the screen ends it: here, beside the score
  EXPECT_FALSE(Tip()->ActiveSelf());
  EXPECT_EQ(Seen(), CoachTips::kAll);
  board->PlayNewGame();
  tw.Advance(0.5);
  EXPECT_EQ(Dialogs(), Names{"startFromBox"});
  EXPECT_FALSE(ChooserLine()->ActiveSelf()) << "the chooser's line shows once";
}

TEST_F(CoachMarkTest, ATapElsewhereSkipsTheSendTip) {
  tw.prefs.SetInt(CoachTips::kKey, 0);  // shown again from the records
  OpenScreen({{8}}, 8);
  tw.Advance(0.2);
  ASSERT_TRUE(Tip()->ActiveSelf());
  Tap("ItemBar/OnItemBtn1");
  EXPECT_FALSE(Tip()->ActiveSelf());
  EXPECT_EQ(Seen(), CoachTips::kSend);
}

// A store that has played before there were tips, or one whose tips were all seen, shows none;
// a damaged value reads as no key.
TEST_F(CoachMarkTest, OnlyAFreshStoreShowsTips) {
  struct Case {
    const char* name;
    int32_t stored;  // -1: no key
    bool played;
    bool shown;
  };
  for (const Case& c :
       {Case{"damaged, fresh", 99, false, true}, Case{"all seen", 7, false, false},
        Case{"played before", -1, true, false}, Case{"shown again", 0, true, true}}) {
    tw.Reset();
    tw.prefs.Delete(CoachTips::kKey);
    if (c.stored >= 0) tw.prefs.SetInt(CoachTips::kKey, c.stored);
    if (c.played) tw.prefs.SetFloat("highestScore", 500);
    OpenScreen();
    tw.Advance(0.2);
    EXPECT_EQ(Tip()->ActiveSelf(), c.shown) << c.name;
  }
}

}  // namespace
