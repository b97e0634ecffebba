#include "app/store/SqlitePrefs.h"

#include <sqlite3.h>

#include <variant>

#include "engine/Log.h"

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

}  // namespace

SqlitePrefs::SqlitePrefs(DataDirLock lock, SqliteDb db, Values values, engine::Log& log)
    : lock_(std::move(lock)),
      db_(std::move(db)),
      upsert_(db_.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"),
      erase_(db_.get(), "DELETE FROM prefs WHERE key = ?1"),
      begin_(db_.get(), "BEGIN"),
      commit_(db_.get(), "COMMIT"),
      values_(std::move(values)),
      log_(log) {}

SqlitePrefs::~SqlitePrefs() {
  Flush();
}

std::optional<engine::PrefValue> SqlitePrefs::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SqlitePrefs::Set(const std::string& key, engine::PrefValue value) {
  upsert_.BindText(1, key);
  upsert_.BindText(2, engine::TypeName(engine::TypeOf(value)));
  BindValue(upsert_, 3, value);
  Write(upsert_, "write");
  values_[key] = std::move(value);
}

void SqlitePrefs::Delete(const std::string& key) {
  erase_.BindText(1, key);
  Write(erase_, "delete");
  values_.erase(key);
}

void SqlitePrefs::Flush() {
  if (!sqlite3_get_autocommit(db_.get())) Check(commit_.Run(), "commit");
}

// Every write joins the transaction that the next Flush commits.
void SqlitePrefs::Write(SqliteStatement& statement, const char* what) {
  if (sqlite3_get_autocommit(db_.get())) Check(begin_.Run(), "begin");
  Check(statement.Run(), what);
}

void SqlitePrefs::Check(int result, const char* what) {
  if (result == SQLITE_DONE) return;
  log_.Error(std::string("saved-value store: ") + what + " failed: " + sqlite3_errmsg(db_.get()));
}

}  // namespace upmerge::app
