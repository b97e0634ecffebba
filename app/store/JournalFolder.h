#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/store/SqliteStatement.h"

struct sqlite3;

namespace upmerge::app {

// Folds the store's write-ahead journal into its file on a thread of its own, so that a commit
// of the game never waits for the disk. A commit only writes its pages to the journal, which
// the operating system keeps when the process dies. The syncs come with folding the journal
// into the file (the journal first, the file after) and with starting the journal over from
// its beginning (its header first), and this thread does both: a power cut may still lose the
// last commits, never the store's consistency.
class JournalFolder {
 public:
  // The journal is folded once a commit leaves it this many pages long. Commits that come too
  // fast for the thread (back to back, never a frame's) leave it longer: at twice this, the
  // writer waits for the fold under way and folds itself, as it did without the thread.
  static constexpr int kFoldPages = 16;
  static constexpr int kBehindPages = 2 * kFoldPages;

  // Folds the journal of the store `file`, whose commits `writer` makes, and starts it at once
  // (its header synced now, at the opening, not in the first commit). When its connections
  // cannot be opened, it does nothing, and `writer` folds the journal as it commits.
  JournalFolder(const std::filesystem::path& file, sqlite3* writer);
  // Ends after the fold under way; `writer` then folds as it commits, and when it closes.
  ~JournalFolder();
  JournalFolder(const JournalFolder&) = delete;
  JournalFolder& operator=(const JournalFolder&) = delete;

  // Waits for the fold under way and keeps the thread from folding while the lock is held: for
  // the writer to fold the journal itself.
  std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(folding_); }

 private:
  static int OnCommit(void* folder, sqlite3* db, const char* name, int pages);
  void Run();
  void Fold();
  // A commit that changes nothing: it starts the journal over when all of it is folded.
  bool StartOver();
  // The pin reads the journal as it stands from now on: the fold goes no further, and no commit
  // of the writer can start the journal over, which would sync in its frame.
  bool Pin();
  void Unpin();

  sqlite3* writer_;
  SqliteDb db_;         // folds and starts the journal over
  SqliteDb pin_;        // holds a reading of the journal while it is folded
  std::mutex folding_;  // held by a fold
  std::mutex mutex_;    // guards the two below
  std::condition_variable wake_;
  bool asked_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: started once the rest is set
};

}  // namespace upmerge::app
