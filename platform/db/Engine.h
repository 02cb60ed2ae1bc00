#pragma once
// The layer's link to the engine: translation of a statement in the Oracle
// dialect, running it, and a prepared statement that reads rows. Internal to
// platform/db (fields and queries use it; nothing above should).
//
// Errors: EDatabaseError carrying the engine's code and the statement.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DBTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zumar::db {

class RowPacker;

enum class StatementKind { Select, Insert, Update, Delete, Block, NoOp, Other };

struct ColumnInfo {
  std::string name;
  TFieldType type = ftUnknown;
  int size = 0;
  int precision = 0;
  int scale = 0;
};

struct Translated {
  StatementKind kind = StatementKind::Other;
  std::string sqlite_sql;               // empty for Block and NoOp
  std::vector<std::string> parameters;  // bind names in ?1..?N order
  std::vector<ColumnInfo> columns;      // typed result columns of a SELECT (may be empty)
  std::shared_ptr<const void> native;   // the dialect layer's own translation
};

std::shared_ptr<const Translated> Translate(sqlite3* db, std::string_view oracle_sql);
// Runs anything but a row-returning read; returns the rows affected.
std::int64_t Execute(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
                     std::string_view original_sql);
// Installs the dialect's functions on a connection this layer opened itself.
void InstallDialect(sqlite3* db);

[[noreturn]] void ThrowEngineError(sqlite3* db, int code, std::string_view sql);

// A prepared read, finalised when it goes out of scope.
class Cursor {
 public:
  Cursor(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
         std::string_view original_sql);
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  bool Step();  // false at the end
  int ColumnCount() const;
  std::string ColumnName(int column) const;
  TFieldType DeclaredType(int column) const;  // from the column's declared (Oracle) type
  TFieldType StoredType(int column) const;    // from the current row's value
  void Read(int column, SqlValue& into) const;
  void Pack(int column, RowPacker& packer) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
};

}  // namespace zumar::db
