#include <csignal>
#include <iostream>

#include "app/common/Options.h"
#include "app/desktop/Desktop.h"
#include "app/headless/Cli.h"
#include "app/headless/CommandLine.h"
#include "app/render/PngScreenshotter.h"
#include "app/simulate/Comparison.h"
#include "app/simulate/Simulator.h"

// The program: the command line picks the window, the headless driver, the simulator or its
// comparison chart.
int main(int argc, char** argv) {
  // Over a file-size limit a write fails (EFBIG) instead of ending the process: the store reports
  // it as a failed commit and the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  upmerge::app::Options options;
  if (auto status = upmerge::app::ParseCommandLine(argc, argv, options, std::cout, std::cerr)) {
    return *status;
  }
  upmerge::render::PngScreenshotter shots;
  if (!options.compare.empty()) return upmerge::app::RunComparison(options, std::cerr, &shots);
  if (options.simulate) return upmerge::app::RunSimulation(options, std::cout, std::cerr, &shots);
  if (!options.headless) return upmerge::app::RunDesktop(options);
  return upmerge::app::RunHeadlessMain(options, &shots);
}
