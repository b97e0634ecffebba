#include "app/store/JournalFolder.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/store/SqliteFile.h"

namespace upmerge::app {
namespace {

// Waits for a commit of the writer under way, not for the writer's own fold (which only the
// full disk's retry does): a start-over that would wait longer comes again with the next fold.
constexpr int kBusyMs = 100;

// A connection of this thread to the store file: it syncs and cuts the journal back as the
// writer's does, and never folds on its own or when it closes (the writer's connection closes
// last).
SqliteDb OpenBeside(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  SqliteDb db(raw);
  if (opened != SQLITE_OK || sqlite3_threadsafe() == 0) return nullptr;
  sqlite3_busy_timeout(raw, kBusyMs);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_wal_autocheckpoint(raw, 0);
  if (SetSyncs(raw) != SQLITE_DONE) return nullptr;
  return db;
}

std::optional<int64_t> UserVersion(sqlite3* db) {
  SqliteStatement read(db, "PRAGMA user_version");
  if (read.Step() != SQLITE_ROW) return std::nullopt;
  return read.ColumnInt(0);
}

}  // namespace

JournalFolder::JournalFolder(const std::filesystem::path& file, sqlite3* writer)
    : writer_(writer), db_(OpenBeside(file)), pin_(OpenBeside(file)) {
  if (!db_ || !pin_ || !StartOver()) return;
  // In place of the writer's own folding (wal_autocheckpoint), which syncs in its commit.
  sqlite3_wal_hook(writer_, &JournalFolder::OnCommit, this);
  thread_ = std::thread([this] { Run(); });
}

JournalFolder::~JournalFolder() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_wal_autocheckpoint(writer_, kFoldPages);
}

int JournalFolder::OnCommit(void* folder, sqlite3* db, const char* /*name*/, int pages) {
  auto* self = static_cast<JournalFolder*>(folder);
  if (pages >= kBehindPages) {
    // All of it folded: the writer's next commit starts the journal over.
    const std::unique_lock<std::mutex> hold = self->Hold();
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kFoldPages) {
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->asked_ = true;
    }
    self->wake_.notify_one();
  }
  return SQLITE_OK;
}

void JournalFolder::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return asked_ || stop_; });
    if (stop_) return;
    asked_ = false;
    lock.unlock();
    Fold();
    lock.lock();
  }
}

void JournalFolder::Fold() {
  const std::lock_guard<std::mutex> folding(folding_);
  if (!Pin()) return;
  int pages = 0, folded = 0;
  const int result =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &folded);
  // A commit made meanwhile is folded next time.
  if (result == SQLITE_OK && pages > 0 && folded == pages) StartOver();
  Unpin();
}

bool JournalFolder::StartOver() {
  sqlite3* db = db_.get();
  if (SqliteStatement(db, "BEGIN IMMEDIATE").Run() != SQLITE_DONE) return false;
  // The writer's lock is this thread's now: the pin may let go, and this commit's first page
  // starts the journal over (when it is all folded, and else goes after the writer's).
  Unpin();
  // The user version the file holds, written back: a page written, nothing changed.
  const std::optional<int64_t> version = UserVersion(db);
  const std::string write = "PRAGMA user_version = " + std::to_string(version.value_or(0));
  const bool written = version && SqliteStatement(db, write.c_str()).Run() == SQLITE_DONE;
  return SqliteStatement(db, written ? "COMMIT" : "ROLLBACK").Run() == SQLITE_DONE && written;
}

bool JournalFolder::Pin() {
  sqlite3* pin = pin_.get();
  if (SqliteStatement(pin, "BEGIN").Run() != SQLITE_DONE) return false;
  if (SqliteStatement(pin, "SELECT count(*) FROM sqlite_master").Step() == SQLITE_ROW) return true;
  Unpin();
  return false;
}

void JournalFolder::Unpin() {
  if (!sqlite3_get_autocommit(pin_.get())) SqliteStatement(pin_.get(), "ROLLBACK").Run();
}

}  // namespace upmerge::app
