/*
 * Checks how the highest block values steer the profile. The highest block of the current game
 * sets the base power, and the base power sets the range new blocks are dealt from. The all-time
 * best is kept apart from it and sends milestone events. Tests set the profile's fields directly,
 * make one call, then compare fields, stored keys, raised events and bridge calls.
 */
#include <cmath>
#include <set>

#include "UserManagerFixture.h"

namespace {

using profile_testing::UserManagerFixture;

// Base power p deals the six powers of two from 2^p up: 4 gives 16, 32, 64, 128, 256 and 512.
// Comparing sets over 300 draws shows both that each of the six turns up and that nothing else
// does.
TEST_F(UserManagerFixture, DealtValuesFollowTheBasePower) {
  Boot();
  struct Case {
    int32_t basePow;
    float lowest;
  };
  // Stored powers outside the seven tiers deal from the nearest one.
  for (const Case& c : {Case{1, 2}, Case{4, 16}, Case{7, 128}, Case{0, 2}, Case{-5, 2},
                        Case{99, 128}, Case{std::numeric_limits<int32_t>::max(), 128}}) {
    user->baseNumberPowCnt = c.basePow;
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) seen.insert(user->GenBlockNumber());
    std::set<float> expected;
    for (int r = 0; r < 6; ++r) expected.insert(c.lowest * std::ldexp(1.0f, r));
    EXPECT_EQ(seen, expected) << c.basePow;
  }
}

// A rise sets the base from the new highest alone: 1024 to 65536 skips tiers and lands on 4 with
// one event, and 2 to 4 resets a base of 3 to 1 without an event. An equal or lower value still
// stores the highest but leaves the base alone, even one that does not fit, such as 5 at 4096.
TEST_F(UserManagerFixture, GameHighestMovesTheBasePowerThroughTheTiers) {
  Boot();
  struct Case {
    float oldHighest;
    int32_t oldBase;
    float h;
    int32_t base;
    int areaEvents;
    bool baseStored;
  };
  const Case cases[] = {
      {2048, 1, 4096, 2, 1, true},
      {4096, 2, 8192, 2, 0, true},
      {8192, 2, 16384, 2, 0, true},
      {16384, 2, 32768, 3, 1, true},
      {32768, 3, 65536, 4, 1, true},
      {65536, 4, 131072, 5, 1, true},
      {131072, 5, 262144, 6, 1, true},
      {262144, 6, 524288, 7, 1, true},
      {524288, 7, 1048576, 7, 0, true},
      {1024, 1, 65536, 4, 1, true},
      {2, 3, 4, 1, 0, true},
      {4096, 5, 4096, 5, 0, false},
      {8192, 2, 64, 2, 0, false},
  };
  for (const Case& c : cases) {
    user->curGameHighestNumber = c.oldHighest;
    // Far above each case's value, so no new all-time best joins in.
    user->curHighBlockNumber = 1e30f;
    user->baseNumberPowCnt = c.oldBase;
    // Without these deletes, a key written by the case before would pass for a write of this one.
    tw.prefs.Delete("baseNumber");
    tw.prefs.Delete("curGameHighestNumber");
    int events = 0;
    user->OnChangeBlockAreaEvent.Subscribe(nullptr, [&] { ++events; });
    user->RefreshChangeHighBlock(c.h);
    EXPECT_EQ(user->baseNumberPowCnt, c.base) << c.oldHighest << " -> " << c.h;
    EXPECT_EQ(events, c.areaEvents) << c.oldHighest << " -> " << c.h;
    EXPECT_EQ(tw.prefs.HasKey("baseNumber"), c.baseStored) << c.oldHighest << " -> " << c.h;
    EXPECT_EQ(user->curGameHighestNumber, c.h);
    EXPECT_EQ(tw.prefs.GetFloat("curGameHighestNumber"), c.h);
    // The handler refers to this pass's counter, which is gone in the next pass, so it must be
    // removed here.
    user->OnChangeBlockAreaEvent.Unsubscribe(nullptr);
  }
}

TEST_F(UserManagerFixture, AllTimeBestSendsExactMilestonesOnly) {
  Boot();
  struct Case {
    float best;
    float h;
    const char* milestone;
  };
  const Case cases[] = {
      {1024, 2048, "Finish2048"},
      {4096, 2048, nullptr},  // not a new best
      {1024, 4096, nullptr},  // a jump over 2048 never sends it
      {8192, 16384, "Finish16K"},
      {std::ldexp(1.0f, 47), std::ldexp(1.0f, 48), "Finish256T"},
      {std::ldexp(1.0f, 39), std::ldexp(1.0f, 40), "Finish1T"},
      {std::ldexp(1.0f, 40), std::ldexp(1.0f, 41), nullptr},
  };
  for (const Case& c : cases) {
    user->curHighBlockNumber = c.best;
    // Already at the new value, so the current game's highest does not rise and only the all-time
    // best is at work.
    user->curGameHighestNumber = c.h;
    tw.bridge.calls.clear();
    user->RefreshChangeHighBlock(c.h);
    // `Sent` itself calls the bridge but removes its call again, so the record read below holds
    // only what the refresh sent.
    const auto expected =
        c.milestone ? std::vector<std::string>{Sent(c.milestone)} : std::vector<std::string>{};
    EXPECT_EQ(SentEvents(), expected) << c.best << " -> " << c.h;
    EXPECT_EQ(user->curHighBlockNumber, std::max(c.best, c.h));
    // The fallback of 0 stands for "not written": a value that is no new best must leave the key
    // absent.
    EXPECT_EQ(tw.prefs.GetFloat("curHighBlockNumber", 0), c.h > c.best ? c.h : 0.0f);
    tw.prefs.Delete("curHighBlockNumber");
  }
}

TEST_F(UserManagerFixture, OnlyARiseOfTheGameHighestVibratesAndAnnounces) {
  Boot();
  int raised = 0;
  user->OnChangeHighBlockEvent.Subscribe(nullptr, [&] { ++raised; });
  user->ChangeCurGameHighestNumber(64);
  EXPECT_EQ(VibrationCount(), 1);
  EXPECT_EQ(raised, 1);
  user->ChangeCurGameHighestNumber(2);  // a new game: falls silently
  EXPECT_EQ(user->curGameHighestNumber, 2);
  EXPECT_EQ(tw.prefs.GetFloat("curGameHighestNumber"), 2);
  EXPECT_EQ(VibrationCount(), 1);
  EXPECT_EQ(raised, 1);
  // Turning vibration off silences only the vibration; the event must still be raised, because
  // listeners depend on it.
  user->isShakeOn = false;
  user->ChangeCurGameHighestNumber(128);
  EXPECT_EQ(VibrationCount(), 1);
  EXPECT_EQ(raised, 2);
  user->isShakeOn = true;
  user->SendChangeCurGameHighestNumberMsg(32);  // a removal: always announces, never vibrates
  EXPECT_EQ(user->curGameHighestNumber, 32);
  EXPECT_EQ(tw.prefs.GetFloat("curGameHighestNumber"), 32);
  EXPECT_EQ(VibrationCount(), 1);
  EXPECT_EQ(raised, 3);
}

TEST_F(UserManagerFixture, ChosenStartValueIsAnnouncedButNotStored) {
  Boot();
  int raised = 0;
  user->OnChangeCurBlockNumberEvent.Subscribe(nullptr, [&] { ++raised; });
  // The start-up may have left the key behind; with it gone, its absence at the end shows that the
  // change wrote nothing.
  tw.prefs.Delete("curBlockNumber");
  user->ChangeCurBlockNumber(256);
  EXPECT_EQ(user->curBlockNumber, 256);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(tw.prefs.HasKey("curBlockNumber"));
}

}  // namespace
