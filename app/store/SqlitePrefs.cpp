#include "app/store/SqlitePrefs.h"

#include <sqlite3.h>

#include <variant>

namespace upmerge::app {
namespace {

// SQLite stores a NaN as NULL; a float row with NULL reads back as NaN.
void BindValue(SqliteStatement& statement, int index, const engine::PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    statement.BindInt(index, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    statement.BindDouble(index, *f);
  } else {
    statement.BindText(index, std::get<std::string>(value));
  }
}

// A full disk, or a file-size limit reached (which SQLite reports as a failed write).
bool IsOutOfSpace(int result) {
  return result == SQLITE_FULL || result == SQLITE_IOERR_WRITE || result == SQLITE_IOERR_SHMSIZE;
}

}  // namespace

SqlitePrefs::SqlitePrefs(DataDirLock lock, SqliteDb db, Values values, engine::Log& log)
    : PrefsStore(std::move(values), &log),
      lock_(std::move(lock)),
      db_(std::move(db)),
      upsert_(db_.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"),
      erase_(db_.get(), "DELETE FROM prefs WHERE key = ?1"),
      begin_(db_.get(), "BEGIN IMMEDIATE"),
      commit_(db_.get(), "COMMIT"),
      rollback_(db_.get(), "ROLLBACK"),
      checkpoint_(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)") {}

SqlitePrefs::~SqlitePrefs() {
  Commit();
}

std::optional<std::string> SqlitePrefs::Persist(const std::set<std::string>& keys) {
  std::optional<Failure> failure = WriteRows(keys);
  if (failure && IsOutOfSpace(failure->code)) {
    // The journal may be what fills the disk: folded into the file and cut to nothing, it
    // leaves room for the commit. Tried once a commit, so a disk that was freed saves at once.
    checkpoint_.Run();
    failure = WriteRows(keys);
  }
  if (!failure) return std::nullopt;
  return failure->reason;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::WriteRows(const std::set<std::string>& keys) {
  int result = begin_.Run();
  for (auto key = keys.begin(); result == SQLITE_DONE && key != keys.end(); ++key) {
    result = WriteRow(*key);
  }
  if (result == SQLITE_DONE) result = commit_.Run();
  if (result == SQLITE_DONE) return std::nullopt;
  Failure failure{sqlite3_extended_errcode(db_.get()), sqlite3_errmsg(db_.get())};
  // A failed statement may leave the transaction open (a failed COMMIT always does): it must
  // not carry its writes into the next try.
  if (!sqlite3_get_autocommit(db_.get())) rollback_.Run();
  return failure;
}

int SqlitePrefs::WriteRow(const std::string& key) {
  const std::optional<engine::PrefValue> value = PrefsStore::Find(key);
  if (!value) {
    erase_.BindText(1, key);
    return erase_.Run();
  }
  upsert_.BindText(1, key);
  upsert_.BindText(2, engine::TypeName(engine::TypeOf(*value)));
  BindValue(upsert_, 3, *value);
  return upsert_.Run();
}

}  // namespace upmerge::app
