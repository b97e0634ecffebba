#include "app/headless/Cli.h"

#include "app/desktop/Desktop.h"

namespace upmerge::app {

int RunMain(int /*argc*/, char** /*argv*/) {
  return RunDesktop(Options{});
}

}  // namespace upmerge::app
