#pragma once

namespace upmerge::app {

class Screenshotter;

// Parses the command line and runs the chosen frontend; returns the process exit status.
// `shots` makes the headless driver's screenshots (null: not available).
int RunMain(int argc, char** argv, Screenshotter* shots = nullptr);

}  // namespace upmerge::app
