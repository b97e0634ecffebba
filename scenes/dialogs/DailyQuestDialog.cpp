/*
 * Builds a dialog with three quest rows and hands each row's widgets to a TaskItem component on
 * that row. BuildDailyQuestBox creates the dialog and its DailyQuestBox, then calls BuildTaskItem
 * once per id; the id picks the row's height, its entry in kQuests and the component's itemId.
 * BuildProgress and BuildReward both fill in that same TaskItem, so the bar, the count and the
 * claim button are reached through it afterwards. No quest progress is read here.
 */
#include "scenes/dialogs/DailyQuestDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/DailyQuestBox.h"
#include "game/screens/TaskItem.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{700, 780};
constexpr engine::Vec2 kRowSize{640, 170};
constexpr engine::Vec2 kBarSize{330, 38};
constexpr float kTextX = -45;  // middle of the description and the bar
// Centres the 176-wide claim button so that it spans 137 to 313, clear of the bar's end at 120 and
// inside the row's edge at 320.
constexpr float kRewardX = 225;

struct Quest {
  int32_t wordId;
  const char* icon;
};
// By quest id: adverts watched, items used, merges.
constexpr Quest kQuests[] = {{WordIds::QuestWatchAds, sprites::kIconVideo},
                             {WordIds::QuestUseItems, sprites::kIconHammer},
                             {WordIds::QuestMerge, sprites::kIconStar}};

// The bar: its back, the fill that shows the progress, and the count over both.
void BuildProgress(engine::World& world, engine::GameObject* row, TaskItem& task) {
  engine::GameObject* back =
      ui::Picture(world, row, "Progress", sprites::kProgressBack, {kTextX, -30, 0}, kBarSize)
          ->gameObject();
  task.slider = ui::Picture(world, back, "slider", sprites::kProgressFill, {0, 0, 0}, kBarSize);
  task.slider->fillMethod = engine::FillMethod::Horizontal;
  task.progressText = ui::Label(world, back, "progressText", {0, 1, 0}, kBarSize, 28);
}

// The reward, covered by the claim button once the target is met.
void BuildReward(engine::World& world, engine::GameObject* row, TaskItem& task) {
  engine::GameObject* prize = ui::Node(world, row, "Reward", {kRewardX, 0, 0}, {170, 60});
  ui::Picture(world, prize, "Diamond", sprites::kIconDiamond, {-52, 0, 0}, {52, 52});
  ui::Label(world, prize, "Amount", {22, 0, 0}, {110, 50}, 34, engine::TextAlign::Center, ui::kInk)
      ->text = "+100";
  // Built after the prize at the same centre and slightly wider, 176 against 170, so it hides both
  // the diamond and the amount while it is active.
  task.claimBtn = ui::WordButton(world, row, "OnClaimBtn", sprites::kButtonGreen, WordIds::Claim,
                                 {kRewardX, 0, 0}, {176, 96}, &task, [&task] { task.OnClaimBtn(); })
                      ->gameObject();
}

void BuildTaskItem(engine::World& world, engine::GameObject* panel, int32_t id) {
  // Rows are 170 high and 190 apart, leaving 20 between them: ids 0, 1 and 2 sit at 160, -30 and
  // -220.
  const float y = 160 - 190.0f * static_cast<float>(id);
  engine::GameObject* row = ui::Picture(world, panel, "TaskItem" + std::to_string(id),
                                        sprites::kPanelInset, {0, y, 0}, kRowSize)
                                ->gameObject();
  auto& task = *row->AddComponent<TaskItem>();
  task.itemId = id;
  // The id indexes the table directly, so the loop in BuildDailyQuestBox must not run past the
  // entries of kQuests.
  const Quest& quest = kQuests[id];
  ui::Picture(world, row, "Icon", quest.icon, {-255, 0, 0}, {92, 92});
  engine::Text* description = ui::WordLabel(world, row, "Description", quest.wordId,
                                            {kTextX, 30, 0}, {kBarSize.x, 50}, 32, ui::kInk);
  // The label shares the bar's middle and width, so its text starts level with the bar's left end
  // at -210.
  description->alignment = engine::TextAlign::Left;
  BuildProgress(world, row, task);
  BuildReward(world, row, task);
}

}  // namespace

engine::GameObject* BuildDailyQuestBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "dailyQuestBox", kPanelSize, WordIds::DailyQuests);
  auto& box = *dialog.root->AddComponent<DailyQuestBox>();
  for (int32_t id = 0; id < 3; ++id) BuildTaskItem(world, dialog.panel, id);
  ui::CloseButton(world, dialog, "OnExitBtn", &box, [&box] { box.OnExitBtn(); });
  return dialog.root;
}

}  // namespace scenes
