#pragma once

#include <ostream>

#include "app/common/Options.h"

namespace upmerge::app {

class Screenshotter;

// `upmerge --simulate N`: plays N whole games on as many threads, one world each, game i from
// seed S + i; prints one JSON line of figures on `out` (and a progress bar on `err` when that
// is a terminal); with --out writes games.csv, summary.json and the charts (drawn by `shots`);
// with --record writes the one game played as a driver script. Returns the exit status: 0, 1
// when a game cannot go on, 2 for a folder or file that cannot be written.
int RunSimulation(const Options& options, std::ostream& out, std::ostream& err,
                  Screenshotter* shots);

}  // namespace upmerge::app
