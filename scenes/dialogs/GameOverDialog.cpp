#include "scenes/dialogs/GameOverDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/platform/AndroidLayerNames.h"
#include "game/platform/AutoShowNative.h"
#include "game/screens/GameOverBox.h"
#include "scenes/BlockPiece.h"
#include "scenes/GameSceneItems.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{640, 860};
constexpr engine::Vec2 kStepSize{600, 480};
constexpr float kStepY = -150;
constexpr float kSummaryY = 215;
constexpr float kTextY = 150;
constexpr engine::Vec2 kNativeAdSize{640, 190};
constexpr float kNativeAdGap = 24;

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

// How the game ended: the score on the left, the highest block on the right, and a ribbon on
// the card's foot when the score is a new best.
void BuildSummary(engine::World& world, engine::GameObject* panel, GameOverBox& box) {
  engine::GameObject* card =
      ui::Picture(world, panel, "Summary", sprites::kPanelInset, {0, kSummaryY, 0}, {560, 190})
          ->gameObject();
  ui::WordLabel(world, card, "ScoreCaption", WordIds::Score, {-120, 50, 0}, {280, 44}, 30,
                ui::kInk);
  box.scoreText = ui::Label(world, card, "scoreText", {-120, -15, 0}, {280, 84}, 64,
                            engine::TextAlign::Center, ui::kInk);
  ui::WordLabel(world, card, "HighestCaption", WordIds::HighestBlock, {140, 62, 0}, {260, 40}, 26,
                ui::kInk);
  box.highestBlock = BuildBlockPiece(world, card, true);
  box.highestBlock->SetName("highestBlock");
  box.highestBlock->localPosition = {140, -22, 0};
  box.highestBlock->localScale = {0.6f, 0.6f, 1};
  engine::GameObject* ribbon =
      ui::Picture(world, card, "newBestObj", sprites::kButtonOrange, {0, -98, 0}, {260, 56})
          ->gameObject();
  ui::WordLabel(world, ribbon, "Text", WordIds::NewBest, {0, 3, 0}, {240, 44}, 30, ui::kWhite);
  box.newBestObj = ribbon;
  ribbon->SetActive(false);
}

// The item offer: the hammer, the change item and the undo with their prices, or no thanks.
engine::GameObject* BuildItemOffer(engine::World& world, engine::GameObject* panel,
                                   GameOverBox& box) {
  engine::GameObject* step = BuildStep(world, panel, "useItemHint", WordIds::UseItemOffer);
  BuildItemButton(world, step, 1, {-185, 0, 0});
  BuildItemButton(world, step, 2, {0, 0, 0});
  BuildItemButton(world, step, 3, {185, 0, 0}, "OnUndoBtn");
  ui::WordButton(world, step, "OnNoUseItemBtn", sprites::kButtonGrey, WordIds::NoThanks,
                 {0, -165, 0}, {300, 90}, &box, [&box] { box.OnNoUseItemBtn(); })
      ->cancel = true;
  return step;
}

// The question whether to start a new game.
engine::GameObject* BuildNewGameQuestion(engine::World& world, engine::GameObject* panel,
                                         GameOverBox& box) {
  engine::GameObject* step = BuildStep(world, panel, "overHint", WordIds::NewGameQuestion);
  ui::WordButton(world, step, "OnOverYesBtn", sprites::kButtonGreen, WordIds::Yes, {0, -10, 0},
                 {340, 110}, &box, [&box] { box.OnOverYesBtn(); });
  ui::WordButton(world, step, "OnOverNoBtn", sprites::kButtonGrey, WordIds::No, {0, -150, 0},
                 {300, 90}, &box, [&box] { box.OnOverNoBtn(); })
      ->cancel = true;
  return step;
}

// Under the panel, the place that the native advert fills while the dialog shows: the panel
// moves up to keep the two in the middle, and on a short screen the dialog shrinks as one.
void BuildNativeAdPlace(engine::World& world, const ui::Dialog& dialog) {
  engine::GameObject* panel = dialog.panel;
  panel->localPosition.y += (kNativeAdSize.y + kNativeAdGap) / 2;
  const float y =
      panel->localPosition.y - panel->sizeDelta.y / 2 - kNativeAdGap - kNativeAdSize.y / 2;
  ui::Node(world, dialog.root, AndroidLayer::kNativeAdPlace, {0, y, 0}, kNativeAdSize)
      ->AddComponent<AutoShowNative>();
  dialog.root->GetComponent<engine::ShrinkToFit>()->minSize.y += kNativeAdSize.y + kNativeAdGap;
}

}  // namespace

engine::GameObject* BuildGameOverBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "gameOverBox", kPanelSize, WordIds::GameOver);
  auto& box = *dialog.root->AddComponent<GameOverBox>();
  BuildSummary(world, dialog.panel, box);
  box.useItemHint = BuildItemOffer(world, dialog.panel, box);
  box.overHint = BuildNewGameQuestion(world, dialog.panel, box);
  box.overHint->SetActive(false);
  BuildNativeAdPlace(world, dialog);
  return dialog.root;
}

}  // namespace scenes
