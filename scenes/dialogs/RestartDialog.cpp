/*
 * Lays out the question whether to start over, with a yes and a no that both call the RestartBox
 * on the dialog's root.
 */
#include "scenes/dialogs/RestartDialog.h"

#include "engine/GameObject.h"
#include "game/config/WordIds.h"
#include "game/screens/RestartBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {

engine::GameObject* BuildRestartBox(engine::World& world, engine::GameObject* canvas) {
  constexpr engine::Vec2 kPanelSize{620, 580};
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "restartBox", kPanelSize, WordIds::NewGame);
  auto& box = *dialog.root->AddComponent<RestartBox>();
  ui::WordLabel(world, dialog.panel, "Text", WordIds::RestartQuestion, {0, 80, 0}, {540, 130}, 36,
                ui::kInk);
  // No cancel flag here: a restart needs a deliberate press.
  ui::WordButton(world, dialog.panel, "OnSureBtn", sprites::kButtonGreen, WordIds::Yes, {0, -85, 0},
                 {340, 110}, &box, [&box] { box.OnSureBtn(); });
  // Escape chooses this button, so leaving the dialog counts as a no. Its top at -155 stays 15
  // units below the other button.
  ui::WordButton(world, dialog.panel, "OnNoBtn", sprites::kButtonGrey, WordIds::No, {0, -200, 0},
                 {300, 90}, &box, [&box] { box.OnNoBtn(); })
      ->cancel = true;
  return dialog.root;
}

}  // namespace scenes
