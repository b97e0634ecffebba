#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace upmerge::app {

// The store file and its journal as the store last wrote them: which files they are (device and
// inode) and how long the journal was. A commit first checks that the names still lead to the
// same files, so that a file deleted, replaced or cut short under the game is noticed at once,
// not at the next start.
class StoreFiles {
 public:
  explicit StoreFiles(std::filesystem::path file) : file_(std::move(file)) {}

  // Takes the files as they are now, the journal's length included.
  void Note();
  // Keeps whoever else writes the journal and its index (the store's own thread) from writing
  // them while it is held.
  using Hold = std::function<std::unique_lock<std::mutex>()>;
  // What happened to them since the last Note; none when they are as they were. A journal found
  // shorter is looked at again under `hold`, if given, with its index: a journal started over
  // meanwhile would otherwise show a half-written index and pass for one cut short.
  std::optional<std::string> Changed(const Hold& hold = nullptr) const;

 private:
  struct Seen {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
  };
  static std::optional<Seen> Look(const std::string& path);

  std::filesystem::path file_;
  std::optional<Seen> store_;
  std::optional<Seen> journal_;
};

}  // namespace upmerge::app
