/*
 * Appends events to a file that is opened and closed again for each one, and reports just the
 * first failure.
 */
#include "app/android/AnalyticsFile.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace upmerge::app {

AnalyticsFile::AnalyticsFile(engine::Log& log, const std::optional<std::string>& dataDir)
    : log_(log) {
  if (dataDir) path_ = (std::filesystem::path(*dataDir) / "analytics.jsonl").string();
}

void AnalyticsFile::Append(const std::string& jsonLine) {
  if (!path_) return;
  std::ofstream file(*path_, std::ios::app);
  file << jsonLine << '\n';
  file.flush();
  // Flushed before this test, the stream's state covers a failed open as well as a failed write.
  if (file || failureLogged_) return;
  failureLogged_ = true;
  log_.Error("[Android] analytics events cannot be written to " + *path_);
}

}  // namespace upmerge::app
