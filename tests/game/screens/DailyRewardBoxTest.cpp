/*
 * Checks the daily reward dialog over simulated local dates in March. Each frame compares the day
 * of the stored last claim with today, and shows either both claim buttons or the countdown to
 * midnight. A claim pays the reward at signUpDayCnt, moves that count on within a cycle of five,
 * and stores the moment of the claim; the double button first waits for an advert unless debug
 * mode is on. Tests therefore set the device time, draw a frame and only then look or claim.
 */
#include <string>
#include <vector>

#include "RewardsFixture.h"

namespace {

using rewards_testing::RewardsFixture;

struct DailyRewardBoxTest : RewardsFixture {
  engine::GameObject* box = nullptr;

  // Opens the dialog at a local moment and draws one frame.
  void OpenAt(double unixTime, bool debug = false) {
    // The clock is set before Boot so that start-up already sees the day under test.
    tw.device.unixTime = unixTime;
    if (!user) Boot(debug);
    box = Show("dailyRewardBox");
    Frame();
  }
  void At(double unixTime) {
    tw.device.unixTime = unixTime;
    Frame();
  }
  // Every look at the offer also checks that the two claim buttons agree and that the countdown
  // hint is their exact opposite.
  bool Offered() const {
    const bool plain = Shown(box, "OnClaimBtn");
    EXPECT_EQ(Shown(box, "On2ClaimBtn"), plain) << "both claim buttons go together";
    EXPECT_EQ(Shown(box, "countDownHint"), !plain);
    return plain;
  }
  std::string CountDown() const { return TextOf(box, "countDownTimeText")->text; }
  // Claims with the plain button (or the double one, whose advert succeeds) and returns the
  // diamonds paid.
  int32_t Claim(bool doubled = false) {
    // Paying is measured as a difference, so the helper can be used at any balance. For the double
    // button the advert has to be answered before the diamonds arrive.
    const int32_t before = user->diamondCnt;
    EXPECT_TRUE(Tap(box, doubled ? "On2ClaimBtn" : "OnClaimBtn"));
    if (doubled) Reply(true);
    return user->diamondCnt - before;
  }
  // "L" highlighted, "D" diamond, "C" checked, per day item 1..5.
  std::string DayItems() const {
    std::string out;
    for (int day = 1; day <= 5; ++day) {
      engine::GameObject* item = box->FindChild("DayItem" + std::to_string(day));
      if (day > 1) out += " ";
      out += Shown(item, "lightObj") ? "L" : "";
      out += Shown(item, "diamondImg") ? "D" : "";
      out += Shown(item, "check") ? "C" : "";
    }
    return out;
  }
};

TEST_F(DailyRewardBoxTest, FiveDayCycleWithAMissedDayAndTheWrap) {
  struct Step {
    int day;  // of March, at 09:00 local
    bool doubled;
    int32_t paid;
    int32_t signUpDayCnt;
    std::string items;  // after the claim
  };
  OpenAt(Local(3, 1, 9, 0, 0));
  EXPECT_EQ(DayItems(), "LD D D D D") << "first run: day 1 is next";
  // The rewards are 100, 200, 350, 450 and 550, and the doubled fifth day pays 1100. Skipping the
  // 3rd does not restart the cycle: the 4th pays the third reward. After the fifth claim the count
  // returns to 0, all checks vanish and day 1 is highlighted again.
  for (const Step& s :
       {Step{1, false, 100, 1, "C LD D D D"}, Step{2, false, 200, 2, "C C LD D D"},
        Step{4, false, 350, 3, "C C C LD D"}, Step{5, false, 450, 4, "C C C C LD"},
        Step{6, true, 1100, 0, "LD D D D D"}, Step{7, false, 100, 1, "C LD D D D"}}) {
    At(Local(3, s.day, 9, 0, 0));
    ASSERT_TRUE(Offered()) << "day " << s.day;
    EXPECT_EQ(Claim(s.doubled), s.paid) << "day " << s.day;
    EXPECT_FALSE(Offered()) << "hidden at once after the claim";
    EXPECT_EQ(user->signUpDayCnt, s.signUpDayCnt);
    EXPECT_EQ(tw.prefs.GetInt("signUpDayCnt", -1), s.signUpDayCnt);
    EXPECT_EQ(tw.prefs.GetString("lastSignUpTime", ""),
              std::to_string(static_cast<int64_t>(Local(3, s.day, 9, 0, 0))));
    // The buttons change within the claim itself, while the day items are read only after another
    // frame.
    Frame();
    EXPECT_EQ(DayItems(), s.items) << "day " << s.day;
  }
}

TEST_F(DailyRewardBoxTest, OneClaimPerLocalCalendarDayWithACountDownToMidnight) {
  OpenAt(Local(3, 10, 23, 59, 0));
  EXPECT_EQ(Claim(), 100);
  struct Case {
    double at;
    bool offered;
    std::string countDown;
  };
  // At 23:59:01 there are 59 s left. At 23:59:59.6 the remaining 0.4 s shows as zero, yet the
  // claim is still withheld because the calendar day has not changed.
  for (const Case& c : {Case{Local(3, 10, 23, 59, 1), false, "00:00:59"},
                        Case{Local(3, 10, 23, 59, 59.6), false, "00:00:00"},
                        Case{Local(3, 11, 0, 1, 0), true, ""}}) {
    At(c.at);
    EXPECT_EQ(Offered(), c.offered);
    EXPECT_EQ(CountDown(), c.countDown);
  }
  EXPECT_EQ(Claim(), 200) << "23:59 and 00:01 of the next day are two days";
  At(Local(3, 11, 13, 45, 10));
  EXPECT_FALSE(Offered());
  EXPECT_EQ(CountDown(), "10:14:50");
}

TEST_F(DailyRewardBoxTest, DoubleClaimPaysOnlyWhenTheAdvertIsWatched) {
  OpenAt(Local(3, 10, 9, 0, 0));
  ASSERT_TRUE(Tap(box, "On2ClaimBtn"));
  EXPECT_EQ(user->diamondCnt, 350) << "nothing before the advert ends";
  Reply(false);
  Frame();
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_TRUE(Offered()) << "a failed advert leaves the claim";
  // The claim still stands after the failed advert, and the second try pays twice the first day's
  // 100.
  EXPECT_EQ(Claim(true), 200);
  EXPECT_EQ(user->signUpDayCnt, 1);
  Frame();
  EXPECT_FALSE(Offered());
}

TEST_F(DailyRewardBoxTest, DoubleClaimInDebugModePaysAtOnce) {
  OpenAt(Local(3, 10, 9, 0, 0), true);
  EXPECT_TRUE(Tap(box, "On2ClaimBtn"));
  EXPECT_EQ(user->diamondCnt, 550);
  EXPECT_EQ(AdvertRequests(), 0);
}

// The plain claim made while the advert of the double claim still plays: the advert, when it
// ends, must not pay the day a second time.
TEST_F(DailyRewardBoxTest, AdvertEndingAfterTheDaysClaimPaysNothingMore) {
  OpenAt(Local(3, 10, 9, 0, 0));
  ASSERT_TRUE(Tap(box, "On2ClaimBtn"));
  // The first day's 100 takes 350 to 450. The advert's answer then finds the day already claimed,
  // so neither the diamonds nor the cycle count moves again.
  EXPECT_EQ(Claim(), 100);
  Reply(true);
  EXPECT_EQ(user->diamondCnt, 450);
  EXPECT_EQ(user->signUpDayCnt, 1);
}

// The claim is offered on any other local day than the last claim's: a day after today too (the
// device clock turned back), and for a stored time that is no number. Showing it writes nothing.
TEST_F(DailyRewardBoxTest, StoredClaimTimesOfEveryKind) {
  struct Case {
    std::string stored;
    bool offered;
  };
  const double now = Local(3, 10, 9, 0, 0);
  const auto text = [](double t) { return std::to_string(static_cast<int64_t>(t)); };
  // Only the calendar day counts, not which moment is later: a stored 20:00 on the 10th lies ahead
  // of the clock but is still today and blocks the claim, while midnight of the 11th is another
  // day and allows it.
  for (const Case& c :
       {Case{"", true}, Case{"not a time", true}, Case{"-86400", true},
        Case{text(Local(3, 9, 23, 59, 59)), true}, Case{text(Local(3, 10, 0, 0, 0)), false},
        Case{text(Local(3, 10, 20, 0, 0)), false}, Case{text(Local(3, 11, 0, 0, 0)), true},
        Case{"4102444800", true}}) {
    // The stored time goes in before the restart, so that the new user loads it from the
    // preferences.
    tw.prefs.SetString("lastSignUpTime", c.stored);
    tw.device.unixTime = now;
    Restart();
    OpenAt(now);
    EXPECT_EQ(Offered(), c.offered) << '"' << c.stored << '"';
    EXPECT_EQ(tw.prefs.GetString("lastSignUpTime", ""), c.stored) << "no write from a frame";
    if (!c.offered) {
      At(Local(3, 11, 0, 0, 0));
      EXPECT_TRUE(Offered()) << "the next local day offers the claim again: " << c.stored;
    }
  }
}

TEST_F(DailyRewardBoxTest, ClockTurnedBackBeforeTheLastClaimOffersItAgain) {
  OpenAt(Local(3, 10, 9, 0, 0));
  EXPECT_EQ(Claim(), 100);
  At(Local(3, 9, 22, 0, 0));
  ASSERT_TRUE(Offered());
  // Turning the clock back does not rewind the cycle: this is the second claim, so it pays the
  // second reward of 200.
  EXPECT_EQ(Claim(), 200);
  EXPECT_EQ(tw.prefs.GetString("lastSignUpTime", ""),
            std::to_string(static_cast<int64_t>(Local(3, 9, 22, 0, 0))))
      << "the claim counts for the day the clock shows";
  At(Local(3, 9, 23, 0, 0));
  EXPECT_FALSE(Offered());
}

TEST_F(DailyRewardBoxTest, StoredCycleCountOutsideTheCycleTakesItsPlaceInIt) {
  struct Case {
    int32_t stored;
    int32_t paid;
    int32_t next;
  };
  // The count is wrapped into 0 to 4: 7 becomes 2 and pays the third reward, -1 becomes 4 and pays
  // the fifth, and 5 becomes 0 and pays the first. The next count is then stored from the wrapped
  // one.
  for (const Case& c : {Case{7, 350, 3}, Case{-1, 550, 0}, Case{5, 100, 1}}) {
    tw.prefs.SetInt("signUpDayCnt", c.stored);
    // Every case claims on the same date, so the time stored by the previous claim has to be wiped
    // or nothing would be offered.
    tw.prefs.SetString("lastSignUpTime", "");
    Restart();
    OpenAt(Local(3, 10, 9, 0, 0));
    EXPECT_EQ(Claim(), c.paid) << c.stored;
    EXPECT_EQ(user->signUpDayCnt, c.next) << c.stored;
  }
}

}  // namespace
