#include "scenes/MainScene.h"

#include <iterator>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/MainScene.h"
#include "game/screens/SceneNames.h"
#include "scenes/BlockPiece.h"
#include "scenes/Managers.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/Wordmark.h"
#include "scenes/dialogs/DailyQuestDialog.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/dialogs/GetDiamondDialog.h"
#include "scenes/dialogs/Notices.h"
#include "scenes/dialogs/RecordsDialog.h"
#include "scenes/dialogs/SettingsDialog.h"
#include "scenes/dialogs/WatchAdDialog.h"

namespace scenes {
namespace {

// The diamonds hang from the top edge of the safe area and the round buttons stand on its bottom
// edge; the name, the records and the play button keep the middle.
constexpr float kTopBarY = -77;       // below the top edge
constexpr float kMenuButtonsY = 147;  // above the bottom edge
constexpr float kRoundButtonSize = 120;
constexpr float kMenuButtonPitch = 184;

// The best score and the all-time highest block, on a soft card under the name, with a crown on
// its top edge.
void BuildRecords(engine::World& world, engine::GameObject* area, MainScene& menu) {
  engine::GameObject* card =
      ui::Picture(world, area, "Records", sprites::kPanelInset, {0, 30, 0}, {560, 520})
          ->gameObject();
  ui::Picture(world, card, "Crown", sprites::kIconCrown, {0, 262, 0}, {96, 72});
  ui::WordLabel(world, card, "BestScoreCaption", WordIds::BestScore, {0, 190, 0}, {500, 50}, 36,
                ui::kInk);
  menu.highestScoreText = ui::Label(world, card, "highestScoreText", {0, 120, 0}, {500, 90}, 80,
                                    engine::TextAlign::Center, ui::kInk);
  ui::WordLabel(world, card, "HighestBlockCaption", WordIds::HighestBlock, {0, 40, 0}, {500, 50},
                36, ui::kInk);
  engine::GameObject* block = BuildBlockPiece(world, card, true);
  block->SetName("highestBlock");
  block->localPosition = {0, -115, 0};
  menu.highestBlock = block;
}

// The daily sign-up, the quests, the records and the settings, as round buttons with captions.
void BuildMenuButtons(engine::World& world, engine::GameObject* area, MainScene& menu) {
  struct Entry {
    const char* name;
    const char* icon;
    int32_t wordId;
    void (MainScene::*operation)();
  };
  static constexpr Entry kEntries[] = {
      {"OnDailySignUpBtn", sprites::kIconCalendar, WordIds::DailySignUp,
       &MainScene::OnDailySignUpBtn},
      {"OnTaskBtn", sprites::kIconQuest, WordIds::DailyQuests, &MainScene::OnTaskBtn},
      {"OnRecordsBtn", sprites::kIconRecords, WordIds::Records, &MainScene::OnRecordsBtn},
      {"OnSettingBtn", sprites::kIconGear, WordIds::Settings, &MainScene::OnSettingBtn},
  };
  engine::GameObject* row = ui::EdgeRow(world, area, "MenuButtons", 0, kMenuButtonsY);
  float x = -kMenuButtonPitch * static_cast<float>(std::size(kEntries) - 1) / 2;
  for (const Entry& entry : kEntries) {
    auto operation = entry.operation;
    engine::Button* button =
        ui::IconButton(world, row, entry.name, entry.icon, {x, 0, 0}, kRoundButtonSize, &menu,
                       [&menu, operation] { (menu.*operation)(); });
    // Small enough that the longest captions (Japanese) keep a gap between them.
    ui::WordLabel(world, button->gameObject(), "Caption", entry.wordId,
                  {0, -kRoundButtonSize / 2 - 30, 0}, {kMenuButtonPitch - 6, 44}, 19);
    x += kMenuButtonPitch;
  }
}

}  // namespace

void BuildMainScene(engine::World& world) {
  engine::GameObject* canvas = ui::ScreenCanvas(world);
  BuildManagers(world, canvas);
  auto& menu = *world.CreateObject(kMainScene, canvas)->AddComponent<MainScene>();
  engine::GameObject* area = ui::SafeArea(world, canvas);
  menu.diamondText =
      ui::DiamondPill(world, ui::EdgeRow(world, area, "TopBar", 1, kTopBarY), "diamondText",
                      {-220, 0, 0}, 72, ui::kInk, &menu, [&menu] { menu.OnAddDiamond(); });
  BuildWordmark(world, area, {0, 410, 0}, 92);
  BuildRecords(world, area, menu);
  ui::WordButton(world, area, "OnPlayBtn", sprites::kButtonGreen, WordIds::Play, {0, -320, 0},
                 {440, 140}, &menu, [&menu] { menu.OnPlayBtn(); });
  BuildMenuButtons(world, area, menu);
  BuildStoreNotice(world, area, 0.5f, -424);  // between the play button and the menu buttons
  menu.dailyRewardBox = BuildDailyRewardBox(world, canvas);
  menu.dailyQuestBox = BuildDailyQuestBox(world, canvas);
  menu.watchAdBox = BuildWatchAdBox(world, canvas);
  menu.settingBox = BuildSettingBox(world, canvas);
  menu.recordsBox = BuildRecordsBox(world, canvas);
  menu.getDiamondBox = BuildGetDiamondBox(world, canvas);
  BuildNotices(world, canvas);
}

}  // namespace scenes
