#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace store_test {

// Counts the syncs of every SQLite file opened while it is installed, by the thread that made
// them: it stands in as the default file system, passing everything on to the one it replaced.
// It can also hold another thread that has just cut a journal shorter (started over) for a
// while at each of its next memory barriers of the journal's index, which come in the middle of
// writing the index, to show what a reader of the index sees meanwhile. It follows the
// journal's length in pages (frames) from the writes of it, and can hold another thread's sync
// until the journal has grown long, to show what a store does when its thread falls behind.
class SyncCounter {
 public:
  SyncCounter() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "sync-counter";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.pNext = nullptr;
    vfs_.pAppData = this;  // only the real one's own open reads its own
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SyncCounter() {
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  SyncCounter(const SyncCounter&) = delete;
  SyncCounter& operator=(const SyncCounter&) = delete;

  // Syncs made by the thread that installed it, and by any other.
  int OnThisThread() const { return here_; }
  int OnOthers() const { return elsewhere_; }
  void Reset() { here_ = elsewhere_ = 0; }
  void PauseOthersAfterCutting(std::chrono::milliseconds pause) { pause_ = pause; }

  // The most pages (frames) the journal held since the counter was installed.
  int MostJournalPages() const { return mostPages_; }
  // Waits up to `limit` for the journal to hold fewer than `pages`; false when it never did.
  bool WaitForJournalShorterThan(int pages, std::chrono::milliseconds limit) const {
    return WaitUntil([&] { return pages_ < pages; }, limit);
  }
  // Holds the next sync of another thread until the journal holds `pages` or this thread has
  // synced (it may have had to fold the journal itself), and 10 s at most.
  void HoldOthersNextSyncUntilJournalHolds(int pages) { holdUntil_ = pages; }

 private:
  struct File {
    sqlite3_file base;
    SyncCounter* counter;
    sqlite3_file* real;  // right after this, in the same block
    bool journal;
  };

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out) {
    auto* self = static_cast<SyncCounter*>(vfs->pAppData);
    File* file = reinterpret_cast<File*>(f);
    file->counter = self;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->journal = (flags & SQLITE_OPEN_WAL) != 0;
    const int result = self->real_->xOpen(self->real_, name, file->real, flags, out);
    file->base.pMethods = file->real->pMethods ? &Methods() : nullptr;
    return result;
  }

  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    File* file = reinterpret_cast<File*>(f);
    if (file->journal) file->counter->NoteJournalWrite(static_cast<const unsigned char*>(p), n, at);
    return Real(f)->pMethods->xWrite(Real(f), p, n, at);
  }

  // The journal's header (at its start) starts it over and tells its page size; every page
  // after it is written at a place that tells its number.
  void NoteJournalWrite(const unsigned char* p, int n, sqlite3_int64 at) {
    if (at == 0 && n >= kJournalHeader) {
      const uint32_t pageSize = (uint32_t{p[8]} << 24) | (uint32_t{p[9]} << 16) |
                                (uint32_t{p[10]} << 8) | uint32_t{p[11]};
      frameSize_ = kFrameHeader + static_cast<int64_t>(pageSize);
      pages_ = 0;
    } else if (at >= kJournalHeader && frameSize_ > 0) {
      const int page = static_cast<int>((at - kJournalHeader) / frameSize_) + 1;
      pages_ = std::max(pages_.load(), page);
      mostPages_ = std::max(mostPages_.load(), page);
    }
  }

  void HoldSync() {
    const int pages = holdUntil_.exchange(0);
    if (pages == 0) return;
    WaitUntil([&] { return pages_ >= pages || here_ > 0; }, std::chrono::seconds(10));
  }

  template <class Done>
  static bool WaitUntil(Done done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  static int Sync(sqlite3_file* f, int flags) {
    SyncCounter* self = reinterpret_cast<File*>(f)->counter;
    if (std::this_thread::get_id() != self->owner_) self->HoldSync();
    ++(std::this_thread::get_id() == self->owner_ ? self->here_ : self->elsewhere_);
    return Real(f)->pMethods->xSync(Real(f), flags);
  }

  static void ShmBarrier(sqlite3_file* f) {
    SyncCounter* self = reinterpret_cast<File*>(f)->counter;
    Real(f)->pMethods->xShmBarrier(Real(f));
    if (std::this_thread::get_id() == self->owner_) return;
    int left = self->cut_.load();
    while (left > 0 && !self->cut_.compare_exchange_weak(left, left - 1)) {
    }
    if (left > 0) std::this_thread::sleep_for(self->pause_.load());
  }

  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    SyncCounter* self = reinterpret_cast<File*>(f)->counter;
    if (reinterpret_cast<File*>(f)->journal && std::this_thread::get_id() != self->owner_) {
      self->cut_ = kPausedBarriers;
    }
    return Real(f)->pMethods->xTruncate(Real(f), size);
  }

  static const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
        [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
          return Real(f)->pMethods->xRead(Real(f), p, n, at);
        },
        &Write,
        &Truncate,
        &Sync,
        [](sqlite3_file* f, sqlite3_int64* size) {
          return Real(f)->pMethods->xFileSize(Real(f), size);
        },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* out) {
          return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        },
        [](sqlite3_file* f, int op, void* arg) {
          return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
          return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
          return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        &ShmBarrier,
        [](sqlite3_file* f, int unlink) { return Real(f)->pMethods->xShmUnmap(Real(f), unlink); },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
          return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* p) {
          return Real(f)->pMethods->xUnfetch(Real(f), at, p);
        },
    };
    return methods;
  }

  // The barriers of the restart's index writes after the cut, up to the commit's header.
  static constexpr int kPausedBarriers = 2;
  static constexpr int kJournalHeader = 32;
  static constexpr int kFrameHeader = 24;

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::thread::id owner_ = std::this_thread::get_id();
  std::atomic<int> here_{0};
  std::atomic<int> elsewhere_{0};
  std::atomic<std::chrono::milliseconds> pause_{};
  std::atomic<int> cut_{0};            // barriers still to pause at
  std::atomic<int64_t> frameSize_{0};  // a page of the journal with its header
  std::atomic<int> pages_{0};
  std::atomic<int> mostPages_{0};
  std::atomic<int> holdUntil_{0};  // 0: no sync held
};

}  // namespace store_test
