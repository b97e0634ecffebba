/*
 * Checks the daily quest dialog against the counters in the user's dailyQuestCntList. A counter is
 * the progress made, and -1 marks a quest whose reward has been claimed. Rows take their state
 * when the dialog is shown and after their own claim, so a test that changes counters has to hide
 * and show the dialog to see them. The first opening on a new local day sets the counters back to
 * zero.
 */
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "game/profile/UtilsLists.h"
#include "game/screens/TaskItem.h"

namespace {

using rewards_testing::RewardsFixture;

struct Row {
  std::string progress;
  float fill;
  bool claimable;
  bool operator==(const Row&) const = default;
};
// Lets a failed comparison print both rows in readable form.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.progress << " fill " << r.fill << (r.claimable ? " claimable" : "");
}

struct DailyQuestBoxTest : RewardsFixture {
  engine::GameObject* box = nullptr;

  // Opens the dialog on a day whose refresh has run, with these counters.
  void Open(const std::vector<int32_t>& counters) {
    tw.device.unixTime = Local(3, 10, 9, 0, 0);
    if (!user) Boot();
    // The counters replace whatever start-up has loaded, and must be in place before Show because
    // the rows are filled from them at that moment.
    user->dailyQuestCntList = counters;
    box = Show("dailyQuestBox");
  }
  engine::GameObject* TaskRow(int id) const {
    return box->FindChild("TaskItem" + std::to_string(id));
  }
  Row RowOf(int id) const {
    engine::GameObject* row = TaskRow(id);
    return {TextOf(row, "progressText")->text,
            row->FindChild("slider")->GetComponent<engine::Image>()->fillAmount,
            Shown(row, "OnClaimBtn")};
  }
};

TEST_F(DailyQuestBoxTest, RowsShowProgressCappedAtTheTarget) {
  struct Case {
    std::vector<int32_t> counters;
    Row rows[3];
  };
  // Progress is cut off at the target, so 200 of 160 reads "160/160" with a full bar. A counter of
  // -1 looks just as full but offers no claim button, which is what tells a claimed quest from a
  // finished one.
  const Case cases[] = {
      {{0, 0, 0}, {{"0/2", 0, false}, {"0/5", 0, false}, {"0/160", 0, false}}},
      {{1, 5, 37}, {{"1/2", 0.5f, false}, {"5/5", 1, true}, {"37/160", 37 / 160.0f, false}}},
      {{3, -1, 200}, {{"2/2", 1, true}, {"5/5", 1, false}, {"160/160", 1, true}}},
      {{-1, 4, 160}, {{"2/2", 1, false}, {"4/5", 0.8f, false}, {"160/160", 1, true}}},
  };
  for (const Case& c : cases) {
    // A dialog that is still open would keep its old rows, so it is hidden before the next
    // counters are shown.
    if (box) box->SetActive(false);
    Open(c.counters);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(RowOf(id), c.rows[id]) << "quest " << id;
  }
}

TEST_F(DailyQuestBoxTest, ClaimPaysOnceAndFurtherProgressChangesNothing) {
  Open({0, 0, 200});
  ASSERT_TRUE(Tap(TaskRow(2), "OnClaimBtn"));
  EXPECT_EQ(user->diamondCnt, 450);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 0, -1}));
  // The claim is written to the preferences as well as to the user, so a restart cannot offer the
  // reward again.
  EXPECT_EQ(Utils::GetIntList(tw.prefs, "dailyQuestCntList", {}), (std::vector<int32_t>{0, 0, -1}));
  EXPECT_EQ(RowOf(2), (Row{"160/160", 1, false}));
  // Progress after the claim must leave -1 alone: adding one would give 0 and open the quest a
  // second time that day.
  user->ChangeDailyQuestInfo(2);
  EXPECT_EQ(user->dailyQuestCntList.at(2), -1);
  EXPECT_FALSE(Tap(TaskRow(2), "OnClaimBtn")) << "the button is gone";
  EXPECT_EQ(user->diamondCnt, 450);
}

// The rows do not follow progress while the dialog is open; the next opening shows it.
TEST_F(DailyQuestBoxTest, RowsRedrawWhenShown) {
  Open({1, 0, 0});
  user->ChangeDailyQuestInfo(0);
  Frame();
  EXPECT_EQ(RowOf(0), (Row{"1/2", 0.5f, false}));
  box->SetActive(false);
  box->SetActive(true);
  EXPECT_EQ(RowOf(0), (Row{"2/2", 1, true}));
}

TEST_F(DailyQuestBoxTest, FirstOpeningOnANewDayRestartsTheQuests) {
  Open({-1, 3, -1});
  box->SetActive(false);
  // Five seconds past local midnight is enough, although only about fifteen hours have gone by
  // since the opening before.
  tw.device.unixTime = Local(3, 11, 0, 0, 5);
  box->SetActive(true);
  for (int id = 0; id < 3; ++id) EXPECT_FALSE(RowOf(id).claimable);
  EXPECT_EQ(RowOf(0).progress, "0/2");
  EXPECT_EQ(RowOf(1).progress, "0/5");
  EXPECT_EQ(RowOf(2).progress, "0/160");
  user->ChangeDailyQuestInfo(2);
  Restart();
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 0, 1}))
      << "the same day's start-up keeps the restarted counters";
}

TEST_F(DailyQuestBoxTest, StoredListShorterThanTheQuestsOffersNothingForTheMissingOnes) {
  Open({1, -1});
  EXPECT_EQ(RowOf(1), (Row{"5/5", 1, false}));
  EXPECT_EQ(RowOf(2), (Row{"0/160", 0, false}));
  // The row hides its button, so the handler is called directly. It has to check the length of the
  // list itself: it pays nothing and does not lengthen the list.
  TaskRow(2)->GetComponent<TaskItem>()->OnClaimBtn();
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{1, -1}));
}

}  // namespace
