#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Log.h"

namespace upmerge::app {

// Where the desktop program's log lines go: every line to a log file (upmerge.log in the user's
// state folder), which is rotated to upmerge.log.1 when it grows past a small size; to the
// console the errors only, or every line when verbose. A log file that cannot be written is
// said once on the console, and the game runs on.
class DesktopLog {
 public:
  static constexpr uintmax_t kRotateBytes = 512 * 1024;

  // `folder`: where upmerge.log lives (made if missing); none for no file.
  DesktopLog(const std::optional<std::filesystem::path>& folder, bool verbose,
             std::ostream& console, uintmax_t rotateBytes = kRotateBytes);
  // Sends `log`'s lines here; this object must outlive the log's last line.
  void Attach(engine::Log& log);

  std::optional<std::filesystem::path> FilePath() const { return path_; }

 private:
  void Write(engine::LogLevel level, const std::string& line);
  bool Open();
  void Rotate();
  void Broken(const std::string& what);

  std::optional<std::filesystem::path> path_;
  bool verbose_;
  std::ostream& console_;
  uintmax_t rotateBytes_;
  std::ofstream file_;
  uintmax_t size_ = 0;
};

}  // namespace upmerge::app
