/*
 * Builds a bar chart as a throwaway world of images and texts, then has the screenshotter render
 * it to a file. Positions are worked out in picture units from the top left, and one helper turns
 * them into the canvas's centred coordinates. The grid step is chosen first, because the value of
 * the top grid line sets the scale of the bars as well.
 */
#include "app/simulate/BarChart.h"

#include <algorithm>
#include <cmath>

#include "app/headless/Screenshot.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace upmerge::app {
namespace {

constexpr float kWidth = 1200;
constexpr float kHeight = 760;
constexpr float kLeft = 120;  // the plot area, from the picture's edges
constexpr float kRight = 40;
constexpr float kTop = 180;
constexpr float kBottom = 120;
constexpr float kPlotWidth = kWidth - kLeft - kRight;
constexpr float kPlotHeight = kHeight - kTop - kBottom;
constexpr int kGridLines = 5;
constexpr size_t kCountedBars = 40;  // bars up to this many carry their count

const engine::Color kPaper = engine::Rgba(250, 246, 238);
const engine::Color kInk = engine::Rgba(66, 52, 40);
const engine::Color kMuted = engine::Rgba(130, 118, 104);
const engine::Color kGrid = engine::Rgba(226, 218, 204);
const engine::Color kBar = engine::Rgba(238, 140, 58);

// An object covering the rectangle (x, y, w, h) of the picture, measured from its top left.
engine::GameObject* Place(engine::World& world, engine::GameObject* canvas, float x, float y,
                          float w, float h) {
  engine::GameObject* obj = world.CreateObject("part", canvas);
  // The canvas has its origin in the centre with y upwards. A title box at (40, 28) of 1120 by 56
  // gets x = 40 + 560 - 600 = 0 and y = 380 - (28 + 28) = 324.
  obj->localPosition = {x + w / 2 - kWidth / 2, kHeight / 2 - (y + h / 2), 0};
  obj->sizeDelta = {w, h};
  return obj;
}

void Fill(engine::World& world, engine::GameObject* canvas, float x, float y, float w, float h,
          engine::Color colour) {
  auto* image = Place(world, canvas, x, y, w, h)->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;
}

void Label(engine::World& world, engine::GameObject* canvas, float x, float y, float w,
           const std::string& words, float size, engine::TextAlign align, engine::Color colour,
           bool bold = false) {
  auto* text = Place(world, canvas, x, y, w, size * 1.4f)->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = size;
  text->alignment = align;
  text->color = colour;
  text->bold = bold;
}

// A round step for the count axis: the smallest of 1, 2, 2.5, 5 × 10^k (whole numbers only)
// that reaches `highest` in at most kGridLines steps.
double GridStep(double highest) {
  // For a highest count of 37 the rough step is 7.4, so 10 is taken. For 11 it is 2.2: 2.5 is
  // passed over as not whole and 5 is taken. Counts below 1 are treated as 1, which gives step 1.
  const double rough = std::max(highest, 1.0) / kGridLines;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    const double step = m * power;
    if (step >= rough && step >= 1 && step == std::floor(step)) return step;
  }
  return 10 * power;
}

std::string Count(double v) {
  return std::to_string(static_cast<int64_t>(std::llround(v)));
}

void DrawGrid(engine::World& world, engine::GameObject* canvas, double step, int lines) {
  for (int i = 0; i <= lines; ++i) {
    const auto y = static_cast<float>(kTop + kPlotHeight - kPlotHeight * i / lines);
    Fill(world, canvas, kLeft, y - 1, kPlotWidth, 2, i == 0 ? kMuted : kGrid);
    Label(world, canvas, 0, y - 14, kLeft - 14, Count(step * i), 20, engine::TextAlign::Right,
          kMuted);
  }
  Label(world, canvas, 16, kTop - 40, 200, "games", 20, engine::TextAlign::Left, kMuted);
}

// `top` is the value of the highest grid line, not the highest count; it must be above zero and no
// smaller than any count, or bars would leave the plot.
void DrawBars(engine::World& world, engine::GameObject* canvas, const BarChart& chart, double top) {
  const size_t n = chart.counts.size();
  const float slot = kPlotWidth / static_cast<float>(std::max<size_t>(n, 1));
  size_t longest = 1;
  for (const std::string& label : chart.labels) longest = std::max(longest, label.size());
  // Labels of 20 units, about 12 wide a character, at least 16 apart.
  const auto every = static_cast<size_t>(std::ceil((static_cast<float>(longest) * 12 + 16) / slot));
  for (size_t i = 0; i < n; ++i) {
    const auto h = static_cast<float>(kPlotHeight * chart.counts[i] / top);
    const float x = kLeft + slot * static_cast<float>(i);
    if (h > 0) Fill(world, canvas, x + slot * 0.1f, kTop + kPlotHeight - h, slot * 0.8f, h, kBar);
    if (chart.counts[i] > 0 && n <= kCountedBars) {
      Label(world, canvas, x, kTop + kPlotHeight - h - 26, slot, Count(chart.counts[i]), 16,
            engine::TextAlign::Center, kMuted);
    }
    if (i % std::max<size_t>(every, 1) == 0 && i < chart.labels.size()) {
      // The label's box is two slots wide and centred on this point, so an edge label sits astride
      // its bar's left edge.
      const float centre = chart.edgeLabels ? x : x + slot / 2;
      Label(world, canvas, centre - slot, kTop + kPlotHeight + 10, slot * 2, chart.labels[i], 20,
            engine::TextAlign::Center, kInk);
    }
  }
}

}  // namespace

bool WriteBarChart(const BarChart& chart, const std::string& path, Screenshotter& shots,
                   std::string& error) {
  engine::World world{engine::Services{}};
  world.SetScreen({kWidth, kHeight, {0, 0, kWidth, kHeight}});
  engine::GameObject* canvas = world.CreateObject("Chart");
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {kWidth, kHeight};
  // The paper covers the whole picture, so it is created before everything that must show on it.
  Fill(world, canvas, 0, 0, kWidth, kHeight, kPaper);
  Label(world, canvas, 40, 28, kWidth - 80, chart.title, 40, engine::TextAlign::Left, kInk, true);
  Label(world, canvas, 40, 84, kWidth - 80, chart.subtitle, 24, engine::TextAlign::Left, kMuted);
  const double highest =
      chart.counts.empty() ? 1 : *std::max_element(chart.counts.begin(), chart.counts.end());
  const double step = GridStep(highest);
  // Counts that are all zero would give no lines and a division by zero in DrawGrid, hence at
  // least one. A highest of 37 with step 10 gives 4 lines and a scale up to 40.
  const int lines = std::max(1, static_cast<int>(std::ceil(highest / step)));
  DrawGrid(world, canvas, step, lines);
  DrawBars(world, canvas, chart, step * lines);
  Label(world, canvas, kLeft, kHeight - 56, kPlotWidth, chart.xTitle, 24, engine::TextAlign::Center,
        kMuted);
  const auto w = static_cast<int>(kWidth);
  const auto h = static_cast<int>(kHeight);
  return shots.Write(world, render::WindowView{w, h, {0, 0, w, h}, false}, path, error);
}

}  // namespace upmerge::app
