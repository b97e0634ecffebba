/*
 * Searches the recorded lines by whole-line equality, so part of a line does not match.
 */
#include "engine/Log.h"

#include <algorithm>

namespace engine {

bool LogRecorder::Contains(const std::string& line) const {
  return Count(line) > 0;
}

int LogRecorder::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
