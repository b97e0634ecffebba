#pragma once

#include <ostream>

#include "app/common/Options.h"

namespace upmerge::app {

class Screenshotter;

// `upmerge --compare DIR... --out DIR`: one picture of simulator runs side by side, compare.png,
// from the summary.json each run's --out folder holds. Returns the exit status: 0, or 2 with a
// line on `err` for a summary that cannot be read or a picture that cannot be written.
int RunComparison(const Options& options, std::ostream& err, Screenshotter* shots);

}  // namespace upmerge::app
