/*
 * Shows and changes the player's settings. Each button changes the live value, has it stored and
 * redraws from the live settings, so the dialog holds no state of its own. The sound and vibration
 * switches go through Toggle, and the four comfort settings through ToggleComfort and one shared
 * table. Choosing a language also reloads the configuration, and the list of languages and the
 * current name take turns on the screen.
 */
#include "game/screens/SettingBox.h"

#include <iterator>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/UIWordItem.h"
#include "game/config/WordIds.h"
#include "game/profile/Comfort.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

// The object must have a Text on it or below it, as the result is dereferenced unchecked.
engine::Text& LabelOf(const engine::GameObject* obj) {
  return *obj->GetComponentInChildren<engine::Text>();
}

// A comfort setting: its stored key, its value in the settings and the word of its value 0 (the
// word of value 1 follows it).
struct ComfortRow {
  const char* key;
  int32_t ComfortSettings::*value;
  int32_t firstWord;
};
// The row order is shared: the On...Btn methods pass these positions to ToggleComfort, and
// comfortWordList names the values in the same order. Move a row only together with both.
constexpr ComfortRow kComfortRows[] = {
    {Comfort::kThemeKey, &ComfortSettings::theme, WordIds::ThemeDay},
    {Comfort::kBlockPaletteKey, &ComfortSettings::blockPalette, WordIds::ColoursStandard},
    {Comfort::kReduceMotionKey, &ComfortSettings::reduceMotion, WordIds::MotionFull},
    {Comfort::kBestRoadHintKey, &ComfortSettings::bestRoadHint, WordIds::BestRoadOff},
};

}  // namespace

void SettingBox::Refresh() {
  Show(engine::Need(UserManager::Ins), Comfort::Of(world()));
}

// Built ahead, the dialog is in a world of its own: the settings are those of the profile's.
void SettingBox::ShowAhead() {
  if (UserManager::Ins) Show(*UserManager::Ins, Comfort::Of(UserManager::Ins->world()));
}

void SettingBox::Show(const UserManager& user, const ComfortSettings& comfort) {
  btnImgList[0]->sprite = selectedSprList[user.isEffectOn ? 1 : 0];
  btnImgList[1]->sprite = selectedSprList[user.isShakeOn ? 1 : 0];
  ShowCurLanguage(user);
  for (size_t i = 0; i < comfortWordList.size() && i < std::size(kComfortRows); ++i) {
    // Value 0 shows firstWord and value 1 the word after it, so the two words must have adjacent
    // ids.
    comfortWordList[i]->wordId = kComfortRows[i].firstWord + comfort.*kComfortRows[i].value;
    comfortWordList[i]->UpdateShow();
  }
}

void SettingBox::ShowCurLanguage(const UserManager& user) {
  // The language id is used directly as an index, so it must be 0, 1 or 2; OnLanguageBtn rejects
  // other choices.
  LabelOf(curLanguage).text = languageStrList[static_cast<size_t>(user.languageID)];
}

// The flag is a reference to the profile's own field, so the change is live before it is stored as
// 1 or 0 under the key.
void SettingBox::Toggle(bool& flag, const char* key) {
  flag = !flag;
  Utils::StoreInt(*world().services().prefs, key, flag ? 1 : 0);
  Refresh();
}

void SettingBox::ToggleComfort(size_t setting) {
  const ComfortRow& row = kComfortRows[setting];
  // Works for settings that hold 0 or 1: 1 - 0 turns it on and 1 - 1 turns it off. The setting is
  // changed before Refresh reads it back.
  Comfort::Set(world(), row.key, 1 - Comfort::Of(world()).*row.value);
  Refresh();
}

void SettingBox::OnThemeBtn() {
  ToggleComfort(0);
}

void SettingBox::OnBlockPaletteBtn() {
  ToggleComfort(1);
}

void SettingBox::OnMotionBtn() {
  ToggleComfort(2);
}

void SettingBox::OnBestRoadBtn() {
  ToggleComfort(3);
}

void SettingBox::OnEffectBtn() {
  Toggle(engine::Need(UserManager::Ins).isEffectOn, "isEffectOn");
}

void SettingBox::OnVibratorBtn() {
  Toggle(engine::Need(UserManager::Ins).isShakeOn, "isShakeOn");
}

void SettingBox::ShowLanguageBox(bool open) {
  // The two are opposites, so either the list or the current name is visible, not both.
  languageBox->SetActive(open);
  curLanguage->SetActive(!open);
}

void SettingBox::OnShowLanguageBoxBtn() {
  ShowLanguageBox(true);
  const auto current = static_cast<size_t>(engine::Need(UserManager::Ins).languageID);
  // Stops at the shorter list, so a button without a name keeps its label.
  for (size_t i = 0; i < languageTextbtnList.size() && i < languageStrList.size(); ++i) {
    engine::Text& label = LabelOf(languageTextbtnList[i]);
    label.text = languageStrList[i];
    label.color = i == current ? selectedColor : unselectedColor;
  }
}

// The labels follow when the reload reports that it is done; the name here changes at once.
void SettingBox::OnLanguageBtn(int32_t idx) {
  if (idx < 0 || idx >= static_cast<int32_t>(languageStrList.size())) return;  // no such language
  const auto lan = static_cast<LocalLanguage>(idx);
  // The profile and the language in use are both switched before the reload starts, so it begins
  // with the new language in place.
  engine::Need(UserManager::Ins).languageID = lan;
  CommonFunc::SetUseLanguage(world(), lan);
  engine::Need(CfgMgr::Instance).LoadConfigs();
  ShowLanguageBox(false);
  ShowCurLanguage(engine::Need(UserManager::Ins));
}

void SettingBox::OnPointClick() {
  ShowLanguageBox(false);
}

void SettingBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
