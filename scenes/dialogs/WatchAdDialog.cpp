/*
 * Builds the two places where an advert is offered for diamonds: a dialog with a prize and a watch
 * button, and a small button for use on other screens. Both follow the same steps: add the game
 * component to its object, make the widgets with callbacks that hold a pointer to that component,
 * then hand it the text it is to fill in.
 */
#include "scenes/dialogs/WatchAdDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/ADItem.h"
#include "game/screens/WatchADBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/RewardParts.h"

namespace scenes {

engine::GameObject* BuildWatchAdBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "watchAdBox", {620, 620}, WordIds::FreeDiamonds);
  auto* box = dialog.root->AddComponent<WatchADBox>();
  box->hintText = reward::DiamondPrize(world, dialog.panel, {0, 40, 0});
  reward::ShowWord(reward::AdvertButton(world, dialog.panel, "WatchAdBtn", {0, -210, 0}, {400, 120},
                                        box, [box] { box->WatchAdBtn(); }),
                   WordIds::WatchAd);
  ui::CloseButton(world, dialog, "OnExitBtn", box, [box] { box->OnExitBtn(); });
  return dialog.root;
}

engine::GameObject* BuildADItem(engine::World& world, engine::GameObject* parent,
                                engine::Vec3 pos) {
  engine::GameObject* obj = ui::Node(world, parent, "ADItem", pos, {230, 88});
  auto* item = obj->AddComponent<ADItem>();
  engine::Text* amount = reward::AdvertButton(world, obj, "OnADBtn", {0, 0, 0}, {230, 88}, item,
                                              [item] { item->OnADBtn(); });
  // AdvertButton's text serves as the amount here. It is set to the left because the diamond, a
  // child of the text, sits 50 to the right of its centre.
  amount->alignment = engine::TextAlign::Left;
  ui::Picture(world, amount->gameObject(), "Diamond", sprites::kIconDiamond, {50, 0, 0}, {44, 44});
  item->getDiamondText = amount;
  return obj;
}

}  // namespace scenes
