// Opening the store file: checks that it is a sound database of ours before anything writes to
// it, and moves a damaged one aside so that no byte of it is lost.

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "app/common/Environment.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Ok, Damaged, Failed };

struct Opened {
  Outcome outcome = Outcome::Ok;
  SqliteDb db;
  SqlitePrefs::Values values;
  std::string message;
};

bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Message(sqlite3* db) {
  return sqlite3_errmsg(db);
}

// "ok", or what the integrity check found first.
std::optional<std::string> FindDamage(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA quick_check(1)");
  const int result = check.Step();
  if (result == SQLITE_ROW) {
    std::string verdict = check.ColumnText(0);
    if (verdict == "ok") return std::nullopt;
    return verdict;
  }
  if (IsDamage(result)) return Message(db);
  return std::nullopt;  // not damage; the steps that follow report it
}

std::optional<engine::PrefValue> DecodeRow(const SqliteStatement& row) {
  const std::string type = row.ColumnText(1);
  const int storage = row.ColumnType(2);
  if (type == engine::TypeName(engine::PrefType::String) && storage == SQLITE_TEXT) {
    return row.ColumnText(2);
  }
  if (type == engine::TypeName(engine::PrefType::Float)) {
    if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
      return static_cast<float>(row.ColumnDouble(2));
    }
  }
  if (type == engine::TypeName(engine::PrefType::Int) && storage == SQLITE_INTEGER) {
    const int64_t v = row.ColumnInt(2);
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(v);
    }
  }
  return std::nullopt;  // a row no version of this store writes: reads as absent
}

// Loads every row; the result is SQLITE_DONE or the error code, with `problem` set to what
// went wrong.
int ReadValues(sqlite3* db, SqlitePrefs::Values& values, std::string& problem) {
  SqliteStatement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
  if (const int found = table.Step(); found != SQLITE_ROW) {
    problem = Message(db);
    return found;  // done: a new file
  }
  SqliteStatement rows(db, "SELECT key, type, value FROM prefs");
  if (rows.PrepareResult() != SQLITE_OK) {
    problem = "its table prefs has another shape, " + Message(db);
    return SQLITE_CORRUPT;  // not a store of this game, or of a later version: kept aside
  }
  int result = rows.Step();
  for (; result == SQLITE_ROW; result = rows.Step()) {
    if (auto value = DecodeRow(rows)) values[rows.ColumnText(0)] = std::move(*value);
  }
  problem = Message(db);
  return result;
}

// WAL with synchronous=NORMAL: a commit is in the operating system's hands when it returns, so
// it survives the death of the process. The journal is folded into the file once it holds 16
// pages (a few commits of the game's few kilobytes), and cut back to 64 KiB when it restarts,
// so that it never fills a small disk; the journal a last run left is folded in and emptied at
// once. The write transaction proves the file and its directory writable.
int Configure(sqlite3* db) {
  for (const char* sql :
       {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
        "PRAGMA wal_autocheckpoint = 16", "PRAGMA journal_size_limit = 65536",
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
        "value) WITHOUT ROWID",
        "BEGIN IMMEDIATE", "COMMIT"}) {
    const int result = SqliteStatement(db, sql).Run();
    if (result != SQLITE_DONE) return result;
  }
  SqliteStatement(db, "PRAGMA wal_checkpoint(TRUNCATE)")
      .Run();  // else the next checkpoints fold it
  return SQLITE_DONE;
}

Opened Fail(Opened opened, Outcome outcome, std::string message) {
  if (outcome == Outcome::Damaged) {
    // Closing must not fold a journal into a file that is kept for inspection.
    sqlite3_db_config(opened.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  opened.db.reset();
  opened.outcome = outcome;
  opened.message = std::move(message);
  return opened;
}

Opened OpenFile(const fs::path& file) {
  Opened opened;
  sqlite3* raw = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  opened.db.reset(raw);
  sqlite3* db = raw;
  if (result != SQLITE_OK) {
    return Fail(std::move(opened), Outcome::Failed,
                "cannot open " + file.string() + ": " + (db ? Message(db) : "out of memory"));
  }
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_db_readonly(db, "main") == 1) {
    return Fail(std::move(opened), Outcome::Failed,
                "cannot write " + file.string() + ": the file is read-only");
  }
  if (auto damage = FindDamage(db)) return Fail(std::move(opened), Outcome::Damaged, *damage);
  std::string problem;
  if (const int read = ReadValues(db, opened.values, problem); read != SQLITE_DONE) {
    const Outcome outcome = IsDamage(read) ? Outcome::Damaged : Outcome::Failed;
    return Fail(std::move(opened), outcome, "cannot read " + file.string() + ": " + problem);
  }
  if (const int configured = Configure(db); configured != SQLITE_DONE) {
    return Fail(std::move(opened), Outcome::Failed,
                "cannot write " + file.string() + ": " + Message(db));
  }
  return opened;
}

constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

// A name beside `file` that neither the file nor its journal files would overwrite.
fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + LocalTimeText("%Y%m%d-%H%M%S");
  for (int n = 1;; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    bool taken = false;
    for (const char* companion : kCompanions) taken = taken || fs::exists(candidate + companion);
    if (!taken) return candidate;
  }
}

// Renames the file and its journal files, keeping them together under the new name.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path aside = FreeAsideName(file);
  for (const char* companion : kCompanions) {
    const fs::path from = file.string() + companion;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside.string() + companion, ec);
    if (ec) {
      error = "cannot move the damaged " + from.string() + " aside: " + ec.message();
      return std::nullopt;
    }
  }
  return aside;
}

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

}  // namespace

std::unique_ptr<engine::PrefsStore> OpenSqliteStore(const std::string& dataDir, engine::Log& log,
                                                    std::string& error) {
  if (!MakeDirectory(dataDir, error) || !CanWriteIn(dataDir, error)) return nullptr;
  // Before anything else touches the folder: a second game must leave every file of it as it is.
  std::optional<DataDirLock> lock = DataDirLock::Take(dataDir, error);
  if (!lock) return nullptr;
  const fs::path file = fs::path(dataDir) / "prefs.sqlite3";
  Opened opened = OpenFile(file);
  if (opened.outcome == Outcome::Damaged) {
    const auto aside = MoveAside(file, error);
    if (!aside) return nullptr;
    log.Error("saved-value store " + file.string() + " cannot be used (" + opened.message +
              "); moved it to " + aside->string() + " and started an empty store");
    opened = OpenFile(file);
  }
  if (opened.outcome != Outcome::Ok) {
    error = opened.message;
    return nullptr;
  }
  return std::make_unique<SqlitePrefs>(std::move(*lock), std::move(opened.db),
                                       std::move(opened.values), log);
}

std::function<std::unique_ptr<engine::PrefsStore>(engine::Log&, std::string&)> SavesIn(
    const std::optional<std::string>& dataDir) {
  if (!dataDir) return nullptr;
  return [dir = *dataDir](engine::Log& log, std::string& error) {
    return OpenSqliteStore(dir, log, error);
  };
}

}  // namespace upmerge::app
