/*
 * Checks size and file arguments pair by pair and hands each pair to a callback, stopping at the
 * first failure; files written before it stay.
 */
#include "app/render/IconCommand.h"

#include <cstdio>
#include <cstdlib>

namespace upmerge::render {

int RunIconCommand(const char* tool, int argc, char** argv,
                   const std::function<bool(int size, const std::string& file)>& write) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE ...]\n", tool);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // An empty argument parses as 0 and fails the range test; "12px" fails on its tail.
    if (*end != '\0' || size < 1 || size > 4096) {
      std::fprintf(stderr, "%s: bad size '%s' (1 to 4096)\n", tool, argv[i]);
      return 1;
    }
    if (!write(static_cast<int>(size), argv[i + 1])) return 1;
  }
  return 0;
}

}  // namespace upmerge::render
