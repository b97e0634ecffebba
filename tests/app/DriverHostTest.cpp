/*
 * Checks how a game host takes its clock, language, random seed and first screen from the options,
 * and how the program reads text files and environment variables. The host tests build a GameHost
 * from the fixed test options, call Start before touching the world, and move time on only through
 * Tick. The environment tests change the variables of the whole process, so each case sits in its
 * own block and puts the old values back before the next one begins.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/common/Environment.h"
#include "app/common/FileTextResources.h"
#include "app/common/GameHost.h"
#include "engine/Random.h"

namespace {

using driver_test::TestOptions;

TEST(DriverHost, TheDeviceTakesClockLanguageAndSeedFromTheOptions) {
  auto options = TestOptions();
  options.systemLanguage = "zh-TW";
  options.seed = 42;
  upmerge::app::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Start(error)) << error;
  EXPECT_EQ(host.device().SystemLanguage(), "zh-TW");
  EXPECT_EQ(host.device().UnixTimeNow(), 1767225600);

  // The first draw must match a fresh generator with the same seed, so Start may not draw from the
  // world's generator; one extra draw there would break this.
  engine::Random same(42);
  EXPECT_EQ(host.world().services().random->Range(0, 1 << 30), same.Range(0, 1 << 30));
  host.Tick(0.25f);
  // A quarter second is exact in binary, so the sum can be compared without a tolerance.
  EXPECT_EQ(host.device().UnixTimeNow(), 1767225600.25);
}

TEST(DriverHost, TheFirstScreenLoadsAtTheFirstFrame) {
  auto options = TestOptions();
  options.scene = "MainScene";
  upmerge::app::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Start(error));
  // Start leaves the first screen pending; the name stays empty until a frame runs.
  EXPECT_EQ(host.world().SceneName(), "");
  host.Tick(1.0f / 60);
  EXPECT_EQ(host.world().SceneName(), "MainScene");
}

TEST(DriverHost, DiscardedWritesNeverReachTheStore) {
  upmerge::app::GameHost host(TestOptions());
  std::string error;
  ASSERT_TRUE(host.Start(error));
  host.world().services().prefs->SetInt("kept", 1);
  host.DiscardLaterWrites();
  host.world().services().prefs->SetInt("lost", 2);
  EXPECT_TRUE(host.prefs().HasKey("kept"));
  EXPECT_FALSE(host.prefs().HasKey("lost"));
}

TEST(DriverHost, TextResourcesAreJsonFilesUnderTheAssetsFolder) {
  store_test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Cfg/Language/English");
  store_test::WriteBytes(dir.Path() / "Cfg/Language/English/words.json", "[1]");
  // This file exists one level above the root given to the reader, so an empty result below means
  // the path was refused, not that the file is absent.
  store_test::WriteBytes(dir.Path() / "secret.json", "no");
  upmerge::app::FileTextResources text((dir.Path() / "Cfg").string());
  EXPECT_EQ(text.Read("Language/English/words"), "[1]");
  EXPECT_EQ(text.Read("Language/English/missing"), std::nullopt);
  EXPECT_EQ(text.Read("../secret"), std::nullopt);
  EXPECT_EQ(text.Read("Language/../../secret"), std::nullopt);
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // Name each variable once: the destructor restores in list order, so a second entry for a name
  // would put back the first entry's value.
  ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      // The old value is copied before Put runs, because setenv may invalidate the pointer from
      // getenv.
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      Put(name, value);
    }
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) Put(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  // Null removes the variable, which differs from setting it to an empty text.
  static void Put(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DriverHost, TheLanguageComesFromTheFirstNonEmptyLocaleVariable) {
  {
    // The empty LC_ALL is passed over, and LC_MESSAGES wins over LANG.
    ScopedEnv env{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "fr_FR.UTF-8"}};
    EXPECT_EQ(upmerge::app::LanguageFromEnvironment(), "ja_JP.UTF-8");
  }
  {
    ScopedEnv env{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
    EXPECT_EQ(upmerge::app::LanguageFromEnvironment(), "");
    auto options = TestOptions();
    // Without a language in the options the device falls back to the environment, here to an empty
    // one; this host needs no Start for that.
    options.systemLanguage.reset();
    upmerge::app::GameHost host(options);
    EXPECT_EQ(host.device().SystemLanguage(), "");
  }
}

TEST(DriverHost, TheUserDataFolderFollowsXdgThenHome) {
  {
    ScopedEnv env{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}};
    EXPECT_EQ(upmerge::app::DefaultUserDataDir(), "/xdg/upmerge");
  }
  {
    // A relative XDG_DATA_HOME is ignored, so the folder is built from HOME.
    ScopedEnv env{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ann"}};
    EXPECT_EQ(upmerge::app::DefaultUserDataDir(), "/home/ann/.local/share/upmerge");
  }
  {
    ScopedEnv env{{"XDG_DATA_HOME", nullptr}, {"HOME", nullptr}};
    EXPECT_EQ(upmerge::app::DefaultUserDataDir(), std::nullopt);
  }
}

}  // namespace
