/*
 * Checks the combo banner on a hand-built object tree: two image places for the digits and ten
 * sprite names, d0 to d9. ShowCombo picks the sprites, shows the banner and starts a timed
 * sequence that ends by hiding it. Since a further call must replace the running sequence, the
 * tests look at the banner on both sides of the 0.75 s mark.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/profile/Comfort.h"
#include "game/screens/Combo.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

struct ComboTest : ::testing::Test {
  testing_support::TestWorld tw;
  GameObject* banner = nullptr;
  Combo* combo = nullptr;
  engine::Image* digits[2] = {nullptr, nullptr};

  void SetUp() override {
    banner = tw->CreateObject("combo");
    combo = banner->AddComponent<Combo>();
    for (int i = 0; i < 2; ++i) {
      GameObject* place = tw->CreateObject("digit" + std::to_string(i), banner);
      digits[i] = place->AddComponent<engine::Image>();
      // The order of this list is the order of the digits: entry 0 takes the first digit and entry
      // 1 the second.
      combo->numberObjList.push_back(place);
    }
    for (int d = 0; d < 10; ++d) combo->numberSprList.push_back("d" + std::to_string(d));
    banner->SetActive(false);
  }
};

TEST_F(ComboTest, DigitsFollowTheCountCappedAtNinetyNine) {
  struct Case {
    int cnt;
    std::string first;
    bool second;
    std::string secondSprite;
  };
  // One digit uses the first place alone and hides the second; 123 is capped to 99 and so shows
  // two nines.
  for (const Case& c :
       {Case{7, "d7", false, ""}, Case{10, "d1", true, "d0"}, Case{123, "d9", true, "d9"}}) {
    combo->ShowCombo(c.cnt);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(digits[0]->sprite, c.first) << c.cnt;
    EXPECT_EQ(combo->numberObjList[1]->ActiveSelf(), c.second) << c.cnt;
    if (c.second) {
      EXPECT_EQ(digits[1]->sprite, c.secondSprite) << c.cnt;
    }
  }
}

// The scale rises from 0 to 1.45 in 0.5 s and settles at 1 by 0.65 s; the banner then waits until
// 0.75 s, so it is still there at 0.65 and gone at 0.76.
TEST_F(ComboTest, GrowsSettlesAndHidesAfterThreeQuartersOfASecond) {
  combo->ShowCombo(2);
  EXPECT_FLOAT_EQ(banner->localScale.x, 0);
  tw.Advance(0.5);
  EXPECT_FLOAT_EQ(banner->localScale.x, 1.45f);
  tw.Advance(0.15);
  EXPECT_FLOAT_EQ(banner->localScale.x, 1.0f);
  EXPECT_TRUE(banner->ActiveSelf());
  tw.Advance(0.11);
  EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(ComboTest, WithReducedMotionTheBannerStandsStillForAsLong) {
  Comfort::Set(*tw, Comfort::kReduceMotionKey, ComfortSettings::ReducedMotion);
  combo->ShowCombo(2);
  EXPECT_FLOAT_EQ(banner->localScale.x, 1.0f);
  tw.Advance(0.74);
  EXPECT_FLOAT_EQ(banner->localScale.x, 1.0f);
  EXPECT_TRUE(banner->ActiveSelf());
  combo->ShowCombo(3);  // a new count restarts it here too
  tw.Advance(0.74);
  EXPECT_TRUE(banner->ActiveSelf());
  tw.Advance(0.02);
  EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(ComboTest, ASecondCallRestartsTheBannerInsteadOfBeingCutShort) {
  combo->ShowCombo(2);
  tw.Advance(0.7);  // the first sequence is waiting to hide
  combo->ShowCombo(3);
  tw.Advance(0.2);
  // At 0.9 s the first sequence would have hidden the banner at 0.75. The second one, started at
  // 0.7, ends at 1.45, just before the last check at 1.5.
  EXPECT_TRUE(banner->ActiveSelf());
  EXPECT_EQ(digits[0]->sprite, "d3");
  tw.Advance(0.6);
  EXPECT_FALSE(banner->ActiveSelf());
}

}  // namespace
