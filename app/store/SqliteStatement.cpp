/*
 * Ties SQLite handles to the lifetime of C++ objects and passes result codes on to the caller. A
 * statement that fails to prepare does not throw: its error comes back from the first Step or Run.
 */
#include "app/store/SqliteStatement.h"

#include <sqlite3.h>

namespace upmerge::app {

void SqliteClose::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
    : prepareResult_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::BindText(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the
  // statement runs.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::BindInt(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::Step() {
  if (!stmt_) return prepareResult_;
  return sqlite3_step(stmt_);
}

int SqliteStatement::Run() {
  int rc = Step();
  while (rc == SQLITE_ROW) rc = Step();
  if (stmt_) {
    sqlite3_reset(stmt_);
    // A reset alone keeps the bound values; clearing them stops one run's values from reaching the
    // next.
    sqlite3_clear_bindings(stmt_);
  }
  return rc;
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // Asked after the text, whose fetch may convert the value and change its length.
  const int size = sqlite3_column_bytes(stmt_, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(size)};
}

}  // namespace upmerge::app
