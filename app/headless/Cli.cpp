/*
 * Chooses the headless driver's input, a named script file or else standard input, and passes on
 * the driver's status, or 2 when the script cannot be opened.
 */
#include "app/headless/Cli.h"

#include <fstream>
#include <iostream>

#include "app/common/Options.h"
#include "app/headless/Driver.h"

namespace upmerge::app {

int RunHeadlessMain(const Options& options, Screenshotter* shots) {
  if (!options.script) return RunHeadless(options, std::cin, std::cout, std::cerr, shots);
  std::ifstream script(*options.script);
  if (!script) {
    std::cerr << "upmerge: cannot read the script " << *options.script << '\n';
    return 2;
  }
  return RunHeadless(options, script, std::cout, std::cerr, shots);
}

}  // namespace upmerge::app
