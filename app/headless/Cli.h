#pragma once

namespace upmerge::app {

// Parses the command line and runs the chosen frontend; returns the process exit status.
int RunMain(int argc, char** argv);

}  // namespace upmerge::app
