#include "scenes/dialogs/ChangeBlockAreaDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/ChangeBlockAreaBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/RewardParts.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kGreatJobSize{730, 920};
constexpr engine::Vec2 kExcellentSize{730, 680};
constexpr float kSideScale = 0.68f;
constexpr float kSideX = 215;
// The scale's bands are 60 units wide each side of its middle, as the multiplier reads them.
constexpr engine::Vec2 kScaleSize{600, 84};

// The piece in the middle is the one the panel announces; the two beside it are its neighbours.
std::vector<engine::GameObject*> Pieces(engine::World& world, engine::GameObject* panel, float y) {
  engine::GameObject* row = ui::Node(world, panel, "Blocks", {0, y, 0}, {kGreatJobSize.x, 200});
  reward::Glow(world, row, "Glow", {0, 0, 0}, 380);
  return reward::BlockRow(
      world, row,
      {{{0, 0, 0}, 1}, {{-kSideX, -20, 0}, kSideScale}, {{kSideX, -20, 0}, kSideScale}});
}

void Hint(engine::World& world, engine::GameObject* panel, int32_t wordId, float y) {
  ui::WordLabel(world, panel, "Hint", wordId, {0, y, 0}, {kGreatJobSize.x - 100, 56}, 36, ui::kInk);
}

// The new largest value, the pointer over the multiplier scale, the advert claim and the way out.
void BuildGreatJob(engine::World& world, engine::GameObject* panel, ChangeBlockAreaBox& box) {
  Hint(world, panel, WordIds::GreatJobHint, 300);
  box.greatJobBlockList = Pieces(world, panel, 130);
  ui::Picture(world, panel, "Scale", sprites::kMultiplierScale, {0, -95, 0}, kScaleSize);
  box.arrow =
      ui::Picture(world, panel, "arrow", sprites::kIconArrow, {0, -15, 0}, {64, 64})->gameObject();
  box.claimRateText = reward::AdvertButton(world, panel, "OnClaimBtn", {0, -240, 0}, {440, 124},
                                           &box, [&box] { box.OnClaimBtn(); });
  ui::WordButton(world, panel, "OnGreatJobExitBtn", sprites::kButtonGrey, WordIds::NoThanks,
                 {0, -370, 0}, {280, 80}, &box, [&box] { box.OnGreatJobExitBtn(); })
      ->cancel = true;
}

// The new smallest value, between the value that leaves the board and the next one up.
void BuildExcellent(engine::World& world, engine::GameObject* panel, ChangeBlockAreaBox& box) {
  Hint(world, panel, WordIds::ExcellentHint, 190);
  box.excellentBlockList = Pieces(world, panel, 25);
  ui::WordButton(world, panel, "OnExcellentExitBtn", sprites::kButtonBlue, WordIds::Ok,
                 {0, -210, 0}, {360, 116}, &box, [&box] { box.OnExcellentExitBtn(); })
      ->cancel = true;
}

}  // namespace

engine::GameObject* BuildChangeBlockAreaBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "ChangeBlockAreaBox", kGreatJobSize, WordIds::GreatJob);
  auto& box = *dialog.root->AddComponent<ChangeBlockAreaBox>();
  box.greatJob = dialog.panel;
  box.greatJob->SetName("greatJob");
  BuildGreatJob(world, box.greatJob, box);
  box.Excellent =
      ui::TitledPanel(world, dialog.root, "Excellent", kExcellentSize, WordIds::Excellent);
  BuildExcellent(world, box.Excellent, box);
  box.Excellent->SetActive(false);
  return dialog.root;
}

}  // namespace scenes
