/*
 * Shows a Yes/No box on the canvas, building it on first use. No only deactivates the box, so the
 * next prompt finds it by name and activates it again instead of building a second one.
 */
#include "app/common/QuitPrompt.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/WordIds.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace upmerge::app {
namespace {

namespace ui = scenes::ui;

constexpr const char* kName = "quitBox";
constexpr engine::Vec2 kPanelSize{560, 420};

// The owner of the dialog's button handlers.
class QuitBox final : public engine::Component {};

engine::GameObject* BuildQuitBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog = ui::BuildDialog(world, canvas, kName, kPanelSize, WordIds::Quit);
  auto* box = dialog.root->AddComponent<QuitBox>();
  engine::GameObject* root = dialog.root;
  ui::WordButton(world, dialog.panel, "OnQuitYesBtn", sprites::kButtonGreen, WordIds::Yes,
                 {0, -20, 0}, {300, 100}, box, [&world] { world.services().device->Quit(); });
  // Marked as the cancel button, which is how Escape comes to mean No.
  ui::WordButton(world, dialog.panel, "OnQuitNoBtn", sprites::kButtonGrey, WordIds::No,
                 {0, -140, 0}, {300, 100}, box, [root] { root->SetActive(false); })
      ->cancel = true;
  return root;
}

}  // namespace

void ShowQuitPrompt(engine::World& world) {
  engine::GameObject* canvas = world.Find("Canvas");  // the menu's
  // Without a canvas there is nothing to put the box on, and the request is dropped.
  if (!canvas) return;
  engine::GameObject* box = canvas->FindChild(kName);
  if (!box) box = BuildQuitBox(world, canvas);
  box->SetActive(true);
}

}  // namespace upmerge::app
