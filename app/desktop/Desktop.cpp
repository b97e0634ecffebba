#include "app/desktop/Desktop.h"

#include <iostream>

namespace upmerge::app {

int RunDesktop(const Options& /*options*/) {
  std::cerr << "upmerge: the window frontend is not available yet; run with --headless\n";
  return 1;
}

}  // namespace upmerge::app
