/*
 * Checks the local-time helpers on moments whose calendar fields are known beforehand. Each test
 * first builds a ZoneGuard naming its zone, because the day, hour and midnight it expects depend
 * on that zone. Unix seconds become local fields through LocalFromUnix, or through GetTime when
 * they start as stored text, and those fields feed the day difference and the countdown.
 */
#include <gtest/gtest.h>

#include "game/profile/UtilsTime.h"
#include "support/ZoneGuard.h"

namespace {

using testing_support::ZoneGuard;

// 2026-06-15 in Berlin (UTC+2 in summer), as local wall-clock moments.
constexpr int64_t kJune15Midnight = 1781474400;  // 2026-06-15 00:00:00 local

TEST(UtilsTimeTest, DaysDifferenceCountsCalendarDaysNotHours) {
  ZoneGuard zone("Europe/Berlin");
  const auto lateEvening = Utils::LocalFromUnix(kJune15Midnight - 60);  // 23:59 on the 14th
  const auto earlyMorning = Utils::LocalFromUnix(kJune15Midnight + 60);
  EXPECT_EQ(lateEvening.hour, 23);
  EXPECT_EQ(Utils::CalculateDaysDifference(earlyMorning, lateEvening), 1);
  EXPECT_EQ(Utils::CalculateDaysDifference(lateEvening, lateEvening), 0);
  // The order of the arguments matters: with the earlier day first the answer is 500, not -1. The
  // same 500 comes back against the 1970 moment that an empty text reads as.
  EXPECT_EQ(Utils::CalculateDaysDifference(lateEvening, earlyMorning), 500);  // earlier day
  EXPECT_EQ(Utils::CalculateDaysDifference(earlyMorning, Utils::GetTime("")), 500);
}

TEST(UtilsTimeTest, StoredTimeTextsReadAsTheirMomentOrAs1970) {
  ZoneGuard zone("Europe/Berlin");
  const std::string stamp = std::to_string(kJune15Midnight + 60);
  EXPECT_EQ(Utils::GetTime(stamp).day, 15);
  EXPECT_EQ(Utils::GetTime(stamp).hour, 0);          // the summer offset, not that of 1970
  EXPECT_EQ(Utils::GetTime(stamp + "123").day, 15);  // only ten characters count
  for (const char* bad : {"", "abc", "12x", "-", " 5"}) {
    EXPECT_EQ(Utils::GetTime(bad).unixSeconds, 0) << bad;
  }
  EXPECT_EQ(Utils::UnixTimeText(1781474400.9), "1781474400");
}

TEST(UtilsTimeTest, CountdownToMidnightIsWholeSecondsAsHoursMinutesSeconds) {
  ZoneGuard zone("UTC");
  const double day = 1781481600;  // 2026-06-15 00:00:00 UTC
  struct Case {
    double at;
    std::string text;
  };
  // 13:45:10 leaves 36890 s, which is 10:14:50. The 0.4 s left at 86399.6 shows as zero, and
  // midnight itself has the whole day ahead.
  for (const Case& c : {Case{day + 13 * 3600 + 45 * 60 + 10, "10:14:50"},
                        Case{day + 86399.6, "00:00:00"}, Case{day, "24:00:00"}}) {
    EXPECT_EQ(Utils::GetFortTime(Utils::CalculateSecondsUntilMidnight(Utils::LocalFromUnix(c.at))),
              c.text);
  }
  EXPECT_EQ(Utils::Get2DigitsNumberStr(7), "07");
  EXPECT_EQ(Utils::Get2DigitsNumberStr(123), "123");
}

}  // namespace
