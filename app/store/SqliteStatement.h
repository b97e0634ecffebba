#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace upmerge::app {

struct SqliteClose {
  void operator()(sqlite3* db) const;
};
// An open database connection, closed when it goes.
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;

// One prepared statement. Values only ever reach SQL through bound parameters.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // The result of preparing: SQLITE_OK, or the error code.
  int PrepareResult() const { return prepareResult_; }

  // Parameters count from 1.
  void BindText(int index, const std::string& text);
  void BindInt(int index, int64_t value);
  void BindDouble(int index, double value);
  // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Runs the statement to its end and makes it ready to run again: SQLITE_DONE or an error code.
  int Run();

  // Columns count from 0; valid after Step returned SQLITE_ROW.
  int ColumnType(int column) const;
  int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareResult_ = 0;
};

}  // namespace upmerge::app
