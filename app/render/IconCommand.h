#pragma once

#include <functional>
#include <string>

namespace upmerge::render {

// The command line of the icon writers (the desktop's PNG writer, the page's pixel writer):
// `tool SIZE FILE [SIZE FILE ...]`. Calls `write(size, file)` for each pair in turn, sizes 1 to
// 4096; returns the exit status: 0, 1 when a size is bad or a write fails (`write` says why),
// 2 with the usage on the error stream when the arguments do not pair up.
int RunIconCommand(const char* tool, int argc, char** argv,
                   const std::function<bool(int size, const std::string& file)>& write);

}  // namespace upmerge::render
