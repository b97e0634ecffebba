#pragma once

namespace upmerge::app {

struct Options;
class Screenshotter;

// Runs the headless driver on the options' script (standard input without one); returns the
// process exit status. `shots` makes the driver's screenshots (null: not available).
int RunHeadlessMain(const Options& options, Screenshotter* shots = nullptr);

}  // namespace upmerge::app
