/*
 * Tells whether the store file and its journal are still the ones last noted. Note records device,
 * inode and size; Changed looks again and compares, the file first, then the journal, and returns
 * the first difference as text.
 */
#include "app/store/StoreFiles.h"

#include <sys/stat.h>

#include "app/store/JournalCheck.h"

namespace upmerge::app {

std::optional<StoreFiles::Seen> StoreFiles::Look(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return Seen{st.st_dev, st.st_ino, st.st_size};
}

void StoreFiles::Note() {
  store_ = Look(file_.string());
  journal_ = Look(file_.string() + "-wal");
}

std::optional<std::string> StoreFiles::Changed(const Hold& hold) const {
  const auto same = [](const std::optional<Seen>& now, const std::optional<Seen>& then) {
    return now && then && now->device == then->device && now->inode == then->inode;
  };
  const std::optional<Seen> store = Look(file_.string());
  if (!store) return "the file was deleted";
  if (!same(store, store_)) return "another file took its place";
  if (!journal_) return std::nullopt;  // no journal open: nothing waits in one
  const std::string wal = file_.string() + "-wal";
  std::optional<Seen> journal = Look(wal);
  // Lives until the return, so the index further down is read under the same hold as the journal's
  // size.
  std::unique_lock<std::mutex> held;
  if (journal && journal->size < journal_->size && hold) {
    held = hold();
    journal = Look(wal);
  }
  if (!journal) return "its journal was deleted";
  if (!same(journal, journal_)) return "another file took the place of its journal";
  if (journal->size < journal_->size) {
    // Shorter than the store left it: emptied by a checkpoint of another connection, which
    // the index then says, or cut short.
    const std::optional<uint64_t> indexed = JournalBytesIndexed(file_);
    // Noted at 40000 bytes and now 0: an index that counts 0 bytes passes, one that counts 40000,
    // or none, means a cut.
    if (!indexed || static_cast<uint64_t>(journal->size) < *indexed) {
      return "its journal was cut short";
    }
  }
  return std::nullopt;
}

}  // namespace upmerge::app
