#include "app/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace upmerge::app {

std::optional<DataDirLock> DataDirLock::Take(const std::string& dir, std::string& error) {
  const std::string file = (std::filesystem::path(dir) / "upmerge.lock").string();
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // The lock is taken on the open file, never written: one that may only be read (another
  // user's, or made read-only) serves as well.
  if (fd < 0 && errno == EACCES) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open the lock file " + file + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // flock, not fcntl: its lock belongs to this open file, so it also keeps out a second store
  // of this process, and it does not meet the locks SQLite takes on its own files.
  int result = 0;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int cause = errno;
    close(fd);
    error = cause == EWOULDBLOCK ? std::string(kAlreadyRunning) + ": " + dir
                                 : "cannot lock " + file + ": " + std::strerror(cause);
    return std::nullopt;
  }
  return DataDirLock(fd);
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace upmerge::app
