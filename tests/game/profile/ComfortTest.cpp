/*
 * Checks how the comfort settings load and how a choice is stored. The parameterized suite fills
 * the fake device and the store first, boots the profile, then reads the settings the load left in
 * the world. A separate test makes choices after the load and looks at the stored keys, the flush
 * count and the live settings together.
 */
#include <optional>
#include <string>

#include "UserManagerFixture.h"
#include "game/profile/Comfort.h"

namespace {

using profile_testing::UserManagerFixture;

// What the profile's load makes of a stored value (none: never stored) and of the device's
// preference, for each of the three settings.
struct LoadCase {
  const char* name;
  std::optional<int32_t> stored;
  bool devicePrefers;
  int32_t expected;
};

// Cases such as "Unknown" pair an unusable stored value with a device that prefers dark: 7 with
// true must give 0. That shows a bad stored value falls to the standard setting, not to the
// device's preference.
class ComfortLoad : public UserManagerFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ComfortLoad, ReadsTheStoredChoiceElseTheDevicesPreference) {
  const LoadCase& c = GetParam();
  tw.device.prefersDark = c.devicePrefers;
  tw.device.prefersReducedMotion = c.devicePrefers;
  for (const char* key :
       {Comfort::kThemeKey, Comfort::kBlockPaletteKey, Comfort::kReduceMotionKey}) {
    if (c.stored) tw.prefs.SetInt(key, *c.stored);
  }
  // The preferences and keys above must be in place by now, because the load happens inside this
  // call.
  Boot();
  const ComfortSettings& s = Comfort::Of(*tw.world);
  EXPECT_EQ(s.theme, c.expected);
  EXPECT_EQ(s.reduceMotion, c.expected);
  // No system tells a preferred block palette: unstored, it is the standard one.
  EXPECT_EQ(s.blockPalette, c.stored ? c.expected : ComfortSettings::Standard);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortLoad,
                         ::testing::Values(LoadCase{"FirstRunLight", std::nullopt, false, 0},
                                           LoadCase{"FirstRunDark", std::nullopt, true, 1},
                                           LoadCase{"ChosenDay", 0, true, 0},
                                           LoadCase{"ChosenNight", 1, false, 1},
                                           LoadCase{"Unknown", 7, true, 0},
                                           LoadCase{"Negative", -1, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UserManagerFixture, AComfortSettingIsStoredAtOnceAndNotOnLoad) {
  tw.device.prefersDark = true;
  Boot();
  EXPECT_FALSE(tw.prefs.HasKey(Comfort::kThemeKey));  // follows the device until chosen
  // Taken after the load, so flushes made by the start-up do not count towards the two expected
  // below.
  const int flushes = tw.prefs.FlushCount();
  Comfort::Set(*tw.world, Comfort::kThemeKey, ComfortSettings::Day);
  Comfort::Set(*tw.world, Comfort::kReduceMotionKey, ComfortSettings::ReducedMotion);
  // Day is stored as 0, so the fallback of -1 tells a stored 0 from an absent key.
  EXPECT_EQ(tw.prefs.GetInt(Comfort::kThemeKey, -1), 0);
  EXPECT_EQ(tw.prefs.GetInt(Comfort::kReduceMotionKey, -1), 1);
  EXPECT_EQ(tw.prefs.FlushCount(), flushes + 2);
  EXPECT_TRUE(Comfort::MotionReduced(*tw.world));
  EXPECT_EQ(Comfort::Of(*tw.world).theme, ComfortSettings::Day);
}

}  // namespace
