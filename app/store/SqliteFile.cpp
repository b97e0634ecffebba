#include "app/store/SqliteFile.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <variant>
#include <vector>

#include "app/store/JournalFolder.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
    "WITHOUT ROWID";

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

// A column of the table this store writes: its name, its declared type, whether it is the key.
struct Column {
  std::string name;
  std::string type;
  bool key = false;
  bool operator==(const Column&) const = default;
};

std::string Names(const std::vector<Column>& columns) {
  std::string names;
  for (const Column& column : columns) names += (names.empty() ? "" : ", ") + column.name;
  return names;
}

// What the table prefs is instead of this store's table; none when it is this store's.
std::optional<std::string> TableShape(sqlite3* db) {
  const std::vector<Column> expected = {{"key", "TEXT", true}, {"type", "TEXT"}, {"value", ""}};
  std::vector<Column> found;
  SqliteStatement info(db, "SELECT name, upper(type), pk FROM pragma_table_info('prefs')");
  while (info.Step() == SQLITE_ROW) {
    found.push_back({info.ColumnText(0), info.ColumnText(1), info.ColumnInt(2) == 1});
  }
  if (found == expected) return std::nullopt;
  if (found.size() != expected.size() || Names(found) != Names(expected)) {
    return "its table prefs has the columns " + Names(found) + ", not " + Names(expected);
  }
  for (size_t i = 0; i < found.size(); ++i) {
    const Column& column = found[i];
    if (column.type != expected[i].type) {
      const std::string wanted = expected[i].type.empty() ? "no type" : expected[i].type;
      return "its column " + column.name + " is declared " +
             (column.type.empty() ? "without a type" : column.type) + ", not " + wanted;
    }
    if (column.key != expected[i].key) {
      return "its column " + column.name + (column.key ? " is" : " is not") + " the key";
    }
  }
  return std::nullopt;
}

// Looks at what the file holds: nothing yet, this store's table (`table`), or something else
// (`other` says what). A later version that keeps its saves in another form is told apart here,
// before anything reads the values as this version would. SQLITE_DONE, or the error code.
int FindShape(sqlite3* db, bool& table, std::optional<std::string>& other) {
  SqliteStatement objects(db,
                          "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' "
                          "ESCAPE '\\' ORDER BY name <> 'prefs'");
  int result = objects.Step();
  for (; result == SQLITE_ROW && !other; result = objects.Step()) {
    const std::string type = objects.ColumnText(0);
    const std::string name = objects.ColumnText(1);
    if (type == "table" && name == "prefs") {
      table = true;
    } else if (name == "prefs") {
      other = "its prefs is a " + type + ", not a table";
    } else {
      other = "it holds the " + type + " " + name + ", which this version does not know";
    }
  }
  if (other || result != SQLITE_DONE) return other ? SQLITE_DONE : result;
  if (table) other = TableShape(db);
  return SQLITE_DONE;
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

// Loads every row of this store's table: SQLITE_DONE, or the error code.
int ReadValues(sqlite3* db, engine::PrefsStore::Values& values) {
  SqliteStatement rows(db, "SELECT key, type, value FROM prefs");
  int result = rows.Step();
  for (; result == SQLITE_ROW; result = rows.Step()) {
    if (auto value = DecodeRow(rows)) values[rows.ColumnText(0)] = std::move(*value);
  }
  return result;
}

// WAL with synchronous=NORMAL: a commit is in the operating system's hands when it returns, so
// it survives the death of the process. The journal is folded into the file once it holds a few
// commits of the game's few kilobytes (the store's own thread does it while it runs,
// JournalFolder); the journal a last run left is folded in and emptied at once. The write
// transaction proves the file and its directory writable.
int Configure(sqlite3* db) {
  int result = SqliteStatement(db, "PRAGMA journal_mode = WAL").Run();
  if (result == SQLITE_DONE) result = SetSyncs(db);
  if (result != SQLITE_DONE) return result;
  sqlite3_wal_autocheckpoint(db, JournalFolder::kFoldPages);
  for (const char* sql : {kCreateTable, "BEGIN IMMEDIATE", "COMMIT"}) {
    result = SqliteStatement(db, sql).Run();
    if (result != SQLITE_DONE) return result;
  }
  SqliteStatement(db, "PRAGMA wal_checkpoint(TRUNCATE)")
      .Run();  // else the next checkpoints fold it
  return SQLITE_DONE;
}

OpenedFile Fail(OpenedFile opened, FileState state, std::string message) {
  CloseKeepingJournal(opened.db);
  opened.state = state;
  opened.message = std::move(message);
  return opened;
}

// Why a step of opening failed, as SQLite says it.
struct Failure {
  int code = SQLITE_OK;
  std::string why;
};

// Reads `file`. `exclusive`: without the journal's shared index, which needs room on the disk;
// the one process of a data folder loses nothing by it.
OpenedFile ReadFile(const fs::path& file, bool exclusive, Failure& failure) {
  OpenedFile opened;
  sqlite3* raw = nullptr;
  failure.code =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  opened.db.reset(raw);
  sqlite3* db = raw;
  if (failure.code != SQLITE_OK) {
    return Fail(std::move(opened), FileState::Failed,
                "cannot open " + file.string() + ": " + (db ? Message(db) : "out of memory"));
  }
  sqlite3_busy_timeout(db, 2000);
  if (exclusive) SqliteStatement(db, "PRAGMA locking_mode = EXCLUSIVE").Run();
  if (sqlite3_db_readonly(db, "main") == 1) {
    return Fail(std::move(opened), FileState::Failed,
                "cannot write " + file.string() + ": the file is read-only");
  }
  if (auto damage = FindDamage(db)) return Fail(std::move(opened), FileState::Damaged, *damage);
  bool table = false;
  std::optional<std::string> other;
  failure.code = FindShape(db, table, other);
  if (other) return Fail(std::move(opened), FileState::OtherShape, *other);
  if (failure.code == SQLITE_DONE && table) failure.code = ReadValues(db, opened.values);
  if (failure.code != SQLITE_DONE) {
    failure.code = sqlite3_extended_errcode(db);
    failure.why = Message(db);
    const FileState state = IsDamage(failure.code) ? FileState::Damaged : FileState::Failed;
    return Fail(std::move(opened), state, "cannot read " + file.string() + ": " + failure.why);
  }
  return opened;
}

}  // namespace

int SetSyncs(sqlite3* db) {
  for (const char* sql : {"PRAGMA synchronous = NORMAL", "PRAGMA journal_size_limit = 65536"}) {
    const int result = SqliteStatement(db, sql).Run();
    if (result != SQLITE_DONE) return result;
  }
  return SQLITE_DONE;
}

OpenedFile OpenStoreFile(const fs::path& file) {
  Failure failure;
  OpenedFile opened = ReadFile(file, false, failure);
  if (opened.state == FileState::Failed && IsOutOfSpace(failure.code)) {
    const std::string why = failure.why;
    opened = ReadFile(file, true, failure);
    if (opened.state != FileState::Ok) return opened;
    return Fail(std::move(opened), FileState::Unsaved, why);
  }
  if (opened.state != FileState::Ok) return opened;
  if (Configure(opened.db.get()) == SQLITE_DONE) return opened;
  const std::string why = Message(opened.db.get());
  if (IsOutOfSpace(sqlite3_extended_errcode(opened.db.get()))) {
    return Fail(std::move(opened), FileState::Unsaved, why);
  }
  return Fail(std::move(opened), FileState::Failed, "cannot write " + file.string() + ": " + why);
}

std::optional<std::string> WriteWholeStore(const fs::path& file,
                                           const engine::PrefsStore::Values& values) {
  const fs::path next = file.string() + ".new";
  std::error_code ec;
  fs::remove(next, ec);
  fs::remove(next.string() + "-journal", ec);
  sqlite3* raw = nullptr;
  int result =
      sqlite3_open_v2(next.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  for (const char* sql : {kCreateTable, "BEGIN IMMEDIATE"}) {
    if (result == SQLITE_OK || result == SQLITE_DONE) result = SqliteStatement(raw, sql).Run();
  }
  if (result == SQLITE_DONE) {
    SqliteStatement insert(raw, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    for (auto row = values.begin(); result == SQLITE_DONE && row != values.end(); ++row) {
      BindRow(insert, row->first, row->second);
      result = insert.Run();
    }
  }
  if (result == SQLITE_DONE) result = SqliteStatement(raw, "COMMIT").Run();
  std::string why = raw ? Message(raw) : "out of memory";  // what the step that stopped said
  db.reset();
  if (result == SQLITE_DONE) {
    fs::rename(next, file, ec);
    if (!ec) return std::nullopt;
    why = ec.message();
  }
  fs::remove(next, ec);
  fs::remove(next.string() + "-journal", ec);
  return why;
}

void CloseKeepingJournal(SqliteDb& db) {
  if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db.reset();
}

bool IsOutOfSpace(int result) {
  return result == SQLITE_FULL || result == SQLITE_IOERR_WRITE || result == SQLITE_IOERR_SHMSIZE ||
         result == SQLITE_IOERR_SHMMAP;
}

// SQLite stores a NaN as NULL; a float row with NULL reads back as NaN.
void BindRow(SqliteStatement& insert, const std::string& key, const engine::PrefValue& value) {
  insert.BindText(1, key);
  insert.BindText(2, engine::TypeName(engine::TypeOf(value)));
  if (const auto* i = std::get_if<int32_t>(&value)) {
    insert.BindInt(3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    insert.BindDouble(3, *f);
  } else {
    insert.BindText(3, std::get<std::string>(value));
  }
}

}  // namespace upmerge::app
