#include "app/android/AnalyticsFile.h"

#include <cstdio>

#include "engine/Log.h"

namespace upmerge::app {

AnalyticsFile::AnalyticsFile(engine::Log& log, const std::optional<std::string>& dataDir)
    : log_(log) {
  if (dataDir) path_ = *dataDir + "/analytics.jsonl";
}

// C file calls, not a stream: the page links this file and streams would bring the locale
// machinery along.
void AnalyticsFile::Append(const std::string& jsonLine) {
  if (!path_) return;
  std::FILE* file = std::fopen(path_->c_str(), "a");
  bool written = file &&
                 std::fwrite(jsonLine.data(), 1, jsonLine.size(), file) == jsonLine.size() &&
                 std::fputc('\n', file) != EOF;
  if (file && std::fclose(file) != 0) written = false;
  if (written || failureLogged_) return;
  failureLogged_ = true;
  log_.Error("[Android] analytics events cannot be written to " + *path_);
}

}  // namespace upmerge::app
