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
constexpr float kLeft = 120;  // the plot area, from the picture's sides
constexpr float kRight = 40;
constexpr float kPlotWidth = kWidth - kLeft - kRight;
constexpr float kFirstPanel = 180;       // under the title and the figures
constexpr float kLegendHeight = 44;      // the legend's row, above the first panel
constexpr float kPanelTitleHeight = 90;  // a panel's title and the name of its count axis
constexpr float kTallPlot = 460;         // the plot of a chart of one panel
constexpr float kShortPlot = 360;        // each plot of a chart of several
constexpr float kBottom = 120;           // under a plot: its labels and its axis title
constexpr float kPanelGap = 20;
constexpr int kGridLines = 5;
constexpr size_t kCountedBars = 40;  // panels of up to this many bars show each bar's value

const engine::Color kPaper = engine::Rgba(250, 246, 238);
const engine::Color kInk = engine::Rgba(66, 52, 40);
const engine::Color kMuted = engine::Rgba(130, 118, 104);
const engine::Color kGrid = engine::Rgba(226, 218, 204);
const engine::Color kBar = engine::Rgba(238, 140, 58);
// Several series: from light to dark, so that they part by lightness alone.
const engine::Color kSeries[] = {engine::Rgba(236, 200, 120), engine::Rgba(238, 140, 58),
                                 engine::Rgba(168, 70, 44), engine::Rgba(84, 44, 30)};

engine::Color SeriesColour(size_t series, size_t count) {
  return count <= 1 ? kBar : kSeries[series % std::size(kSeries)];
}

// A plot's place in the picture: from kLeft across, from `top` down.
struct Plot {
  float top = 0;
  float height = 0;
  float Bottom() const { return top + height; }
};

// A picture being drawn, measured from its top left.
class Drawing {
 public:
  Drawing(engine::World& world, float height) : world_(world), height_(height) {
    world.SetScreen({kWidth, height, {0, 0, kWidth, height}});
    canvas_ = world.CreateObject("Chart");
    canvas_->AddComponent<engine::CanvasScaler>()->referenceResolution = {kWidth, height};
  }

  void Fill(float x, float y, float w, float h, engine::Color colour) {
    auto* image = Place(x, y, w, h)->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
  }

  void Label(float x, float y, float w, const std::string& words, float size,
             engine::TextAlign align, engine::Color colour, bool bold = false) {
    auto* text = Place(x, y, w, size * 1.4f)->AddComponent<engine::Text>();
    text->text = words;
    text->fontSize = size;
    text->alignment = align;
    text->color = colour;
    text->bold = bold;
  }

 private:
  engine::GameObject* Place(float x, float y, float w, float h) {
    engine::GameObject* obj = world_.CreateObject("part", canvas_);
    obj->localPosition = {x + w / 2 - kWidth / 2, height_ / 2 - (y + h / 2), 0};
    obj->sizeDelta = {w, h};
    return obj;
  }

  engine::World& world_;
  float height_;
  engine::GameObject* canvas_ = nullptr;
};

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

// A bar's value: whole, or to one decimal.
std::string Amount(double v) {
  if (v == std::floor(v)) return Count(v);
  const int64_t tenths = std::llround(v * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void DrawGrid(Drawing& drawing, const Plot& plot, const BarPanel& panel, double step, int lines) {
  for (int i = 0; i <= lines; ++i) {
    const float y = plot.Bottom() - plot.height * static_cast<float>(i) / static_cast<float>(lines);
    drawing.Fill(kLeft, y - 1, kPlotWidth, 2, i == 0 ? kMuted : kGrid);
    drawing.Label(0, y - 14, kLeft - 14, Count(step * i), 20, engine::TextAlign::Right, kMuted);
  }
  drawing.Label(16, plot.top - 40, 400, panel.yTitle, 20, engine::TextAlign::Left, kMuted);
}

void DrawBars(Drawing& drawing, const Plot& plot, const BarPanel& panel, double top) {
  const size_t n = panel.labels.size();
  const size_t k = std::max<size_t>(panel.series.size(), 1);
  const float slot = kPlotWidth / static_cast<float>(std::max<size_t>(n, 1));
  const float bar = slot * 0.8f / static_cast<float>(k);
  size_t longest = 1;
  for (const std::string& label : panel.labels) longest = std::max(longest, label.size());
  // Labels of 20 units, about 12 wide a character, at least 16 apart.
  const auto every = static_cast<size_t>(std::ceil((static_cast<float>(longest) * 12 + 16) / slot));
  for (size_t i = 0; i < n; ++i) {
    const float x = kLeft + slot * static_cast<float>(i);
    for (size_t s = 0; s < panel.series.size(); ++s) {
      const std::vector<double>& values = panel.series[s].values;
      const double v = i < values.size() ? values[i] : 0;
      const auto h = static_cast<float>(plot.height * v / top);
      const float left = x + slot * 0.1f + bar * static_cast<float>(s);
      if (h > 0) drawing.Fill(left, plot.Bottom() - h, bar, h, SeriesColour(s, k));
      if (v > 0 && n * k <= kCountedBars) {
        drawing.Label(left + bar / 2 - slot / 2, plot.Bottom() - h - 26, slot, Amount(v), 16,
                      engine::TextAlign::Center, kMuted);
      }
    }
    if (i % std::max<size_t>(every, 1) == 0) {
      const float centre = panel.edgeLabels ? x : x + slot / 2;
      drawing.Label(centre - slot, plot.Bottom() + 10, slot * 2, panel.labels[i], 20,
                    engine::TextAlign::Center, kInk);
    }
  }
}

void DrawPanel(Drawing& drawing, const Plot& plot, const BarPanel& panel) {
  double highest = 0;
  for (const BarSeries& series : panel.series) {
    for (double v : series.values) highest = std::max(highest, v);
  }
  const double step = GridStep(std::max(highest, 1.0));
  const int lines = std::max(1, static_cast<int>(std::ceil(highest / step)));
  DrawGrid(drawing, plot, panel, step, lines);
  DrawBars(drawing, plot, panel, step * lines);
  drawing.Label(kLeft, plot.Bottom() + 64, kPlotWidth, panel.xTitle, 24, engine::TextAlign::Center,
                kMuted);
}

// The names of the first panel's series, each beside a swatch of its colour.
void DrawLegend(Drawing& drawing, const std::vector<BarSeries>& series) {
  float x = 40;
  for (size_t s = 0; s < series.size(); ++s) {
    drawing.Fill(x, kFirstPanel - 42, 26, 26, SeriesColour(s, series.size()));
    const float width = 10 * static_cast<float>(series[s].name.size());
    drawing.Label(x + 36, kFirstPanel - 45, width + 20, series[s].name, 20, engine::TextAlign::Left,
                  kInk);
    x += 36 + width + 40;
  }
}

bool HasLegend(const BarChart& chart) {
  return !chart.panels.empty() && chart.panels.front().series.size() > 1;
}

float PlotHeight(const BarChart& chart) {
  return chart.panels.size() > 1 ? kShortPlot : kTallPlot;
}

// The plots from the top, and the picture's height below them.
std::vector<Plot> LayOut(const BarChart& chart, float& height) {
  std::vector<Plot> plots;
  float y = kFirstPanel + (HasLegend(chart) ? kLegendHeight : 0);
  for (const BarPanel& panel : chart.panels) {
    if (!panel.title.empty()) y += kPanelTitleHeight;
    plots.push_back({y, PlotHeight(chart)});
    y += PlotHeight(chart) + kBottom + kPanelGap;
  }
  height = y - kPanelGap;
  return plots;
}

}  // namespace

bool WriteBarChart(const BarChart& chart, const std::string& path, Screenshotter& shots,
                   std::string& error) {
  float height = 0;
  const std::vector<Plot> plots = LayOut(chart, height);
  engine::World world{engine::Services{}};
  Drawing drawing(world, height);
  drawing.Fill(0, 0, kWidth, height, kPaper);
  drawing.Label(40, 28, kWidth - 80, chart.title, 40, engine::TextAlign::Left, kInk, true);
  drawing.Label(40, 84, kWidth - 80, chart.subtitle, 24, engine::TextAlign::Left, kMuted);
  if (HasLegend(chart)) DrawLegend(drawing, chart.panels.front().series);
  for (size_t i = 0; i < plots.size(); ++i) {
    const BarPanel& panel = chart.panels[i];
    if (!panel.title.empty()) {
      drawing.Label(40, plots[i].top - kPanelTitleHeight, kWidth - 80, panel.title, 30,
                    engine::TextAlign::Left, kInk, true);
    }
    DrawPanel(drawing, plots[i], panel);
  }
  const auto w = static_cast<int>(kWidth);
  const auto h = static_cast<int>(height);
  return shots.Write(world, render::WindowView{w, h, {0, 0, w, h}, false}, path, error);
}

}  // namespace upmerge::app
