/*
 * Builds the records dialog and its reset confirmation, and wires both to one RecordsBox. The
 * builders create empty labels and stub bars and push them into the box's lists, so the order of
 * creation is the order in which the box finds them. The numbers themselves are not set here: the
 * box also receives the bar height, foot line and sprites it needs to draw them. The component is
 * therefore added first, and each builder takes a reference to it.
 */
#include "scenes/dialogs/RecordsDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/profile/GameRecords.h"
#include "game/screens/RecordsBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{680, 1200};
constexpr float kFigureTopY = 420;
// Cells are 76 high, so this pitch leaves 4 units between rows.
constexpr float kFigurePitch = 80;
// With cells 310 wide, the columns span -320 to -10 and 10 to 320, a 20-unit gutter with 20 units
// left at each side of the panel.
constexpr float kFigureX = 165;
constexpr engine::Vec2 kChartSize{600, 220};
constexpr float kScoreChartY = -60;
constexpr float kBlockChartY = -330;
constexpr float kBarRoom = 150;  // the full height of a bar
// A full bar reaches -80 + 150 = 70, which leaves 40 units of the inset above it, whose top is at
// 110.
constexpr float kBarFoot = -80;  // from the chart's centre
constexpr float kButtonsY = -520;
constexpr float kFootButtonX = 160;
constexpr engine::Vec2 kFootButtonSize{312, 96};
constexpr float kFootCaptionSize = 32;
constexpr size_t kBlockBars = 8;

// The eight figures in two columns: a caption over each value.
void BuildFigures(engine::World& world, engine::GameObject* panel, RecordsBox& box) {
  // The position in this list is also the index in valueTextList, so a reordering here must be
  // matched wherever the box fills those labels.
  static constexpr int32_t kCaptions[] = {
      WordIds::GamesPlayed, WordIds::BestScore, WordIds::HighestBlock, WordIds::RecentMean,
      WordIds::Sends,       WordIds::Merges,    WordIds::LongestCombo, WordIds::TimePlayed};
  for (size_t i = 0; i < std::size(kCaptions); ++i) {
    // Even indices go left and odd ones right, and i / 2 is a whole-number row: figure 5 lands in
    // the right column at 420 - 80 * 2 = 260.
    const float x = i % 2 == 0 ? -kFigureX : kFigureX;
    const float y = kFigureTopY - kFigurePitch * static_cast<float>(i / 2);
    engine::GameObject* cell =
        ui::Node(world, panel, "Figure" + std::to_string(i), {x, y, 0}, {310, 76});
    ui::WordLabel(world, cell, "Caption", kCaptions[i], {0, 20, 0}, {310, 34}, 24, ui::kInk);
    box.valueTextList.push_back(ui::Label(world, cell, "Value", {0, -16, 0}, {310, 44}, 36,
                                          engine::TextAlign::Center, ui::kInk));
  }
}

// A chart's inset with its caption above it; returns the inset.
engine::GameObject* BuildChart(engine::World& world, engine::GameObject* charts, const char* name,
                               int32_t captionWordId, float y) {
  // The caption is a sibling of the inset, not its child, so its height is worked out from the
  // chart's centre: for the score chart, -60 + 110 + 24 = 74.
  ui::WordLabel(world, charts, std::string(name) + "Caption", captionWordId,
                {0, y + kChartSize.y / 2 + 24, 0}, {kChartSize.x, 36}, 26, ui::kInk);
  return ui::Picture(world, charts, name, sprites::kPanelInset, {0, y, 0}, kChartSize)
      ->gameObject();
}

// Each bar starts as a stub 4 units high centred on the foot line; the width given here is its
// share of a slot.
engine::Image* BuildBar(engine::World& world, engine::GameObject* chart, const std::string& name,
                        float x, float width) {
  return ui::Picture(world, chart, name, sprites::kChartBar, {x, kBarFoot, 0}, {width, 4});
}

// The latest scores, one slim bar each, the best drawn marked; its value at the top left.
void BuildScoreChart(engine::World& world, engine::GameObject* charts, RecordsBox& box) {
  engine::GameObject* chart =
      BuildChart(world, charts, "ScoreChart", WordIds::LastScoresChart, kScoreChartY);
  // Twenty units stay free at each end, and the rest is shared out, so the bars still fit if the
  // number of kept scores changes.
  const float slot = (kChartSize.x - 40) / static_cast<float>(GameRecords::kKeptScores);
  for (size_t i = 0; i < GameRecords::kKeptScores; ++i) {
    const float x = -kChartSize.x / 2 + 20 + slot * (static_cast<float>(i) + 0.5f);
    box.scoreBarList.push_back(
        BuildBar(world, chart, "ScoreBar" + std::to_string(i), x, slot * 0.7f));
  }
  // The label covers 130 to 290 from the chart's centre, and its right-aligned text ends 10 units
  // inside the inset's edge.
  box.scoreTopText = ui::Label(world, chart, "scoreTopText", {kChartSize.x / 2 - 90, 88, 0},
                               {160, 30}, 22, engine::TextAlign::Right, ui::kInk);
}

// How often each highest block was reached: a bar per block value, its count above.
void BuildBlockChart(engine::World& world, engine::GameObject* charts, RecordsBox& box) {
  engine::GameObject* chart =
      BuildChart(world, charts, "BlockChart", WordIds::HighestBlockChart, kBlockChartY);
  const float slot = (kChartSize.x - 40) / static_cast<float>(kBlockBars);
  for (size_t i = 0; i < kBlockBars; ++i) {
    // Adding 0.5 puts the bar in the middle of its slot. With eight slots of 560 / 8 = 70 units,
    // the centres run from -245 to 245 and each bar is 42 wide.
    const float x = -kChartSize.x / 2 + 20 + slot * (static_cast<float>(i) + 0.5f);
    const std::string n = std::to_string(i);
    // The three lists grow together, so one index gives a bar, its count and its block value.
    box.blockBarList.push_back(BuildBar(world, chart, "BlockBar" + n, x, slot * 0.6f));
    // Placed for a bar of full height, 2 units above its top: -80 + 150 + 2 = 72.
    box.blockCountTextList.push_back(ui::Label(world, chart, "BlockCount" + n,
                                               {x, kBarFoot + kBarRoom + 2, 0}, {slot, 28}, 22,
                                               engine::TextAlign::Center, ui::kInk));
    box.blockValueTextList.push_back(ui::Label(world, chart, "BlockValue" + n,
                                               {x, kBarFoot - 20, 0}, {slot, 30}, 22,
                                               engine::TextAlign::Center, ui::kInk));
  }
}

// The confirmation of a reset, a dialog of its own over the records.
engine::GameObject* BuildResetBox(engine::World& world, engine::GameObject* canvas,
                                  RecordsBox& box) {
  // Hung from the canvas rather than the records panel, so it has its own root to show and hide.
  // It has no component of its own: both answers go to the RecordsBox.
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "resetRecordsBox", {600, 560}, WordIds::ResetRecords);
  ui::WordLabel(world, dialog.panel, "Text", WordIds::ResetRecordsQuestion, {0, 80, 0}, {520, 130},
                34, ui::kInk);
  ui::WordButton(world, dialog.panel, "OnResetYesBtn", sprites::kButtonRed, WordIds::Yes,
                 {0, -80, 0}, {320, 104}, &box, [&box] { box.OnResetYesBtn(); });
  // Escape takes this answer, so backing out never resets anything.
  ui::WordButton(world, dialog.panel, "OnResetNoBtn", sprites::kButtonGrey, WordIds::No,
                 {0, -195, 0}, {300, 90}, &box, [&box] { box.OnResetNoBtn(); })
      ->cancel = true;
  return dialog.root;
}

// The reset and the tips side by side under the charts, their captions set smaller than a
// button's own so that the longer ones ("Show the tips again") keep to one line.
void BuildFootButtons(engine::World& world, engine::GameObject* panel, RecordsBox& box) {
  engine::Button* buttons[] = {
      ui::WordButton(world, panel, "OnResetBtn", sprites::kButtonRed, WordIds::ResetRecords,
                     {-kFootButtonX, kButtonsY, 0}, kFootButtonSize, &box,
                     [&box] { box.OnResetBtn(); }),
      ui::WordButton(world, panel, "OnShowTipsBtn", sprites::kButtonBlue, WordIds::ShowTipsAgain,
                     {kFootButtonX, kButtonsY, 0}, kFootButtonSize, &box,
                     [&box] { box.OnShowTipsBtn(); })};
  for (engine::Button* button : buttons) {
    // WordButton's label is looked up by its child name "Caption", which must stay in step with
    // the shared builder.
    button->gameObject()->FindChild("Caption")->GetComponent<engine::Text>()->fontSize =
        kFootCaptionSize;
  }
}

}  // namespace

engine::GameObject* BuildRecordsBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "recordsBox", kPanelSize, WordIds::Records);
  auto& box = *dialog.root->AddComponent<RecordsBox>();
  box.chartHeight = kBarRoom;
  box.chartBottom = kBarFoot;
  box.barSprite = sprites::kChartBar;
  box.bestBarSprite = sprites::kChartBarBest;
  ui::CloseButton(world, dialog, "OnExitBtn", &box, [&box] { box.OnExitBtn(); });
  BuildFigures(world, dialog.panel, box);
  // The node is centred on the panel and has its size, so chart positions read as panel positions,
  // and both charts can be switched with one object.
  box.charts = ui::Node(world, dialog.panel, "charts", {0, 0, 0}, kPanelSize);
  BuildScoreChart(world, box.charts, box);
  BuildBlockChart(world, box.charts, box);
  // Shares the charts' area, covering -250 to -130 across both insets. Neither is switched off
  // here.
  box.noGamesHint = ui::WordLabel(world, dialog.panel, "noGamesHint", WordIds::NoGamesYet,
                                  {0, -190, 0}, {560, 120}, 34, ui::kInk)
                        ->gameObject();
  BuildFootButtons(world, dialog.panel, box);
  // Built after the records dialog on the same canvas, because it belongs over it; the box keeps
  // the root to open and close it.
  box.resetBox = BuildResetBox(world, canvas, box);
  return dialog.root;
}

}  // namespace scenes
