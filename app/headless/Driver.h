#pragma once

#include <istream>
#include <ostream>

#include "app/common/Options.h"

namespace upmerge::app {

class Screenshotter;

// Runs the game headless: commands from `script`, results (dumps, pref dumps, trees) on `out`,
// errors on `err`. `shots` makes screenshots; null: the command reports that it is not
// available. Returns the exit status: 0 at `quit` or the end of the script, 1 when the store
// cannot be opened or cannot keep what the run wrote last, 2 for a bad first screen or a script
// line that is malformed or cannot apply
// ("line N: message" on `err`; nothing is written to the store afterwards).
int RunHeadless(const Options& options, std::istream& script, std::ostream& out, std::ostream& err,
                Screenshotter* shots);

}  // namespace upmerge::app
