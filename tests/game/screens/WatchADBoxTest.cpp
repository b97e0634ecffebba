/*
 * Checks the dialog that pays diamonds for a watched advert, the button that opens it and the
 * dialog that reports diamonds received. In the first test an advert stays pending after the tap
 * until Reply settles it as failed or watched. The amount on offer lives in user->addDiamondCnt,
 * which the dialog reads when shown and the button's caption follows.
 */
#include <string>

#include "RewardsFixture.h"
#include "game/screens/GetDiamondBox.h"

namespace {

using rewards_testing::RewardsFixture;

using WatchADBoxTest = RewardsFixture;

TEST_F(WatchADBoxTest, PaysTheAmountItShowedThoughTheAdvertDrawsANewOne) {
  Boot();
  user->addDiamondCnt = 47;
  engine::GameObject* box = Show("watchAdBox");
  EXPECT_EQ(TextOf(box, "hintText")->text, "+47");
  ASSERT_TRUE(Tap(box, "WatchAdBtn"));
  Reply(false);
  Frame();
  // A failed advert pays nothing, so the balance is still the 350 it started with.
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_TRUE(box->ActiveSelf()) << "a failed advert leaves the dialog open";

  ASSERT_TRUE(Tap(box, "WatchAdBtn"));
  user->addDiamondCnt = 55;  // a change after the showing does not count either
  Reply(true);
  EXPECT_EQ(user->diamondCnt, 350 + 47);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(user->dailyQuestCntList.at(0), 1);
}

TEST_F(WatchADBoxTest, ExitButtonHidesWithoutAnAdvert) {
  Boot();
  engine::GameObject* box = Show("watchAdBox");
  ASSERT_TRUE(Tap(box, "OnExitBtn"));
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(AdvertRequests(), 0);
}

TEST_F(WatchADBoxTest, AdvertButtonFollowsEveryNewAmountAndOpensTheDialog) {
  Boot(true);
  engine::GameObject* item = canvas->FindChild("ADItem");
  const auto caption = [item] {
    return item->FindChild("Caption")->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(caption(), "+" + std::to_string(user->addDiamondCnt));
  int opened = 0;
  user->OnShowWatchADBoxEvent.Subscribe(nullptr, [&] { ++opened; });
  ASSERT_TRUE(Tap(canvas, "OnADBtn"));
  EXPECT_EQ(opened, 1);
  for (int i = 0; i < 5; ++i) {
    // No Reply is needed after Boot(true): each call is complete on return, so the caption can be
    // compared at once.
    sdk->ShowRewardAD(nullptr, nullptr);
    EXPECT_EQ(caption(), "+" + std::to_string(user->addDiamondCnt));
  }
  EXPECT_EQ(user->dailyQuestCntList.at(0), 5) << "each watched advert counts for quest 0";
  item->SetActive(false);
  user->addDiamondCnt = 12;
  user->OnRefreshAddDiamondEvent.Raise();
  item->SetActive(true);
  EXPECT_EQ(caption(), "+12") << "a showing reads the amount again";
}

TEST_F(WatchADBoxTest, DiamondsReceivedShowsTheAmountUntilConfirmed) {
  Boot();
  engine::GameObject* root = Dialog("getDiamondBox");
  // The amount is handed over before the dialog is activated, and showing it must not replace the
  // 44.
  root->GetComponent<GetDiamondBox>()->InitInfo(44);
  root->SetActive(true);
  EXPECT_EQ(TextOf(root, "hintText")->text, "+44");
  ASSERT_TRUE(Tap(root, "OnSureBtn"));
  EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
