#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/store/SqliteStatement.h"
#include "engine/Prefs.h"

namespace upmerge::app {

// What opening the store file found.
enum class FileState {
  Ok,          // read, and open for writing
  Damaged,     // not a readable database: to be kept aside
  OtherShape,  // a database of another shape (a later version's, another program's): untouched
  Unsaved,     // read, but no room on the disk to write: the game plays on in memory
  Failed,      // cannot be opened, read or written
};

struct OpenedFile {
  FileState state = FileState::Ok;
  SqliteDb db;                        // when Ok
  engine::PrefsStore::Values values;  // when Ok or Unsaved
  std::string message;                // what went wrong, when not Ok
};

// Opens the store file `file` (creating it when absent), checks that it is a sound database of
// this store's shape before anything writes to it, and reads every value.
OpenedFile OpenStoreFile(const std::filesystem::path& file);

// Writes `values` as a whole store at `file`: under another name first, renamed over `file` when
// complete, so that a killed game leaves either no new file or a whole one. Nothing may be left
// at `file`'s journal names. The reason when it cannot.
std::optional<std::string> WriteWholeStore(const std::filesystem::path& file,
                                           const engine::PrefsStore::Values& values);

// How every connection to the store file syncs (synchronous=NORMAL: the journal before a fold,
// the file after it, the journal's header when it starts over) and cuts the journal back to
// 64 KiB when it starts over, so that it never fills a small disk. SQLITE_DONE, or the error code.
int SetSyncs(sqlite3* db);

// Closes `db` without folding its journal into the file: what is left stays as it is.
void CloseKeepingJournal(SqliteDb& db);

// A full disk, or a file-size limit reached (which SQLite reports as a failed write).
bool IsOutOfSpace(int result);

// Binds the row of `key` = `value` to an insert of key, type, value as ?1, ?2, ?3.
void BindRow(SqliteStatement& insert, const std::string& key, const engine::PrefValue& value);

}  // namespace upmerge::app
