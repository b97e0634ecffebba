#pragma once

#include <string>
#include <vector>

namespace upmerge::app {

class Screenshotter;

// A bar chart of game counts: one bar per bin, labelled below: each label at the left edge of
// its bar (the lower bound of a histogram's bin), or centred under it (a bar of its own value).
struct BarChart {
  std::string title;
  std::string subtitle;  // the figures a designer reads first
  std::string xTitle;
  bool edgeLabels = false;
  std::vector<std::string> labels;
  std::vector<double> counts;
};

// Draws the chart as a scene of the game's own widgets and writes it as PNG through `shots`, the
// game's renderer and font.
bool WriteBarChart(const BarChart& chart, const std::string& path, Screenshotter& shots,
                   std::string& error);

}  // namespace upmerge::app
