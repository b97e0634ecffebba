/*
 * Builds a dialog whose panel holds two steps in the same place, an item offer and a new-game
 * question, of which only the offer starts active. BuildStep makes the common frame and text, and
 * the two step builders add buttons that call back into the GameOverBox on the dialog's root. The
 * box keeps both step objects, so it can swap one for the other without rebuilding anything.
 */
#include "scenes/dialogs/GameOverDialog.h"

#include "engine/GameObject.h"
#include "game/config/WordIds.h"
#include "game/screens/GameOverBox.h"
#include "scenes/GameSceneItems.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{640, 640};
constexpr engine::Vec2 kStepSize{600, 480};
// Lowers the step so that it spans 180 down to -300 in a panel reaching from 320 to -320, which
// leaves the top for the title.
constexpr float kStepY = -60;
constexpr float kTextY = 150;

// One step of the dialog: its question on top, its buttons below, filling the panel under the
// title.
engine::GameObject* BuildStep(engine::World& world, engine::GameObject* panel, const char* name,
                              int32_t textWordId) {
  // Positions inside a step are relative to its centre, so the text at 150 ends up at 90 in the
  // panel.
  engine::GameObject* step = ui::Node(world, panel, name, {0, kStepY, 0}, kStepSize);
  ui::WordLabel(world, step, "Text", textWordId, {0, kTextY, 0}, {kStepSize.x - 40, 110}, 36,
                ui::kInk);
  return step;
}

// The item offer: the hammer and the change item with their prices, or no thanks.
engine::GameObject* BuildItemOffer(engine::World& world, engine::GameObject* panel,
                                   GameOverBox& box) {
  engine::GameObject* step = BuildStep(world, panel, "useItemHint", WordIds::UseItemOffer);
  // The third argument is the item's id, and the two buttons stand evenly about the middle.
  BuildItemButton(world, step, 1, {-100, 0, 0});
  BuildItemButton(world, step, 2, {100, 0, 0});
  ui::WordButton(world, step, "OnNoUseItemBtn", sprites::kButtonGrey, WordIds::NoThanks,
                 {0, -165, 0}, {300, 90}, &box, [&box] { box.OnNoUseItemBtn(); });
  return step;
}

// The question whether to start a new game.
engine::GameObject* BuildNewGameQuestion(engine::World& world, engine::GameObject* panel,
                                         GameOverBox& box) {
  engine::GameObject* step = BuildStep(world, panel, "overHint", WordIds::NewGameQuestion);
  ui::WordButton(world, step, "OnOverYesBtn", sprites::kButtonGreen, WordIds::Yes, {0, -10, 0},
                 {340, 110}, &box, [&box] { box.OnOverYesBtn(); });
  ui::WordButton(world, step, "OnOverNoBtn", sprites::kButtonGrey, WordIds::No, {0, -150, 0},
                 {300, 90}, &box, [&box] { box.OnOverNoBtn(); });
  return step;
}

}  // namespace

engine::GameObject* BuildGameOverBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "gameOverBox", kPanelSize, WordIds::GameOver);
  auto& box = *dialog.root->AddComponent<GameOverBox>();
  box.useItemHint = BuildItemOffer(world, dialog.panel, box);
  box.overHint = BuildNewGameQuestion(world, dialog.panel, box);
  // Both steps cover the same area, so leaving this one active would draw the question over the
  // offer.
  box.overHint->SetActive(false);
  return dialog.root;
}

}  // namespace scenes
