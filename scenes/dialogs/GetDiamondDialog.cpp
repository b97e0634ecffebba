/*
 * Puts together the diamonds-received dialog: a GetDiamondBox on its root is handed the amount
 * label to write, and the one button calls back into that same component.
 */
#include "scenes/dialogs/GetDiamondDialog.h"

#include "engine/GameObject.h"
#include "game/config/WordIds.h"
#include "game/screens/GetDiamondBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/RewardParts.h"

namespace scenes {

engine::GameObject* BuildGetDiamondBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "getDiamondBox", {640, 600}, WordIds::DiamondsReceived);
  auto* box = dialog.root->AddComponent<GetDiamondBox>();
  box->hintText = reward::DiamondPrize(world, dialog.panel, {0, 30, 0});
  // With nothing to decline, the only button also carries the cancel flag, so Escape acts as a tap
  // on it.
  ui::WordButton(world, dialog.panel, "OnSureBtn", sprites::kButtonBlue, WordIds::Ok, {0, -200, 0},
                 {320, 110}, box, [box] { box->OnSureBtn(); })
      ->cancel = true;
  return dialog.root;
}

}  // namespace scenes
