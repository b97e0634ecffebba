/*
 * Turns a condition checked repeatedly into single log lines by remembering the last line written
 * until the condition ends, and looks up recorded lines by whole-text equality, not by substring.
 */
#include "engine/Log.h"

#include <algorithm>

namespace engine {

void ConditionLog::Holds(Log& log, LogLevel level, const std::string& line) {
  if (line_ == line) return;
  line_ = line;
  if (level == LogLevel::Error) {
    log.Error(line);
  } else {
    log.Info(line);
  }
}

bool ConditionLog::Ended() {
  if (!line_) return false;
  line_.reset();
  return true;
}

bool LogRecorder::Contains(const std::string& line) const {
  return Count(line) > 0;
}

int LogRecorder::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
