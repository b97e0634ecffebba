#include "scenes/dialogs/SettingsDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/UIWordItem.h"
#include "game/config/WordIds.h"
#include "game/screens/SettingBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{640, 1000};
constexpr float kRowX = 185;  // centre of the switches and of the value buttons
constexpr float kRowPitch = 104;
constexpr float kSoundRowY = 330;
constexpr float kVibrationRowY = kSoundRowY - kRowPitch;
constexpr float kLanguageRowY = kVibrationRowY - kRowPitch;
constexpr float kThemeRowY = kLanguageRowY - kRowPitch;
constexpr engine::Vec2 kLanguageButtonSize{220, 76};
// One size for the writing on every value button, so that the rows read alike; the longest
// value ("Colour-vision safe") fits at it.
constexpr int kValueFontSize = 28;
// The captions end 8 units short of the widest value buttons; the longest caption (Japanese,
// seven characters) fits at this size.
constexpr float kCaptionLeft = -185;
constexpr float kCaptionGap = 8;
constexpr float kCaptionWidth = kRowX - kLanguageButtonSize.x / 2 - kCaptionGap - kCaptionLeft;
constexpr float kCaptionFontSize = 33;
constexpr int kLanguageCount = 3;
// Dark enough to read on the list's light buttons (Night writes both light on dark ones).
constexpr engine::Color kSelectedColor{0.7f, 0.27f, 0, 1};
constexpr engine::Color kUnselectedColor{0.27f, 0.22f, 0.38f, 0.85f};

// The left of a row: the setting's icon on a round badge and its localised name.
void BuildRowCaption(engine::World& world, engine::GameObject* panel, const char* name,
                     const char* icon, int32_t wordId, float y) {
  engine::GameObject* badge =
      ui::Picture(world, panel, name, sprites::kButtonRound, {-235, y, 0}, {76, 76})->gameObject();
  ui::Picture(world, badge, "Icon", icon, {0, 0, 0}, {46, 46});
  ui::WordLabel(world, panel, std::string(name) + "Caption", wordId,
                {kCaptionLeft + kCaptionWidth / 2, y, 0}, {kCaptionWidth, 60}, kCaptionFontSize,
                ui::kInk)
      ->alignment = engine::TextAlign::Left;
}

struct ComfortRow {
  const char* name;
  const char* icon;
  int32_t wordId;
  const char* buttonName;
  void (SettingBox::*toggle)();
};

// A comfort setting's row: a button that names the current value and switches to the other;
// returns the value's label.
UIWordItem* BuildComfortRow(engine::World& world, engine::GameObject* panel, const ComfortRow& row,
                            float y, SettingBox& box) {
  BuildRowCaption(world, panel, row.name, row.icon, row.wordId, y);
  auto toggle = row.toggle;
  engine::Button* button =
      ui::Button(world, panel, row.buttonName, sprites::kButtonBlue, {kRowX, y, 0},
                 kLanguageButtonSize, &box, [&box, toggle] { (box.*toggle)(); });
  engine::Text* value =
      ui::WordLabel(world, button->gameObject(), "Text", 0, {0, 2, 0},
                    {kLanguageButtonSize.x - 20, kLanguageButtonSize.y}, kValueFontSize);
  return value->gameObject()->GetComponent<UIWordItem>();
}

struct SwitchRow {
  const char* name;
  const char* icon;
  int32_t wordId;
  float y;
  const char* buttonName;
  void (SettingBox::*toggle)();
};

// A row with a switch on the right; returns the switch's picture.
engine::Image* BuildSwitchRow(engine::World& world, engine::GameObject* panel, const SwitchRow& row,
                              SettingBox& box) {
  BuildRowCaption(world, panel, row.name, row.icon, row.wordId, row.y);
  auto toggle = row.toggle;
  engine::Button* button =
      ui::Button(world, panel, row.buttonName, sprites::kSwitchOn, {kRowX, row.y, 0}, {140, 70},
                 &box, [&box, toggle] { (box.*toggle)(); });
  return button->gameObject()->GetComponent<engine::Image>();
}

// The language row: the button that shows the current language's name and opens the list.
engine::GameObject* BuildLanguageRow(engine::World& world, engine::GameObject* panel,
                                     SettingBox& box) {
  BuildRowCaption(world, panel, "Language", sprites::kIconStar, WordIds::Language, kLanguageRowY);
  engine::Button* button = ui::Button(world, panel, "OnShowLanguageBoxBtn", sprites::kButtonBlue,
                                      {kRowX, kLanguageRowY, 0}, kLanguageButtonSize, &box,
                                      [&box] { box.OnShowLanguageBoxBtn(); });
  ui::Label(world, button->gameObject(), "Text", {0, 2, 0}, kLanguageButtonSize, kValueFontSize);
  return button->gameObject();
}

// The open list: a see-through cover over the whole screen that closes the list when tapped
// beside it, holding one button per language, rising from the language button so that it leaves
// the close button in sight.
engine::GameObject* BuildLanguageBox(engine::World& world, engine::GameObject* root,
                                     SettingBox& box) {
  engine::GameObject* cover = ui::Filler(world, root, "languageBox");
  cover->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  auto* closer = cover->AddComponent<engine::Button>();
  closer->onClick.Subscribe(&box, [&box] { box.OnPointClick(); });
  closer->cancel = true;  // Escape closes the list as a tap beside it does
  closer->focusTarget = false;
  const float pitch = kLanguageButtonSize.y + 10;
  engine::GameObject* list =
      ui::Picture(world, cover, "List", sprites::kPanel, {kRowX, kLanguageRowY + pitch, 0},
                  {kLanguageButtonSize.x + 30, pitch * kLanguageCount + 20})
          ->gameObject();
  for (int i = 0; i < kLanguageCount; ++i) {
    const engine::Vec3 pos{0, pitch * static_cast<float>(1 - i), 0};
    engine::Button* button =
        ui::Button(world, list, "OnLanguageBtn" + std::to_string(i), sprites::kPanelInset, pos,
                   kLanguageButtonSize, &box, [&box, i] { box.OnLanguageBtn(i); });
    ui::Label(world, button->gameObject(), "Text", {0, 0, 0}, kLanguageButtonSize, 34,
              engine::TextAlign::Center, ui::kInk);
    box.languageTextbtnList.push_back(button->gameObject());
  }
  cover->SetActive(false);
  return cover;
}

}  // namespace

engine::GameObject* BuildSettingBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "settingBox", kPanelSize, WordIds::Settings);
  auto& box = *dialog.root->AddComponent<SettingBox>();
  box.selectedSprList = {sprites::kSwitchOff, sprites::kSwitchOn};
  box.selectedColor = kSelectedColor;
  box.unselectedColor = kUnselectedColor;
  const SwitchRow switches[] = {
      {"Sound", sprites::kIconSound, WordIds::Sound, kSoundRowY, "OnEffectBtn",
       &SettingBox::OnEffectBtn},
      {"Vibration", sprites::kIconVibration, WordIds::Vibration, kVibrationRowY, "OnVibratorBtn",
       &SettingBox::OnVibratorBtn},
  };
  for (const SwitchRow& row : switches) {
    box.btnImgList.push_back(BuildSwitchRow(world, dialog.panel, row, box));
  }
  box.curLanguage = BuildLanguageRow(world, dialog.panel, box);
  const ComfortRow comfort[] = {
      {"Theme", sprites::kIconMoon, WordIds::Theme, "OnThemeBtn", &SettingBox::OnThemeBtn},
      {"BlockColours", sprites::kIconPalette, WordIds::BlockColours, "OnBlockPaletteBtn",
       &SettingBox::OnBlockPaletteBtn},
      {"Motion", sprites::kIconMotion, WordIds::Motion, "OnMotionBtn", &SettingBox::OnMotionBtn},
      {"BestRoad", sprites::kIconRoad, WordIds::BestRoad, "OnBestRoadBtn",
       &SettingBox::OnBestRoadBtn},
  };
  float y = kThemeRowY;
  for (const ComfortRow& row : comfort) {
    box.comfortWordList.push_back(BuildComfortRow(world, dialog.panel, row, y, box));
    y -= kRowPitch;
  }
  ui::WordButton(world, dialog.panel, "OnExitBtn", sprites::kButtonGreen, WordIds::Close,
                 {0, -kPanelSize.y / 2 + 90, 0}, {300, 100}, &box, [&box] { box.OnExitBtn(); })
      ->cancel = true;
  box.languageBox = BuildLanguageBox(world, dialog.root, box);
  return dialog.root;
}

}  // namespace scenes
