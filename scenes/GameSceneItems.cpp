/*
 * Builds an item button as a SkillItem holder with a tappable face beneath it; the icon and price
 * tag hang from that face. The item id picks the icon and shortcut key and is passed back to
 * SkillItem on a tap, so all three follow from one number.
 */
#include "scenes/GameSceneItems.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/fx/AutoScale.h"
#include "game/screens/SkillItem.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kButtonSize{150, 150};
constexpr float kIconSize = 86;
constexpr float kPulseFloor = 0.85f;

// An id other than 1 or 2 gets the undo icon, whereas ItemKey gives a key to 3 alone and 0 to
// unknown ids.
const char* ItemIcon(int32_t itemId) {
  if (itemId == 1) return sprites::kIconHammer;
  return itemId == 2 ? sprites::kIconChange : sprites::kIconUndo;
}

// The key that presses an item's button: h for the hammer, c for the change item, u for undo.
char ItemKey(int32_t itemId) {
  switch (itemId) {
    case 1:
      return 'h';
    case 2:
      return 'c';
    case 3:
      return 'u';
    default:
      return 0;
  }
}

// The price tag at the foot of the button: a diamond and the amount.
engine::Text* BuildPriceTag(engine::World& world, engine::GameObject* button) {
  // Spans -73 to -31 on the 150 high face, 2 above its bottom edge and 4 below the icon, whose
  // lower edge is at -27.
  engine::GameObject* tag =
      ui::Picture(world, button, "Price", sprites::kPanelInset, {0, -52, 0}, {124, 42})
          ->gameObject();
  ui::Picture(world, tag, "Diamond", sprites::kIconDiamond, {-38, 0, 0}, {30, 30});
  return ui::Label(world, tag, "needDiamondText", {14, 0, 0}, {76, 38}, 28,
                   engine::TextAlign::Center, ui::kInk);
}

}  // namespace

engine::GameObject* BuildItemButton(engine::World& world, engine::GameObject* parent,
                                    int32_t itemId, engine::Vec3 pos, const std::string& name) {
  engine::GameObject* obj = ui::Node(
      world, parent, name.empty() ? "OnItemBtn" + std::to_string(itemId) : name, pos, kButtonSize);
  auto* skill = obj->AddComponent<SkillItem>();
  skill->itemId = itemId;
  skill->button = ui::Button(world, obj, "Face", sprites::kButtonBlue, {0, 0, 0}, kButtonSize,
                             skill, [skill, itemId] { skill->OnItemBtn(itemId); });
  skill->button->shortcut = ItemKey(itemId);
  // The name must match the one given to ui::Button above.
  engine::GameObject* face = obj->FindChild("Face");
  skill->itemImg =
      ui::Picture(world, face, "itemImg", ItemIcon(itemId), {0, 16, 0}, {kIconSize, kIconSize})
          ->gameObject();
  skill->itemImg->AddComponent<AutoScale>()->minScale = kPulseFloor;
  skill->needDiamondText = BuildPriceTag(world, face);
  return obj;
}

}  // namespace scenes
