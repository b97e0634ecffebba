#pragma once

#include <string>
#include <vector>

namespace upmerge::app {

class Screenshotter;

// One value per label of a panel, as bars of one colour.
struct BarSeries {
  std::string name;  // in the legend, when a panel has several
  std::vector<double> values;
};

// A plot of bars: for each label the bar of every series, side by side, labelled below: each
// label at the left edge of its bars (the lower bound of a histogram's bin), or centred under
// them (bars of their own value).
struct BarPanel {
  std::string title;  // above the plot, or none
  std::string yTitle = "games";
  std::string xTitle;
  bool edgeLabels = false;
  std::vector<std::string> labels;
  std::vector<BarSeries> series;
};

// A picture of panels one above the other, under a title and the figures a designer reads
// first; a legend names the series when there are several.
struct BarChart {
  std::string title;
  std::string subtitle;
  std::vector<BarPanel> panels;
};

// Draws the chart as a scene of the game's own widgets and writes it as PNG through `shots`, the
// game's renderer and font.
bool WriteBarChart(const BarChart& chart, const std::string& path, Screenshotter& shots,
                   std::string& error);

}  // namespace upmerge::app
