#include "app/headless/Cli.h"

#include <csignal>
#include <fstream>
#include <iostream>

#include "app/desktop/Desktop.h"
#include "app/headless/CommandLine.h"
#include "app/headless/Driver.h"

namespace upmerge::app {
namespace {

int RunHeadlessScript(const Options& options, Screenshotter* shots) {
  if (!options.script) return RunHeadless(options, std::cin, std::cout, std::cerr, shots);
  std::ifstream script(*options.script);
  if (!script) {
    std::cerr << "upmerge: cannot read the script " << *options.script << '\n';
    return 2;
  }
  return RunHeadless(options, script, std::cout, std::cerr, shots);
}

}  // namespace

int RunMain(int argc, char** argv, Screenshotter* shots) {
  // Over a file-size limit a write fails (EFBIG) instead of ending the process: the store reports
  // it as a failed commit and the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options;
  if (auto status = ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *status;
  if (!options.headless) return RunDesktop(options);
  return RunHeadlessScript(options, shots);
}

}  // namespace upmerge::app
