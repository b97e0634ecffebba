#include <string>
#include <vector>

#include "UserManagerFixture.h"
#include "game/profile/UtilsLists.h"
#include "support/ZoneGuard.h"

namespace {

using profile_testing::UserManagerFixture;
using testing_support::ZoneGuard;

struct DailyQuestRefreshTest : UserManagerFixture {
  ZoneGuard zone{"JST-9"};

  static double Local(int day, int hour, int minute, int second) {
    return ZoneGuard::Local(2026, 3, day, hour, minute, second);
  }
  static std::string Text(double t) { return std::to_string(static_cast<int64_t>(t)); }

  // Starts the profile at `now` with these stored counters and refresh time, and lets its
  // start-up refresh run.
  void StartAt(double now, const std::vector<int32_t>& counters, const std::string& lastLogin) {
    Utils::SetIntList(tw.prefs, "dailyQuestCntList", counters);
    tw.prefs.SetString("lastLoginTime", lastLogin);
    tw.device.unixTime = now;
    tw.Reset();
    Boot();
    tw.Advance(0.2);
  }
  std::vector<int32_t> Stored() const {
    return Utils::GetIntList(tw.prefs, "dailyQuestCntList", {});
  }
};

// A refresh on another local day than the last one restarts the quests: a later day, and also a
// day after today (the clock was turned back), so a wrong clock locks no quest away.
TEST_F(DailyQuestRefreshTest, RestartsOnAnotherLocalDayOnly) {
  struct Case {
    std::string lastLogin;
    bool restarts;
  };
  const double now = Local(10, 0, 30, 0);
  for (const Case& c :
       {Case{"", true}, Case{"garbage", true}, Case{"-1", true},
        Case{Text(Local(9, 23, 59, 59)), true}, Case{Text(Local(1, 9, 0, 0)), true},
        Case{Text(Local(10, 0, 0, 0)), false}, Case{Text(Local(10, 22, 0, 0)), false},
        Case{Text(Local(11, 9, 0, 0)), true}, Case{"4102444800", true}}) {
    StartAt(now, {-1, 7, 200}, c.lastLogin);
    const std::vector<int32_t> expected =
        c.restarts ? std::vector<int32_t>{0, 0, 0} : std::vector<int32_t>{-1, 7, 200};
    EXPECT_EQ(user->dailyQuestCntList, expected) << '"' << c.lastLogin << '"';
    EXPECT_EQ(Stored(), expected) << '"' << c.lastLogin << '"';
    EXPECT_EQ(tw.prefs.GetString("lastLoginTime", ""), Text(now));
  }
}

// Progress of a new day still adds to the old counters until a refresh, and the restart that
// a refresh makes is stored: a start-up later the same day keeps the new day's progress.
TEST_F(DailyQuestRefreshTest, RestartWaitsForARefreshAndSurvivesARestart) {
  StartAt(Local(9, 23, 0, 0), {1, 4, 100}, Text(Local(9, 8, 0, 0)));
  user->ChangeDailyQuestInfo(0);
  tw.device.unixTime = Local(10, 0, 10, 0);
  user->ChangeDailyQuestInfo(0);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{3, 4, 100}));
  user->RefreshDailyQuestInfo();
  user->ChangeDailyQuestInfo(1);
  StartAt(Local(10, 8, 0, 0), Stored(), tw.prefs.GetString("lastLoginTime", ""));
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 1, 0}));
}

}  // namespace
