#pragma once

#include "app/common/Options.h"

namespace upmerge::app {

// Runs the game in a window until the player quits; returns the process exit status.
int RunDesktop(const Options& options);

}  // namespace upmerge::app
