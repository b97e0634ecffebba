#include "scenes/dialogs/SettingsDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/WordIds.h"
#include "game/screens/SettingBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{620, 680};
constexpr float kRowX = 170;  // centre of the switches and of the language button
constexpr float kLanguageRowY = -70;
constexpr engine::Vec2 kLanguageButtonSize{230, 72};
constexpr int kLanguageCount = 3;
constexpr engine::Color kSelectedColor{1, 0.55f, 0.1f, 1};
constexpr engine::Color kUnselectedColor{0.27f, 0.22f, 0.38f, 0.6f};

// One row: an icon and the localised name of the setting on the left.
void BuildRowCaption(engine::World& world, engine::GameObject* panel, const char* name,
                     const char* icon, int32_t wordId, float y) {
  ui::Picture(world, panel, name, icon, {-225, y, 0}, {64, 64});
  ui::WordLabel(world, panel, std::string(name) + "Caption", wordId, {-50, y, 0}, {220, 60}, 38,
                ui::kInk)
      ->alignment = engine::TextAlign::Left;
}

engine::Image* BuildSwitch(engine::World& world, engine::GameObject* panel, const char* name,
                           float y, SettingBox& box, void (SettingBox::*toggle)()) {
  engine::Button* button = ui::Button(world, panel, name, sprites::kSwitchOn, {kRowX, y, 0},
                                      {140, 70}, &box, [&box, toggle] { (box.*toggle)(); });
  return button->gameObject()->GetComponent<engine::Image>();
}

// The open list: a see-through cover over the whole screen that closes the list when tapped
// beside it, holding one button per language where the language button stands.
engine::GameObject* BuildLanguageBox(engine::World& world, engine::GameObject* root,
                                     SettingBox& box) {
  engine::GameObject* cover = world.CreateObject("languageBox", root);
  cover->anchorMin = {0, 0};
  cover->anchorMax = {1, 1};
  cover->sizeDelta = {0, 0};
  cover->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  cover->AddComponent<engine::Button>()->onClick.Subscribe(&box, [&box] { box.OnPointClick(); });
  const float pitch = kLanguageButtonSize.y + 10;
  engine::GameObject* list =
      ui::Picture(world, cover, "List", sprites::kPanel, {kRowX, kLanguageRowY - pitch, 0},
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
  BuildRowCaption(world, dialog.panel, "Sound", sprites::kIconSound, WordIds::Sound, 150);
  box.btnImgList.push_back(
      BuildSwitch(world, dialog.panel, "OnEffectBtn", 150, box, &SettingBox::OnEffectBtn));
  BuildRowCaption(world, dialog.panel, "Vibration", sprites::kIconVibration, WordIds::Vibration,
                  40);
  box.btnImgList.push_back(
      BuildSwitch(world, dialog.panel, "OnVibratorBtn", 40, box, &SettingBox::OnVibratorBtn));
  BuildRowCaption(world, dialog.panel, "Language", sprites::kIconStar, WordIds::Language,
                  kLanguageRowY);
  engine::Button* current = ui::Button(
      world, dialog.panel, "OnShowLanguageBoxBtn", sprites::kButtonBlue, {kRowX, kLanguageRowY, 0},
      kLanguageButtonSize, &box, [&box] { box.OnShowLanguageBoxBtn(); });
  ui::Label(world, current->gameObject(), "Text", {0, 2, 0}, kLanguageButtonSize, 34);
  box.curLanguage = current->gameObject();
  ui::WordButton(world, dialog.panel, "OnExitBtn", sprites::kButtonGreen, WordIds::Close,
                 {0, -kPanelSize.y / 2 + 90, 0}, {300, 100}, &box, [&box] { box.OnExitBtn(); });
  box.languageBox = BuildLanguageBox(world, dialog.root, box);
  return dialog.root;
}

}  // namespace scenes
