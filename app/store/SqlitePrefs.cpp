#include "app/store/SqlitePrefs.h"

#include <sqlite3.h>

#include "app/store/JournalFolder.h"
#include "app/store/SqliteFile.h"
#include "app/store/StoreAside.h"
#include "engine/Log.h"

namespace upmerge::app {

// The connection, the statements that a commit runs on it, and the thread that folds its
// journal.
struct SqlitePrefs::Writer {
  Writer(SqliteDb opened, const std::filesystem::path& file)
      : db(std::move(opened)),
        upsert(db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"),
        erase(db.get(), "DELETE FROM prefs WHERE key = ?1"),
        begin(db.get(), "BEGIN IMMEDIATE"),
        commit(db.get(), "COMMIT"),
        rollback(db.get(), "ROLLBACK"),
        checkpoint(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)"),
        folder(file, db.get()) {}
  SqliteDb db;  // closed last, after the statements
  SqliteStatement upsert;
  SqliteStatement erase;
  SqliteStatement begin;
  SqliteStatement commit;
  SqliteStatement rollback;
  SqliteStatement checkpoint;
  JournalFolder folder;  // stopped first
};

SqlitePrefs::SqlitePrefs(DataDirLock lock, std::filesystem::path file, OpenedFile opened,
                         engine::Log& log, std::optional<std::string> lost)
    : PrefsStore(std::move(opened.values), &log),
      lock_(std::move(lock)),
      file_(std::move(file)),
      log_(log),
      files_(file_) {
  if (opened.db) writer_ = std::make_unique<Writer>(std::move(opened.db), file_);
  files_.Note();
  if (opened.state == FileState::Unsaved) StartUnsaved(opened.message);
  if (lost) SetLostAtOpen(*lost);
}

SqlitePrefs::~SqlitePrefs() {
  Commit();
}

std::optional<std::string> SqlitePrefs::Persist(const std::set<std::string>& keys) {
  if (const std::optional<std::string> changed = FilesChanged()) return WriteWhole(*changed);
  if (!writer_) {
    if (auto failure = Reopen()) return failure;
  }
  std::optional<std::string> failure = WriteKeys(keys);
  if (!failure) files_.Note();
  return failure;
}

std::optional<std::string> SqlitePrefs::FilesChanged() const {
  if (!writer_) return files_.Changed();
  return files_.Changed([this] { return writer_->folder.Hold(); });
}

std::optional<std::string> SqlitePrefs::WriteWhole(const std::string& what) {
  if (!lossLogged_) {
    log_.Error("saved-value store " + file_.string() + ": " + what +
               " while the game ran; writing the whole store again from the game's memory");
    lossLogged_ = true;
  }
  if (writer_) CloseKeepingJournal(writer_->db);
  writer_.reset();
  std::string error;
  if (!MoveAside(file_, kLeftAside, error)) return error;
  if (auto failure = WriteWholeStore(file_, All())) return failure;
  files_.Note();
  lossLogged_ = false;
  return Reopen();
}

std::optional<std::string> SqlitePrefs::Reopen() {
  OpenedFile opened = OpenStoreFile(file_);
  if (opened.state != FileState::Ok) return opened.message;
  writer_ = std::make_unique<Writer>(std::move(opened.db), file_);
  files_.Note();
  return std::nullopt;
}

std::optional<std::string> SqlitePrefs::WriteKeys(const std::set<std::string>& keys) {
  std::optional<Failure> failure = WriteRows(keys);
  if (failure && IsOutOfSpace(failure->code)) {
    // The journal may be what fills the disk: folded into the file and cut to nothing, it
    // leaves room for the commit. Tried once a commit, so a disk that was freed saves at once.
    const std::unique_lock<std::mutex> hold = writer_->folder.Hold();
    writer_->checkpoint.Run();
    failure = WriteRows(keys);
  }
  if (!failure) return std::nullopt;
  return failure->reason;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::WriteRows(const std::set<std::string>& keys) {
  Writer& w = *writer_;
  int result = w.begin.Run();
  for (auto key = keys.begin(); result == SQLITE_DONE && key != keys.end(); ++key) {
    result = WriteRow(*key);
  }
  if (result == SQLITE_DONE) result = w.commit.Run();
  if (result == SQLITE_DONE) return std::nullopt;
  Failure failure{sqlite3_extended_errcode(w.db.get()), sqlite3_errmsg(w.db.get())};
  // A failed statement may leave the transaction open (a failed COMMIT always does): it must
  // not carry its writes into the next try.
  if (!sqlite3_get_autocommit(w.db.get())) w.rollback.Run();
  return failure;
}

int SqlitePrefs::WriteRow(const std::string& key) {
  const std::optional<engine::PrefValue> value = PrefsStore::Find(key);
  if (!value) {
    writer_->erase.BindText(1, key);
    return writer_->erase.Run();
  }
  BindRow(writer_->upsert, key, *value);
  return writer_->upsert.Run();
}

}  // namespace upmerge::app
