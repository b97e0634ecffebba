#pragma once

#include <optional>
#include <string>

namespace engine {
class Log;
}

namespace upmerge::app {

// The analytics events the stand-in received, one JSON object a line, in "analytics.jsonl" of
// the data folder; without a data folder nothing is kept. A file that cannot be written costs
// one log line, and the game goes on.
class AnalyticsFile {
 public:
  AnalyticsFile(engine::Log& log, const std::optional<std::string>& dataDir);

  void Append(const std::string& jsonLine);

 private:
  engine::Log& log_;
  std::optional<std::string> path_;
  bool failureLogged_ = false;
};

}  // namespace upmerge::app
