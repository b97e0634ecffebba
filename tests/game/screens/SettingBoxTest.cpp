/*
 * Drives the settings dialog as the booted menu scene shows it and checks, after each press, the
 * stored preference, the live profile and what the player sees. SetUp plants word files and
 * registers the scenes, Boot loads the menu and opens the dialog, and the helpers then press
 * buttons or compare labels. Choosing a language takes effect in two steps: the choice is stored
 * and named at once, while the word labels follow a little later, so tests advance the clock
 * before they check labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/CfgMgr.h"
#include "game/config/UIWordItem.h"
#include "game/config/WordIds.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/UserManager.h"
#include "game/screens/SettingBox.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

// Same order as the numbers given to OnLanguageBtn and stored under UseLanguage: 1 is Chinese, 2
// is Japanese.
const char* const kLanguages[] = {"English", "Chinese", "Japanese"};

// The word of `id` in the language folder `lan` of the fixture's word files.
std::string WordIn(const std::string& lan, int32_t id) {
  // ID 7 in English gives "English:7", so a label with the wrong language and one with the wrong
  // ID both fail a comparison.
  return lan + ":" + std::to_string(id);
}

// The real menu over word files whose every word names its language and ID; Boot opens the
// settings dialog.
struct SettingBoxTest : ::testing::Test {
  testing_support::TestWorld tw;
  // Null until Boot has run; the object belongs to the loaded scene.
  SettingBox* box = nullptr;

  void SetUp() override {
    for (const char* lan : kLanguages) {
      // Builds a JSON array by hand. The text has length 1 while it holds just the bracket, which
      // is how the first record goes without a comma. For ID 7 the English record is
      // {"ID":"7","Word":"English:7"}.
      std::string records = "[";
      for (int32_t id : WordIds::All) {
        records += std::string(records.size() > 1 ? "," : "") + R"({"ID":")" + std::to_string(id) +
                   R"(","Word":")" + WordIn(lan, id) + R"("})";
      }
      tw.text.files[std::string("Cfg/Language/") + lan + "/" + CfgMgr::UIWordCfgName] =
          records + "]";
    }
    scenes::RegisterAllScenes(*tw);
  }
  // Preferences and device settings that a test wants the menu to start with must be set before
  // this call.
  void Boot() {
    tw->LoadScene("MainScene");
    tw->Tick(0);
    // Longer than the 0.12 s the tests allow for a reload notice, so the menu's own first
    // announcement is over before a test begins.
    tw.Advance(0.2);
    Press("OnSettingBtn");
    box = tw->Find("settingBox")->GetComponent<SettingBox>();
  }
  // A click on the button of that name, as a tap delivers it.
  void Press(const std::string& name) {
    tw->Find(name)->GetComponent<engine::Button>()->OnPointerClick();
  }
  std::string Text(const engine::GameObject* obj) const {
    return obj->GetComponentInChildren<engine::Text>()->text;
  }
  // The labels on screen whose text is not the word of their ID in `lan`. (A hidden label shows
  // its word when it is first shown.)
  std::vector<std::string> LabelsNotIn(const std::string& lan) const {
    // Collects paths instead of counting, so that a failed comparison with an empty list prints
    // which labels are wrong.
    std::vector<std::string> wrong;
    for (engine::GameObject* obj : tw.world->AllObjects()) {
      const auto* item = obj->GetComponent<UIWordItem>();
      if (item && obj->ActiveInHierarchy() &&
          obj->GetComponent<engine::Text>()->text != WordIn(lan, item->wordId)) {
        wrong.push_back(obj->Path());
      }
    }
    return wrong;
  }
};

// Both settings start on in an empty store, so the first press has to store 0 and the second 1.
TEST_F(SettingBoxTest, SwitchesAreStoredAtOnceAndShowTheirState) {
  Boot();
  struct Case {
    const char* button;
    const char* key;
    size_t image;
    // A function, not a value, because the flag must be read again after each press.
    bool (*flag)();
  };
  const Case cases[] = {
      {"OnEffectBtn", "isEffectOn", 0, [] { return UserManager::Ins->isEffectOn; }},
      {"OnVibratorBtn", "isShakeOn", 1, [] { return UserManager::Ins->isShakeOn; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (int stored : {0, 1}) {
      Press(c.button);
      // The default of -1 is neither state, so a key that was never written fails here.
      EXPECT_EQ(tw.prefs.GetInt(c.key, -1), stored);
      EXPECT_EQ(c.flag(), stored == 1);
      EXPECT_EQ(box->btnImgList[c.image]->sprite, box->selectedSprList[stored]);
    }
  }
}

// Each comfort button switches its setting, stores it at once and names the new value in the
// language shown, also after a language change.
TEST_F(SettingBoxTest, ComfortButtonsSwitchStoreAndNameTheirValue) {
  tw.device.prefersDark = true;  // a first run in the dark: the theme starts at Night
  Boot();
  struct Case {
    const char* button;
    const char* key;
    size_t label;
    // The word for a value is firstWord plus that value: the theme's value 1 gives ThemeDay + 1,
    // the word for Night.
    int32_t firstWord;
    int32_t first;
  };
  const Case cases[] = {{"OnThemeBtn", "theme", 0, WordIds::ThemeDay, 1},
                        {"OnBlockPaletteBtn", "blockPalette", 1, WordIds::ColoursStandard, 0},
                        {"OnMotionBtn", "reduceMotion", 2, WordIds::MotionFull, 0},
                        {"OnBestRoadBtn", "bestRoadHint", 3, WordIds::BestRoadOff, 0}};
  // Fatal on a mismatch, because the loop indexes the list by each case's label.
  ASSERT_EQ(box->comfortWordList.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const engine::GameObject* label = box->comfortWordList[c.label]->gameObject();
    EXPECT_EQ(Text(label), WordIn("English", c.firstWord + c.first));
    // Away from the starting value and back: the theme goes 0, 1 and the others 1, 0. Each setting
    // therefore ends where it began, which is why the theme label is expected to say Night after
    // the language change.
    for (int32_t stored : {1 - c.first, c.first}) {
      Press(c.button);
      EXPECT_EQ(tw.prefs.GetInt(c.key, -1), stored);
      EXPECT_EQ(Text(label), WordIn("English", c.firstWord + stored));
    }
  }
  box->OnLanguageBtn(2);
  tw.Advance(0.12);
  EXPECT_EQ(LabelsNotIn("Japanese"), std::vector<std::string>{});
  EXPECT_EQ(Text(box->comfortWordList[0]->gameObject()), WordIn("Japanese", WordIds::ThemeNight));
}

TEST_F(SettingBoxTest, SwitchedOffSoundAndVibrationReachNothing) {
  Boot();
  box->OnEffectBtn();
  box->OnVibratorBtn();
  // Drops whatever start-up and the two presses recorded, so that the checks see just the two
  // calls below.
  tw.audio.played.clear();
  tw.bridge.calls.clear();
  PlaySound(1);
  AllSdkManager::Ins->PhoneVibrator(50);
  // The two switches work differently: a muted sound still reaches the audio layer, at volume 0,
  // while a vibration makes no bridge call.
  ASSERT_EQ(tw.audio.played.size(), 1u);
  EXPECT_EQ(tw.audio.played[0].volume, 0.0f);
  EXPECT_TRUE(tw.bridge.calls.empty());
}

TEST_F(SettingBoxTest, TheOpenListColoursTheCurrentLanguage) {
  tw.prefs.SetInt("UseLanguage", 2);
  Boot();
  EXPECT_EQ(Text(box->curLanguage), "日本語");
  box->OnShowLanguageBoxBtn();
  EXPECT_TRUE(box->languageBox->ActiveSelf());
  EXPECT_FALSE(box->curLanguage->ActiveSelf());
  const char* names[] = {"English", "简体中文", "日本語"};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Text& label =
        *box->languageTextbtnList[i]->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label.text, names[i]);
    EXPECT_EQ(label.color, i == 2 ? box->selectedColor : box->unselectedColor) << i;
  }
  // Closes the list without a choice, so the language must still be the stored one.
  box->OnPointClick();
  EXPECT_FALSE(box->languageBox->ActiveSelf());
  EXPECT_TRUE(box->curLanguage->ActiveSelf());
  EXPECT_EQ(UserManager::Ins->languageID, LocalLanguage::Japanese);
}

TEST_F(SettingBoxTest, ChoosingChineseStoresItAndTheLabelsFollowTheReload) {
  Boot();
  box->OnShowLanguageBoxBtn();
  box->OnLanguageBtn(1);
  EXPECT_EQ(Text(box->curLanguage), "简体中文");
  EXPECT_TRUE(box->curLanguage->ActiveSelf());
  EXPECT_FALSE(box->languageBox->ActiveSelf());
  EXPECT_EQ(tw.prefs.GetInt("UseLanguage", -1), 1);
  EXPECT_EQ(UserManager::Ins->languageID, LocalLanguage::Chinese);
  EXPECT_FALSE(LabelsNotIn("Chinese").empty()) << "the labels wait for the reload notice";
  tw.Advance(0.12);
  EXPECT_EQ(LabelsNotIn("Chinese"), std::vector<std::string>{});
}

TEST_F(SettingBoxTest, QuickChangesEndInTheLastChoice) {
  Boot();
  // The five changes take 5/60 s, about 0.083 s, so they follow one another faster than the 0.12 s
  // allowed for one notice. Labels must settle on the last choice, 2, with no earlier reload
  // overwriting it.
  for (int lan : {1, 2, 0, 1, 2}) {
    box->OnLanguageBtn(lan);
    tw.Advance(1.0 / 60);
  }
  tw.Advance(0.12);
  EXPECT_EQ(LabelsNotIn("Japanese"), std::vector<std::string>{});
  EXPECT_EQ(Text(box->curLanguage), "日本語");
}

// A reload announced by a screen that is gone never reaches the next one.
TEST_F(SettingBoxTest, LeavingBeforeTheReloadNoticeLeavesNoStaleNotice) {
  Boot();
  box->OnLanguageBtn(2);
  // Short enough that the notice for the choice above is still pending when the scene is replaced.
  tw.Advance(0.05);
  tw->LoadScene("MainScene");
  tw->Tick(0);
  int notices = 0;
  // Subscribed after the load, on the new scene's manager. A notice left over from the old screen
  // would raise the count to 2.
  UserManager::Ins->OnFinishLoadCfgsEvent.Subscribe(nullptr, [&notices] { ++notices; });
  tw.Advance(0.5);
  EXPECT_EQ(notices, 1) << "only the new screen's own announcement";
  EXPECT_EQ(LabelsNotIn("Japanese"), std::vector<std::string>{});
}

}  // namespace
