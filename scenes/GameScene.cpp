#include "scenes/GameScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/config/WordIds.h"
#include "game/fx/AutoFade.h"
#include "game/fx/AutoMove.h"
#include "game/screens/BestRoadHint.h"
#include "game/screens/CoachMark.h"
#include "game/screens/Combo.h"
#include "game/screens/GameScene.h"
#include "game/screens/ItemHint.h"
#include "game/screens/SceneNames.h"
#include "scenes/BlockPiece.h"
#include "scenes/GameSceneBoard.h"
#include "scenes/GameSceneItems.h"
#include "scenes/Managers.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/ChangeBlockAreaDialog.h"
#include "scenes/dialogs/GameOverDialog.h"
#include "scenes/dialogs/GetDiamondDialog.h"
#include "scenes/dialogs/Notices.h"
#include "scenes/dialogs/RestartDialog.h"
#include "scenes/dialogs/StartFromDialog.h"
#include "scenes/dialogs/WatchAdDialog.h"

namespace scenes {
namespace {

// Rows of the layout, in design units. The top rows hang from the top edge of the safe area and
// the bottom rows stand on its bottom edge, so that a taller screen opens space around the board
// instead of cutting into it.
constexpr float kTopBarY = -72;     // below the top edge
constexpr float kScoreY = -222;     // below the top edge
constexpr float kItemBarY = 88;     // above the bottom edge
constexpr float kHintY = 212;       // above the bottom edge
constexpr float kRoundButton = 96;  // back and new game

// The best score in a pill beside the diamonds, behind a crown, under its caption.
void BuildBestBar(engine::World& world, engine::GameObject* row, GameScene& screen) {
  engine::GameObject* bar =
      ui::Picture(world, row, "BestBar", sprites::kPanelInset, {125, 0, 0}, {230, 70})
          ->gameObject();
  ui::Picture(world, bar, "Crown", sprites::kIconCrown, {-80, 2, 0}, {54, 40});
  ui::WordLabel(world, bar, "BestCaption", WordIds::Best, {20, 17, 0}, {150, 26}, 20, ui::kInk)
      ->alignment = engine::TextAlign::Left;
  screen.highestScoreText = ui::Label(world, bar, "highestScoreText", {20, -9, 0}, {150, 40}, 30,
                                      engine::TextAlign::Left, ui::kInk);
}

// A round button of the top bar with its caption under it; returns the button.
engine::Button* BuildCaptionedButton(engine::World& world, engine::GameObject* bar,
                                     const char* name, const char* icon, int32_t wordId, float x,
                                     GameScene& screen, void (GameScene::*operation)()) {
  engine::Button* button = ui::IconButton(world, bar, name, icon, {x, 6, 0}, kRoundButton, &screen,
                                          [&screen, operation] { (screen.*operation)(); });
  ui::WordLabel(world, button->gameObject(), "Caption", wordId, {0, -kRoundButton / 2 - 12, 0},
                {kRoundButton + 20, 28}, 18);
  return button;
}

// Back, the diamonds, the best score and new game along the top; the score under them.
void BuildHeader(engine::World& world, engine::GameObject* area, GameScene& screen) {
  engine::GameObject* bar = ui::EdgeRow(world, area, "TopBar", 1, kTopBarY);
  BuildCaptionedButton(world, bar, "OnExitBtn", sprites::kIconBack, WordIds::Back, -315, screen,
                       &GameScene::OnExitBtn)
      ->cancel = true;  // Escape goes back
  screen.curDiamondText = ui::DiamondPill(world, bar, "curDiamondText", {-120, 0, 0}, 68, ui::kInk,
                                          &screen, [&screen] { screen.OnAddDiamond(); });
  BuildBestBar(world, bar, screen);
  BuildCaptionedButton(world, bar, "OnNewGameBtn", sprites::kIconRestart, WordIds::NewGame, 315,
                       screen, &GameScene::OnNewGameBtn);
  engine::GameObject* score = ui::EdgeRow(world, area, "ScoreRow", 1, kScoreY);
  ui::WordLabel(world, score, "ScoreCaption", WordIds::Score, {0, 58, 0}, {300, 40}, 28);
  screen.curScoreText = ui::Label(world, score, "curScoreText", {0, -4, 0}, {600, 96}, 80);
}

engine::GameObject* BuildPreview(engine::World& world, engine::GameObject* parent, int idx,
                                 engine::Vec3 pos, float scale) {
  engine::GameObject* obj = BuildBlockPiece(world, parent, true);
  obj->SetName("HintBlock" + std::to_string(idx));
  obj->localPosition = pos;
  obj->localScale = {scale, scale, 1};
  obj->SetActive(false);
  return obj;
}

// The hammer and the change item on the left, the undo on the right, and between them the block
// that the next tap sends with the one after it.
void BuildItemBar(engine::World& world, engine::GameObject* area, GameScene& screen) {
  constexpr float kLauncherX = 75;
  engine::GameObject* bar = ui::EdgeRow(world, area, "ItemBar", 0, kItemBarY);
  BuildItemButton(world, bar, 1, {-292, 0, 0});
  BuildItemButton(world, bar, 2, {-132, 0, 0});
  BuildItemButton(world, bar, 3, {292, 0, 0});
  ui::Picture(world, bar, "Launcher", sprites::kPanelInset, {kLauncherX, 0, 0}, {240, 150});
  screen.hintBlockItemList.push_back(BuildPreview(world, bar, 0, {kLauncherX - 45, 0, 0}, 0.72f));
  screen.hintBlockItemList.push_back(BuildPreview(world, bar, 1, {kLauncherX + 73, 20, 0}, 0.42f));
}

// The line that tells the player how to use the item taken up, on a dark pill; hidden until an
// item is in use. The pill, the text and its fade share one object, the pill drawn first.
void BuildItemHint(engine::World& world, engine::GameObject* area, GameScene& screen) {
  engine::GameObject* row = ui::EdgeRow(world, area, "HintRow", 0, kHintY);
  engine::GameObject* obj = ui::Node(world, row, "itemHint", {0, 0, 0}, {600, 52});
  auto* pill = obj->AddComponent<engine::Image>();
  pill->sprite = sprites::kDim;
  pill->raycastTarget = false;
  auto* text = obj->AddComponent<engine::Text>();
  text->fontSize = 32;
  text->bold = true;
  obj->AddComponent<engine::Outline>()->effectColor = engine::Rgba(40, 30, 60, 0.55f);
  obj->AddComponent<AutoFade>();
  obj->AddComponent<ItemHint>()->textCom = text;
  screen.itemHint = obj;
  obj->SetActive(false);
}

// The first game's tips over the lower board: a line on a dark pill, and for the sending tip a
// bobbing arrow that points down the middle road. None of it takes taps.
void BuildCoachMark(engine::World& world, engine::GameObject* area) {
  engine::GameObject* holder = ui::Node(world, area, "coachMark", {0, 0, 0}, {0, 0});
  auto* coach = holder->AddComponent<CoachMark>();
  coach->area = area;
  engine::GameObject* tip = ui::Node(world, holder, "tip", {0, -150, 0}, {620, 64});
  auto* pill = tip->AddComponent<engine::Image>();
  pill->sprite = sprites::kDim;
  pill->raycastTarget = false;
  coach->tipText = ui::Label(world, tip, "tipText", {0, 0, 0}, {600, 56}, 30);
  coach->tipText->bold = true;
  coach->tip = tip;
  coach->pointer =
      ui::Picture(world, tip, "pointer", sprites::kIconArrow, {0, -110, 0}, {72, 72})->gameObject();
  coach->pointer->AddComponent<AutoMove>()->amplitude = 10;
  tip->SetActive(false);
}

// The banner that pops up over the board after a chain: the caption, then one or two digits.
void BuildCombo(engine::World& world, engine::GameObject* area, GameScene& screen) {
  // At its largest (1.45 times) the banner still fits the width of the screen.
  engine::GameObject* obj = ui::Node(world, area, "combo", {0, 110, 0}, {480, 120});
  auto* banner = obj->AddComponent<Combo>();
  banner->hintImg =
      ui::Picture(world, obj, "hintImg", sprites::kComboCaption, {-65, 0, 0}, {290, 100});
  for (int place = 0; place < 2; ++place) {
    banner->numberObjList.push_back(ui::Picture(world, obj, "Digit" + std::to_string(place),
                                                sprites::ComboDigit(0), {125 + 80.0f * place, 0, 0},
                                                {84, 116})
                                        ->gameObject());
  }
  for (int d = 0; d < 10; ++d) banner->numberSprList.push_back(sprites::ComboDigit(d));
  screen.combo = obj;
  obj->SetActive(false);
}

// Every dialog of the screen, hidden, in the order they may open over each other.
void BuildDialogs(engine::World& world, engine::GameObject* canvas, GameScene& screen) {
  screen.gameOverBox = BuildGameOverBox(world, canvas);
  screen.restartBox = BuildRestartBox(world, canvas);
  screen.startFromBox = BuildStartFromBox(world, canvas);
  screen.ChangeBlockAreaBox = BuildChangeBlockAreaBox(world, canvas);
  screen.watchAdBox = BuildWatchAdBox(world, canvas);
  screen.getDiamondBox = BuildGetDiamondBox(world, canvas);
  BuildNotices(world, canvas);
}

}  // namespace

void BuildGameScene(engine::World& world) {
  engine::GameObject* canvas = ui::ScreenCanvas(world);
  GameManager& board = *BuildManagers(world, canvas)->AddComponent<GameManager>();
  auto& screen = *world.CreateObject(kGameScene, canvas)->AddComponent<GameScene>();
  engine::GameObject* area = ui::SafeArea(world, canvas);
  BuildHeader(world, area, screen);
  BuildGameBoard(world, area, board);
  BestRoadHint& hint = BuildBestRoadHint(world, area);
  BuildItemHint(world, area, screen);
  BuildItemBar(world, area, screen);
  BuildCoachMark(world, area);
  BuildCombo(world, area, screen);
  BuildStoreNotice(world, area, 0, kHintY);  // over the item hint: between board and item bar
  BuildDialogs(world, canvas, screen);
  hint.currentBlock = screen.hintBlockItemList[0];
  hint.covers = ui::DialogsOf(canvas);
}

}  // namespace scenes
