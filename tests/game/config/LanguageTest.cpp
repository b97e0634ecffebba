/*
 * Checks how the language in use is chosen, kept and applied to words. A device tag is mapped to
 * one of three languages; the first request stores the result in the preferences, and from then on
 * the stored value wins over the device. A stored value that is no valid language is passed over
 * and replaced. The last test covers UIWord, which looks words up through the manager and turns
 * the two characters backslash and n into a line break.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WordTables.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/CommonFuncWords.h"
#include "support/TestWorld.h"

namespace {

using config_tests::WordFile;
using config_tests::WordPath;

TEST(LanguageForLocale, MapsChineseAndJapaneseTagsAndEverythingElseToEnglish) {
  // The language part must match as a whole and in either case: "ZH-hant-TW" is Chinese, but "jav"
  // is not Japanese although it starts with "ja". Region, script and encoding make no difference,
  // and an empty tag gives English.
  const std::vector<std::pair<std::string, LocalLanguage>> cases{
      {"zh", LocalLanguage::Chinese},          {"zh-CN", LocalLanguage::Chinese},
      {"zh-TW", LocalLanguage::Chinese},       {"zh_HK.UTF-8", LocalLanguage::Chinese},
      {"zh-Hans", LocalLanguage::Chinese},     {"ZH-hant-TW", LocalLanguage::Chinese},
      {"ja", LocalLanguage::Japanese},         {"ja_JP", LocalLanguage::Japanese},
      {"ja-JP", LocalLanguage::Japanese},      {"ja_JP.eucJP@x", LocalLanguage::Japanese},
      {"fr", LocalLanguage::English},          {"fr-FR", LocalLanguage::English},
      {"en_US.UTF-8", LocalLanguage::English}, {"jv", LocalLanguage::English},
      {"jav", LocalLanguage::English},         {"zu", LocalLanguage::English},
      {"C", LocalLanguage::English},           {"C.UTF-8", LocalLanguage::English},
      {"POSIX", LocalLanguage::English},       {"", LocalLanguage::English},
  };
  for (const auto& [tag, expected] : cases) {
    EXPECT_EQ(CommonFunc::LanguageForLocale(tag), expected) << "tag \"" << tag << "\"";
  }
}

struct LanguageTest : ::testing::Test {
  testing_support::TestWorld tw;
};

TEST_F(LanguageTest, FirstRunTakesTheDeviceLanguageAndStoresItAtOnce) {
  const std::vector<std::pair<std::string, LocalLanguage>> cases{
      {"fr-FR", LocalLanguage::English},
      {"zh-TW", LocalLanguage::Chinese},
      {"ja_JP", LocalLanguage::Japanese},
  };
  for (const auto& [tag, expected] : cases) {
    // A stored choice would win over the next tag, so each case needs a world with empty
    // preferences.
    testing_support::TestWorld fresh;
    fresh.device.systemLanguage = tag;
    EXPECT_EQ(CommonFunc::GetUseLanguage(*fresh), expected) << tag;
    EXPECT_EQ(fresh.prefs.GetInt(CommonFunc::UseLanguage, -1), static_cast<int32_t>(expected))
        << tag;
    EXPECT_GE(fresh.prefs.FlushCount(), 1) << tag;
  }
}

TEST_F(LanguageTest, AChosenLanguageOutlivesADeviceLanguageChange) {
  tw.device.systemLanguage = "en-GB";
  CommonFunc::SetUseLanguage(*tw, LocalLanguage::Japanese);
  tw.device.systemLanguage = "zh-CN";
  // Reset starts the world anew but keeps the preferences, much as a restart of the game would.
  tw.Reset();
  EXPECT_EQ(CommonFunc::GetUseLanguage(*tw), LocalLanguage::Japanese);
  EXPECT_EQ(tw.prefs.GetInt(CommonFunc::UseLanguage, -1), 2);
}

// A stored value that no game writes reads as no choice at all: the device decides again.
TEST_F(LanguageTest, AStoredValueOutsideTheThreeLanguagesIsTreatedAsAbsent) {
  // Valid values are the integers 0 to 2. 3 and -1 lie just outside, while 1.0f and "1" have the
  // wrong type although their number would be valid.
  const std::vector<engine::PrefValue> stored{int32_t{3}, int32_t{-1}, 1.0f, std::string("1")};
  for (const engine::PrefValue& value : stored) {
    testing_support::TestWorld fresh;
    fresh.device.systemLanguage = "ja-JP";
    fresh.prefs.Set(CommonFunc::UseLanguage, value);
    // Has to come before GetUseLanguage, which overwrites the bad value.
    EXPECT_EQ(CommonFunc::StoredLanguage(fresh.prefs), std::nullopt);
    EXPECT_EQ(fresh.prefs.Find(CommonFunc::UseLanguage), value) << "reading alone stores nothing";
    EXPECT_EQ(CommonFunc::GetUseLanguage(*fresh), LocalLanguage::Japanese);
    EXPECT_EQ(fresh.prefs.GetInt(CommonFunc::UseLanguage, -1), 2);
  }
}

TEST_F(LanguageTest, UIWordTurnsBackslashNIntoLineBreaks) {
  EXPECT_EQ(CommonFunc::UIWord(1), "") << "no manager yet";
  // Word 2 has two backslashes before "new". The first stays and the second forms a line break
  // with the n, so a doubled backslash is no escape. A backslash followed by a blank is left
  // alone.
  tw.text.files[WordPath(LocalLanguage::English)] =
      WordFile({{1, "Line one\\nLine two\\n"}, {2, "C:\\\\new \\ n"}});
  tw->CreateObject("CfgMgr")->AddComponent<CfgMgr>();
  EXPECT_EQ(CommonFunc::UIWord(1), "Line one\nLine two\n");
  EXPECT_EQ(CommonFunc::UIWord(2), "C:\\\new \\ n");
  EXPECT_EQ(CommonFunc::UIWord(3), "");
}

}  // namespace
