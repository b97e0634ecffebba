#pragma once

#include <optional>
#include <string>

namespace upmerge::app {

// The text a second game on a data folder in use gives, in its message box and on the console.
inline constexpr const char* kAlreadyRunning = "Upmerge is already running with this save folder";

// One process's hold on a data folder: an exclusive advisory lock on "upmerge.lock" in it. The
// kernel drops the lock when the process ends, however it ends, so a killed game leaves no stale
// lock behind. Another process (or another hold in this one) cannot take it while it is held.
class DataDirLock {
 public:
  // Takes the lock of `dir`, which must exist. None, with `error` set to one line, when another
  // process holds it or the lock file cannot be opened.
  static std::optional<DataDirLock> Take(const std::string& dir, std::string& error);

  DataDirLock(DataDirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DataDirLock& operator=(DataDirLock&&) = delete;
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  ~DataDirLock();

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace upmerge::app
