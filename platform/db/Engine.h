#pragma once
// The layer's link to the engine: one connection's engine translates a
// statement in the Oracle dialect, runs it, and opens a prepared read. Two
// engines stand behind it: the embedded SQLite and a PostgreSQL server.
// Internal to platform/db (fields and queries use it; nothing above should).
//
// Errors: EDatabaseError carrying the engine's code and the statement.
// Threads: one connection, one thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DBTypes.h"

struct sqlite3;

namespace zumar::oracle {
struct SessionSettings;
}

namespace zumar::db {

class RowPacker;

enum class StatementKind { Select, Insert, Update, Delete, Block, NoOp, Other };

// The table column a result column reads as stored, as the dialect names
// them ("ZUMAR_FIN.TITULO_PAGAR", "VALOR"); empty for an expression or when
// the engine does not tell.
struct ColumnOrigin {
  std::string table;
  std::string column;
  // The column read through an expression that only reformats it, written
  // over the column unqualified ("NVL(VALOR, 0)"); empty for the column itself.
  std::string expression;
};

struct ColumnInfo {
  std::string name;
  TFieldType type = ftUnknown;
  int size = 0;
  int precision = 0;
  int scale = 0;
  // The stored column the dialect tells this column shows through an
  // expression; empty when it tells none.
  ColumnOrigin source;
};

struct Translated {
  StatementKind kind = StatementKind::Other;
  std::string sql;                      // the engine's text; empty for Block and NoOp
  std::vector<std::string> parameters;  // bind names in the engine's bind order
  std::vector<ColumnInfo> columns;      // typed result columns of a SELECT (may be empty)
  std::shared_ptr<const void> native;   // the dialect layer's own translation
};

// A prepared read; its statement is released when it goes out of scope.
class Cursor {
 public:
  virtual ~Cursor() = default;
  virtual bool Step() = 0;  // false at the end
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int column) const = 0;
  virtual TFieldType DeclaredType(int column) const = 0;  // from the column's declared type
  virtual TFieldType StoredType(int column) const = 0;    // from the current row's value
  virtual void Read(int column, SqlValue& into) const = 0;
  virtual void Pack(int column, RowPacker& packer) const = 0;
  virtual ColumnOrigin Origin(int /*column*/) const { return {}; }
};

class Engine {
 public:
  virtual ~Engine() = default;
  virtual std::shared_ptr<const Translated> Translate(std::string_view oracle_sql) = 0;
  // Runs anything but a row-returning read; returns the rows affected.
  virtual std::int64_t Execute(const Translated& statement, const std::vector<SqlValue>& values,
                               std::string_view original_sql) = 0;
  virtual std::unique_ptr<Cursor> Open(const Translated& statement,
                                       const std::vector<SqlValue>& values,
                                       std::string_view original_sql) = 0;
  // Also a transaction the server lost with its connection, until the
  // caller rolls it back: what it wrote is gone, and nothing more of it runs.
  virtual bool InTransaction() const = 0;
  // Transaction control and the engine's own SQL, untranslated.
  virtual void ExecDirect(std::string_view engine_sql) = 0;
  // Opens a transaction meant to write. On a shared file the write lock is
  // taken at once, so what the transaction checks before writing cannot be
  // changed by another process until it ends.
  virtual void Begin() { ExecDirect("BEGIN"); }
  // A savepoint inside the open transaction, or opening one when there is none.
  virtual void Savepoint(const std::string& name) = 0;
  virtual void RollbackTo(const std::string& name) = 0;
  virtual void Release(const std::string& name) = 0;
  // The session's user, user id and clock offset, which USER, UID and SYSDATE
  // answer from on this connection.
  virtual void SetSession(const oracle::SessionSettings& session) = 0;
  // A mark that changes only when another connection has committed a change
  // to the database since it was last taken (a shared file's data version);
  // none where the engine cannot tell (a server).
  virtual std::optional<std::int64_t> OthersWriteMark() { return std::nullopt; }
  // The native connection (sqlite3* or PGconn*).
  virtual void* Native() const = 0;
};

// How long every SQLite connection opened here waits for another
// connection's write before refusing ("database is locked"): a second
// workstation on the same file waits out a short save.
inline constexpr int kSqliteBusyTimeoutMs = 5000;

// The host's SQLite connection with the dialect installed; never closed here.
std::unique_ptr<Engine> BindSQLite(sqlite3* db);
// A SQLite database this layer opens (path or URI) and closes.
std::unique_ptr<Engine> OpenSQLite(const std::string& path);

}  // namespace zumar::db
