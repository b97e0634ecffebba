// Opening the store: the data folder made and locked, the journal checked, the file read, and
// a damaged one kept aside so that no byte of it is lost.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/store/JournalCheck.h"
#include "app/store/SqliteFile.h"
#include "app/store/SqlitePrefs.h"
#include "app/store/StoreAside.h"
#include "engine/Log.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

bool MakeDirectory(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec && fs::is_directory(dir, ec)) return true;
  error = "cannot create the data directory " + dir.string() + ": " +
          (ec ? ec.message() : "not a directory");
  return false;
}

// The store writes its journal files beside its file, so a folder it cannot write in is no
// place for it, even when the file itself could be opened.
bool CanWriteIn(const fs::path& dir, std::string& error) {
  if (access(dir.c_str(), W_OK) == 0) return true;
  error = "cannot write in the data directory " + dir.string() + ": " + std::strerror(errno);
  return false;
}

// A journal whose last commits cannot be read, found before SQLite reads what it can of it
// (which changes it), and a copy of it kept aside with the file.
struct DamagedJournal {
  std::string damage;
  std::optional<fs::path> aside;
  std::string error;  // why there is no copy
};

std::optional<DamagedJournal> KeepDamagedJournal(const fs::path& file) {
  std::optional<std::string> damage = FindJournalDamage(file);
  if (!damage) return std::nullopt;
  DamagedJournal journal{*damage, std::nullopt, ""};
  journal.aside = CopyAside(file, kDamagedAside, journal.error);
  return journal;
}

void LogDamagedJournal(const fs::path& file, const DamagedJournal& journal, engine::Log& log) {
  log.Error("saved-value store " + file.string() + ": its last commits cannot be read (" +
            journal.damage + "); " +
            (journal.aside ? "kept the file and its journal as " + journal.aside->string()
                           : journal.error) +
            ", and went on from what can be read");
}

// The message of a file that holds a store of another shape, after leaving the folder as it
// was: the empty journal files that opening it made go again.
std::string LeaveAlone(const fs::path& file, const std::string& what, bool hadJournal,
                       bool hadIndex) {
  std::error_code ec;
  if (!hadJournal && fs::file_size(file.string() + "-wal", ec) == 0) {
    fs::remove(file.string() + "-wal", ec);
  }
  if (!hadIndex && !fs::exists(file.string() + "-wal", ec)) fs::remove(file.string() + "-shm", ec);
  return file.string() + " is not a store this version of the game can use (" + what +
         "); it is left as it is: move it away to start afresh";
}

}  // namespace

std::unique_ptr<engine::PrefsStore> OpenSqliteStore(const std::string& dataDir, engine::Log& log,
                                                    std::string& error) {
  if (!MakeDirectory(dataDir, error) || !CanWriteIn(dataDir, error)) return nullptr;
  // Before anything else touches the folder: a second game must leave every file of it as it is.
  std::optional<DataDirLock> lock = DataDirLock::Take(dataDir, error);
  if (!lock) return nullptr;
  const fs::path file = fs::path(dataDir) / "prefs.sqlite3";
  const bool hadJournal = fs::exists(file.string() + "-wal");
  const bool hadIndex = fs::exists(file.string() + "-shm");
  std::optional<DamagedJournal> journal = KeepDamagedJournal(file);
  OpenedFile opened = OpenStoreFile(file);
  if (opened.state == FileState::Damaged) {
    if (journal && journal->aside) RemoveAside(*journal->aside);  // all of it goes aside now
    journal.reset();
    const auto aside = MoveAside(file, kDamagedAside, error);
    if (!aside) return nullptr;
    log.Error("saved-value store " + file.string() + " cannot be used (" + opened.message +
              "); moved it to " + aside->string() + " and started an empty store");
    opened = OpenStoreFile(file);
  }
  if (opened.state != FileState::Ok && opened.state != FileState::Unsaved) {
    if (journal && journal->aside) RemoveAside(*journal->aside);  // the game does not start
    error = opened.state == FileState::OtherShape
                ? LeaveAlone(file, opened.message, hadJournal, hadIndex)
                : opened.message;
    return nullptr;
  }
  std::optional<std::string> lost;
  if (journal) {
    LogDamagedJournal(file, *journal, log);
    lost = journal->damage;
  }
  return std::make_unique<SqlitePrefs>(std::move(*lock), file, std::move(opened), log,
                                       std::move(lost));
}

std::function<std::unique_ptr<engine::PrefsStore>(engine::Log&, std::string&)> SavesIn(
    const std::optional<std::string>& dataDir) {
  if (!dataDir) return nullptr;
  return [dir = *dataDir](engine::Log& log, std::string& error) {
    return OpenSqliteStore(dir, log, error);
  };
}

}  // namespace upmerge::app
