#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/common/GameHost.h"
#include "app/common/Options.h"
#include "app/headless/CommandTable.h"
#include "app/headless/Driver.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "app/store/SqlitePrefs.h"

namespace driver_test {

// A run that depends on nothing of the machine: fixed seed, clock and language, memory store.
inline upmerge::app::Options TestOptions() {
  upmerge::app::Options options;
  options.headless = true;
  options.seed = 1;
  options.seedGiven = true;
  options.now = 1767225600;
  options.systemLanguage = "en-US";
  return options;
}

struct Run {
  int status = -1;
  std::string out;
  std::string err;

  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  nlohmann::json LastJson() const {
    const auto lines = OutLines();
    return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back());
  }
};

inline Run RunScript(const std::string& script,
                     const upmerge::app::Options& options = TestOptions(),
                     upmerge::app::Screenshotter* shots = nullptr) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  Run run;
  run.status = upmerge::app::RunHeadless(options, in, out, err, shots);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A driver session over a started host whose world a test furnishes with its own objects;
// nothing runs a frame unless the test does, so the first screen stays pending.
struct SessionFixture {
  upmerge::app::GameHost host;
  engine::LogRecorder logLines{host.log()};
  std::ostringstream out;
  upmerge::app::Session session{host, logLines, out};

  bool started = false;
  std::string startError;  // why the host did not start

  explicit SessionFixture(const upmerge::app::Options& options = TestOptions())
      : host(options, {.openStore = upmerge::app::SavesIn(options.dataDir)}) {
    started = host.Start(startError);
  }
  ~SessionFixture() { host.Stop(); }
  engine::World& world() { return host.world(); }
  void Run(const std::string& line) {
    upmerge::app::RunScriptLine(session, upmerge::app::ScriptLine(line));
  }
  // The error message of a line that must fail.
  std::string ErrorOf(const std::string& line) {
    try {
      Run(line);
    } catch (const upmerge::app::ScriptError& e) {
      return e.what();
    }
    return "";
  }
};

}  // namespace driver_test
