#include "scenes/dialogs/StartFromDialog.h"

#include "engine/GameObject.h"
#include "game/config/WordIds.h"
#include "scenes/UiKit.h"

namespace scenes {

engine::GameObject* BuildStartFromBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "startFromBox", {620, 520}, WordIds::StartFrom);
  engine::GameObject* root = dialog.root;
  ui::CloseButton(world, dialog, "OnExitBtn", nullptr, [root] { root->SetActive(false); });
  return root;
}

}  // namespace scenes
