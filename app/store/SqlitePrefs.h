#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/store/DataDirLock.h"
#include "app/store/SqliteStatement.h"
#include "engine/Prefs.h"

namespace engine {
class Log;
}

namespace upmerge::app {

// The preferences store on disk: one SQLite database in WAL mode, one row per key with its type
// and value. Reads come from the values in memory, loaded at open. A commit writes the dirty
// rows in one transaction: once it returns, it survives the death of the process (WAL with
// synchronous=NORMAL; only a power cut may lose the last commits, never consistency), and one
// that fails is rolled back whole. The journal is folded into the file every few commits and
// kept small, so that a small disk keeps saving; a commit that fails for space folds and
// empties the journal and tries once more.
class SqlitePrefs : public engine::PrefsStore {
 public:
  SqlitePrefs(DataDirLock lock, SqliteDb db, Values values, engine::Log& log);
  // Commits what is still dirty.
  ~SqlitePrefs() override;

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override;

 private:
  struct Failure {
    int code;  // SQLite's extended result code
    std::string reason;
  };
  // One transaction of the rows of `keys`; what went wrong, rolled back, when it fails.
  std::optional<Failure> WriteRows(const std::set<std::string>& keys);
  int WriteRow(const std::string& key);

  DataDirLock lock_;  // first in, last out: held until the database is closed
  SqliteDb db_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement checkpoint_;
};

// Opens the store `<dataDir>/prefs.sqlite3`, creating the directory if needed, and holds the
// folder's lock while it is open: when another process holds it, returns null with `error`
// starting with kAlreadyRunning, and no file of the folder is touched. A file that is not a
// readable database is moved aside untouched (one error line in `log`) and an empty store
// starts in its place. When the directory or the file cannot be created, opened or written,
// returns null with `error` set to one line. The store tells `log`, which must outlive it, when
// its commits start failing and when they succeed again.
std::unique_ptr<engine::PrefsStore> OpenSqliteStore(const std::string& dataDir, engine::Log& log,
                                                    std::string& error);

// The store of a run: OpenSqliteStore in the data folder when one is given, else none (the host
// keeps the saves in memory).
std::function<std::unique_ptr<engine::PrefsStore>(engine::Log&, std::string&)> SavesIn(
    const std::optional<std::string>& dataDir);

}  // namespace upmerge::app
