#pragma once

#include <ostream>
#include <string>

#include "app/common/GameHost.h"
#include "engine/Log.h"

namespace upmerge::app {

class Screenshotter;

// What the script commands work on: the running game, the log lines not yet dumped, and where
// results go. Standard output is line-buffered: every printed line is flushed at once.
struct Session {
  GameHost& host;
  engine::LogRecorder& logLines;
  std::ostream& out;
  Screenshotter* shots = nullptr;
  bool quit = false;

  engine::World& world() { return host.world(); }
  // The run ends at `quit` or when the game asks to quit (the quit question's Yes), as the
  // window closes then.
  bool Ended() { return quit || host.device().quitRequests > 0; }
  void PrintLine(const std::string& line) { out << line << '\n' << std::flush; }
};

}  // namespace upmerge::app
