// The embedded engine: SQLite with the dialect's functions installed.

#include <sqlite3.h>

#include "platform/db/Dialect.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/RowStore.h"
#include "platform/db/TField.h"
#include "platform/db/TParams.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::db {

namespace {

[[noreturn]] void ThrowEngineError(sqlite3* db, int code, std::string_view sql) {
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw EDatabaseError(message ? message : "erro do banco de dados", extended, std::string(sql));
}

void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const SqlValue& value, std::string_view sql) {
  int rc = SQLITE_OK;
  switch (value.index()) {
    case 0:
      rc = sqlite3_bind_null(stmt, index);
      break;
    case 1:
      rc = sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(value));
      break;
    case 2:
      rc = sqlite3_bind_double(stmt, index, std::get<double>(value));
      break;
    case 3: {
      // Oracle keeps no empty texts: '' is NULL.
      const auto& text = std::get<std::string>(value);
      if (text.empty()) {
        rc = sqlite3_bind_null(stmt, index);
        break;
      }
      rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
      break;
    }
    default: {
      const auto& bytes = std::get<Blob>(value);
      rc = sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
      break;
    }
  }
  if (rc != SQLITE_OK) ThrowEngineError(db, rc, sql);
}

// A read that draws a sequence's number writes the file: outside a
// transaction it runs in one of its own that holds the write lock from its
// start. A read lock taken first could not become a write lock while another
// process waits to commit, and that process could not commit while it is held.
class SequenceTurn {
 public:
  SequenceTurn(sqlite3* db, bool draws) {
    if (!draws || !sqlite3_get_autocommit(db)) return;
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
      ThrowEngineError(db, rc, "BEGIN IMMEDIATE");
    db_ = db;
  }
  ~SequenceTurn() {
    if (db_ == nullptr) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  SequenceTurn(const SequenceTurn&) = delete;
  SequenceTurn& operator=(const SequenceTurn&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// A prepared read, finalised when it goes out of scope.
class SqliteCursor final : public Cursor {
 public:
  SqliteCursor(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
               std::string_view original_sql)
      : db_(db), sql_(original_sql), turn_(db, DialectOf(statement).draws_sequence) {
    // A query opened again (a screen's lookup, a setting read per printed row)
    // takes the statement the connection kept from its last opening.
    try {
      stmt_ = oracle::TakeStatement(db, statement.sql);
    } catch (const oracle::DatabaseError& error) {
      ThrowEngineError(db, error.code(), sql_);
    }
    try {
      for (size_t i = 0; i < values.size(); ++i)
        Bind(db_, stmt_, static_cast<int>(i + 1), values[i], sql_);
    } catch (...) {
      // No destructor runs for a cursor that was never made.
      oracle::GiveStatement(db_, stmt_);
      throw;
    }
  }
  ~SqliteCursor() override {
    oracle::GiveStatement(db_, stmt_);
    stmt_ = nullptr;
  }
  SqliteCursor(const SqliteCursor&) = delete;
  SqliteCursor& operator=(const SqliteCursor&) = delete;

  bool Step() override {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowEngineError(db_, rc, sql_);
  }

  int ColumnCount() const override { return sqlite3_column_count(stmt_); }

  std::string ColumnName(int column) const override {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
  }

  TFieldType DeclaredType(int column) const override {
    const char* declared = sqlite3_column_decltype(stmt_, column);
    return declared ? TField::ParseFieldType(declared) : ftUnknown;
  }

  TFieldType StoredType(int column) const override {
    switch (sqlite3_column_type(stmt_, column)) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT:
        return ftFloat;
      case SQLITE_BLOB:
        return ftBlob;
      case SQLITE_TEXT:
        return ftString;
      default:
        return ftUnknown;
    }
  }

  void Read(int column, SqlValue& into) const override {
    switch (sqlite3_column_type(stmt_, column)) {
      case SQLITE_INTEGER:
        into = static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
        break;
      case SQLITE_FLOAT:
        into = sqlite3_column_double(stmt_, column);
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        into.emplace<std::string>(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
      }
      case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        into.emplace<Blob>(bytes, bytes + size);
        break;
      }
      default:
        into = std::monostate{};
        break;
    }
  }

  // A table "SCHEMA.TABLE" of the dialect is "SCHEMA__TABLE" in the file.
  ColumnOrigin Origin(int column) const override {
    const char* table = sqlite3_column_table_name(stmt_, column);
    const char* name = sqlite3_column_origin_name(stmt_, column);
    if (table == nullptr || name == nullptr) return {};
    std::string dialect(table);
    if (const auto schema = dialect.find("__"); schema != std::string::npos)
      dialect.replace(schema, 2, ".");
    return {std::move(dialect), name};
  }

  void Pack(int column, RowPacker& packer) const override {
    switch (sqlite3_column_type(stmt_, column)) {
      case SQLITE_INTEGER:
        packer.Integer(sqlite3_column_int64(stmt_, column));
        break;
      case SQLITE_FLOAT:
        packer.Real(sqlite3_column_double(stmt_, column));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        packer.Text(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
      }
      case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(stmt_, column);
        packer.Bytes(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
      }
      default:
        packer.Null();
        break;
    }
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
  SequenceTurn turn_;  // ends after the statement is given back
};

class SqliteEngine final : public Engine {
 public:
  SqliteEngine(sqlite3* db, bool owned) : db_(db), owned_(owned) {
    InDialect({}, [&] { oracle::Install(db_); });
  }
  ~SqliteEngine() override {
    if (owned_) sqlite3_close_v2(db_);
  }
  SqliteEngine(const SqliteEngine&) = delete;
  SqliteEngine& operator=(const SqliteEngine&) = delete;

  std::shared_ptr<const Translated> Translate(std::string_view oracle_sql) override {
    return FromDialect(InDialect(oracle_sql, [&] { return oracle::Translate(db_, oracle_sql); }));
  }

  std::int64_t Execute(const Translated& statement, const std::vector<SqlValue>& values,
                       std::string_view original_sql) override {
    return InDialect(original_sql,
                     [&] { return oracle::Execute(db_, DialectOf(statement), values); });
  }

  std::unique_ptr<Cursor> Open(const Translated& statement, const std::vector<SqlValue>& values,
                               std::string_view original_sql) override {
    return std::make_unique<SqliteCursor>(db_, statement, values, original_sql);
  }

  bool InTransaction() const override { return !sqlite3_get_autocommit(db_); }

  void ExecDirect(std::string_view engine_sql) override {
    const std::string sql(engine_sql);
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowEngineError(db_, rc, sql);
    if (!InTransaction()) opened_by_.clear();
  }

  // Another process may write the file between a read and a write of a
  // deferred transaction: a transaction meant to write holds the write lock
  // from its start (waiting its turn behind another writer).
  void Begin() override { ExecDirect("BEGIN IMMEDIATE"); }

  // A savepoint taken outside a transaction opens one that writes, and
  // releasing that savepoint commits it.
  void Savepoint(const std::string& name) override {
    if (!InTransaction()) {
      Begin();
      opened_by_ = name;
    }
    ExecDirect("SAVEPOINT " + name);
  }
  void RollbackTo(const std::string& name) override { ExecDirect("ROLLBACK TO " + name); }
  void Release(const std::string& name) override {
    ExecDirect("RELEASE " + name);
    if (name == opened_by_) {
      opened_by_.clear();
      if (InTransaction()) ExecDirect("COMMIT");
    }
  }

  void SetSession(const oracle::SessionSettings& session) override {
    oracle::Session(db_) = session;
  }

  // PRAGMA data_version stays the same for the connection's own changes.
  std::optional<std::int64_t> OthersWriteMark() override {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
      return std::nullopt;
    std::optional<std::int64_t> mark;
    if (sqlite3_step(stmt) == SQLITE_ROW) mark = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return mark;
  }

  void* Native() const override { return db_; }

 private:
  sqlite3* db_;
  bool owned_;
  std::string opened_by_;  // the savepoint that opened the transaction
};

}  // namespace

std::unique_ptr<Engine> BindSQLite(sqlite3* db) {
  return std::make_unique<SqliteEngine>(db, false);
}

std::unique_ptr<Engine> OpenSQLite(const std::string& path) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(
      path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    try {
      ThrowEngineError(db, rc, {});
    } catch (...) {
      sqlite3_close_v2(db);
      throw;
    }
  }
  sqlite3_busy_timeout(db, kSqliteBusyTimeoutMs);
  try {
    return std::make_unique<SqliteEngine>(db, true);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
}

}  // namespace zumar::db
