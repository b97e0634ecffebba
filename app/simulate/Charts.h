#pragma once

#include <string>

#include "app/simulate/Summary.h"

namespace upmerge::app {

class Screenshotter;

// The three charts a designer looks at first, as PNG files in `dir`: score.png (final score
// histogram), sends.png (sends per game) and highest-block.png (the highest block reached, one
// bar per power of two). False with `error` when one cannot be drawn or written.
bool WriteCharts(const RunFigures& figures, const GameSetup& setup, const std::string& dir,
                 Screenshotter* shots, std::string& error);

}  // namespace upmerge::app
