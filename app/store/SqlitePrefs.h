#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/store/DataDirLock.h"
#include "app/store/SqliteStatement.h"
#include "engine/Prefs.h"

namespace engine {
class Log;
}

namespace upmerge::app {

// The preferences store on disk: one SQLite database in WAL mode, one row per key with its type
// and value. Reads come from an in-memory copy loaded at open. Writes go into an open
// transaction at once, and Flush commits it: a committed write survives the death of the process
// (WAL with synchronous=NORMAL; only a power cut may lose the last commits, never consistency).
class SqlitePrefs : public engine::PrefsStore {
 public:
  using Values = std::map<std::string, engine::PrefValue>;

  SqlitePrefs(DataDirLock lock, SqliteDb db, Values values, engine::Log& log);
  // Commits what is not yet flushed.
  ~SqlitePrefs() override;

  std::optional<engine::PrefValue> Find(const std::string& key) const override;
  void Set(const std::string& key, engine::PrefValue value) override;
  void Delete(const std::string& key) override;
  void Flush() override;
  Values All() const override { return values_; }

 private:
  void Write(SqliteStatement& statement, const char* what);
  void Check(int result, const char* what);

  DataDirLock lock_;  // first in, last out: held until the database is closed
  SqliteDb db_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  Values values_;
  engine::Log& log_;
};

// Opens the store `<dataDir>/prefs.sqlite3`, creating the directory if needed, and holds the
// folder's lock while it is open: when another process holds it, returns null with `error`
// starting with kAlreadyRunning, and no file of the folder is touched. A file that is
// not a readable database is moved aside untouched (one error line in `log`) and an empty store
// starts in its place. When the directory or the file cannot be created, opened or written,
// returns null with `error` set to one line. The store logs its write failures to `log`, which
// must outlive it.
std::unique_ptr<engine::PrefsStore> OpenSqliteStore(const std::string& dataDir, engine::Log& log,
                                                    std::string& error);

}  // namespace upmerge::app
