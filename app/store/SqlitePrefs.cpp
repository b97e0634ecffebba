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

}  // namespace

SqlitePrefs::SqlitePrefs(DataDirLock lock, SqliteDb db, Values values, engine::Log& log)
    : PrefsStore(std::move(values), &log),
      lock_(std::move(lock)),
      db_(std::move(db)),
      upsert_(db_.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"),
      erase_(db_.get(), "DELETE FROM prefs WHERE key = ?1"),
      begin_(db_.get(), "BEGIN IMMEDIATE"),
      commit_(db_.get(), "COMMIT"),
      rollback_(db_.get(), "ROLLBACK") {}

SqlitePrefs::~SqlitePrefs() {
  Commit();
}

std::optional<std::string> SqlitePrefs::Persist(const std::set<std::string>& keys) {
  int result = begin_.Run();
  for (auto key = keys.begin(); result == SQLITE_DONE && key != keys.end(); ++key) {
    result = WriteRow(*key);
  }
  if (result == SQLITE_DONE) result = commit_.Run();
  if (result == SQLITE_DONE) return std::nullopt;
  const std::string reason = sqlite3_errmsg(db_.get());
  // A failed statement may leave the transaction open (a failed COMMIT always does): it must
  // not carry its writes into the next try.
  if (!sqlite3_get_autocommit(db_.get())) rollback_.Run();
  return reason;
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
