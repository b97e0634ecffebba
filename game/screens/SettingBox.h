#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class UIWordItem;
class UserManager;
struct ComfortSettings;

// The settings dialog: the sound and vibration switches, stored at once, and the interface
// language, chosen from a list that opens in place of the current language's name; and the
// comfort settings (theme, block colours, motion, the best-road hint), each a button that names its
// current value and switches to the other one, stored at once.
class SettingBox : public engine::Component {
 public:
  std::vector<std::string> selectedSprList;  // a switch's looks: 0 off, 1 on
  std::vector<engine::Image*> btnImgList;    // the switches: 0 sound effects, 1 vibration
  engine::GameObject* languageBox = nullptr;
  engine::GameObject* curLanguage = nullptr;  // carries the current language's name
  // Position i: language id i. Opening the list names each one and colours the current one.
  std::vector<engine::GameObject*> languageTextbtnList;
  engine::Color selectedColor;
  engine::Color unselectedColor;
  // The names of the comfort settings' current values: 0 theme, 1 block colours, 2 motion,
  // 3 the best-road hint.
  std::vector<UIWordItem*> comfortWordList;

  void OnEffectBtn();
  void OnVibratorBtn();
  void OnShowLanguageBoxBtn();
  void OnLanguageBtn(int32_t idx);
  void OnPointClick();
  void OnExitBtn();
  void OnThemeBtn();
  void OnBlockPaletteBtn();
  void OnMotionBtn();
  void OnBestRoadBtn();
  // Shows the live profile's settings, as the dialog's first showing would.
  void ShowAhead() override;

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
  void Show(const UserManager& user, const ComfortSettings& comfort);
  void Toggle(bool& flag, const char* key);
  void ToggleComfort(size_t setting);
  void ShowLanguageBox(bool open);
  void ShowCurLanguage(const UserManager& user);

  std::array<const char*, 3> languageStrList{"English", "简体中文", "日本語"};
};
