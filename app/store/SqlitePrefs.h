#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/store/DataDirLock.h"
#include "app/store/SqliteFile.h"
#include "app/store/SqliteStatement.h"
#include "app/store/StoreFiles.h"
#include "engine/Prefs.h"

namespace engine {
class Log;
}

namespace upmerge::app {

// The preferences store on disk: one SQLite database in WAL mode, one row per key with its type
// and value. Reads come from the values in memory, loaded at open. A commit writes the dirty
// rows in one transaction: once it returns, it survives the death of the process (WAL with
// synchronous=NORMAL; only a power cut may lose the last commits, never consistency), and one
// that fails is rolled back whole. A commit writes without waiting for the disk: a thread of
// the store folds the journal into the file every few commits, with the syncs, and keeps it
// small, so that a small disk keeps saving (JournalFolder); a commit that fails for space folds
// and empties the journal and tries once more.
//
// Each commit first checks that the file and its journal are still the ones it wrote; when one
// was deleted, replaced or cut short under the game, the commit writes a whole new store at the
// file's name from the values in memory (and logs it once).
class SqlitePrefs : public engine::PrefsStore {
 public:
  // `opened`: the file read, open (Ok) or without room on the disk to write (Unsaved: the
  // commits try to open it again until one can). `lost`: what of it could not be read.
  SqlitePrefs(DataDirLock lock, std::filesystem::path file, OpenedFile opened, engine::Log& log,
              std::optional<std::string> lost = std::nullopt);
  // Commits what is still dirty.
  ~SqlitePrefs() override;

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override;
  bool Holds() const override { return !FilesChanged(); }

 private:
  struct Writer;
  struct Failure {
    int code;  // SQLite's extended result code
    std::string reason;
  };

  // What happened to the file and its journal since the last commit (StoreFiles), read while
  // the store's thread leaves them alone.
  std::optional<std::string> FilesChanged() const;
  // A whole new store at the file's name, and a connection on it.
  std::optional<std::string> WriteWhole(const std::string& what);
  // The connection opened again on the file, which is as it was read.
  std::optional<std::string> Reopen();
  // The connection's commit of `keys`, with a second try when the disk is full.
  std::optional<std::string> WriteKeys(const std::set<std::string>& keys);
  // One transaction of the rows of `keys`; what went wrong, rolled back, when it fails.
  std::optional<Failure> WriteRows(const std::set<std::string>& keys);
  int WriteRow(const std::string& key);

  DataDirLock lock_;  // first in, last out: held until the database is closed
  std::filesystem::path file_;
  engine::Log& log_;
  StoreFiles files_;
  std::unique_ptr<Writer> writer_;  // none while the file cannot be opened
  bool lossLogged_ = false;
};

// Opens the store `<dataDir>/prefs.sqlite3`, creating the directory if needed, and holds the
// folder's lock while it is open: when another process holds it, returns null with `error`
// starting with kAlreadyRunning, and no file of the folder is touched. A file that is not a
// readable database is moved aside untouched (one error line in `log`) and an empty store
// starts in its place; a journal whose last commits cannot be read is kept aside with a copy of
// the file, the store goes on from what can be read, and LostAtOpen says so. A database of
// another shape (a later version's) is named in `error` and left untouched. When the disk has
// no room to write, the store opens with the values read and its commits fail until there is.
// When the directory or the file cannot be created, opened or written, returns null with
// `error` set to one line. The store tells `log`, which must outlive it, when its commits start
// failing and when they succeed again.
std::unique_ptr<engine::PrefsStore> OpenSqliteStore(const std::string& dataDir, engine::Log& log,
                                                    std::string& error);

// The store of a run: OpenSqliteStore in the data folder when one is given, else none (the host
// keeps the saves in memory).
std::function<std::unique_ptr<engine::PrefsStore>(engine::Log&, std::string&)> SavesIn(
    const std::optional<std::string>& dataDir);

}  // namespace upmerge::app
