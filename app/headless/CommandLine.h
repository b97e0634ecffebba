#pragma once

#include <optional>
#include <ostream>

#include "app/common/Options.h"

namespace upmerge::app {

// Reads the command line into `options`. Returns the exit status when the program ends here:
// 0 after --help (the option list on `out`) or --version, 2 after a bad command line (one line
// on `err`). Returns nothing when the game should run.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options,
                                    std::ostream& out, std::ostream& err);

}  // namespace upmerge::app
