#include <sqlite3.h>

#include "platform/db/oracle/Connection.h"

namespace zumar::oracle {
namespace {

// Sequences live in one table of the database; the number drawn last on the
// connection is also kept in memory so that a rolled-back transaction, which
// restores the table, never hands the same number out twice.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS SYS__SEQUENCES (SEQUENCE_NAME TEXT PRIMARY KEY, LAST_NUMBER "
    "INTEGER NOT NULL, "
    "INCREMENT_BY INTEGER NOT NULL DEFAULT 1)";

std::string Canonical(std::string_view name) {
  std::string out;
  for (char ch : name) {
    if (ch == ' ') continue;
    out += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return out;
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db), sql_(sql) {
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) ThrowEngineError(db, rc, sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  int Step() {
    int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ThrowEngineError(db_, rc, sql_);
    return rc;
  }

 private:
  sqlite3* db_;
  const char* sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

void CreateSequence(sqlite3* db, std::string_view qualified_name, std::int64_t start) {
  StateOf(db);
  char* error = nullptr;
  if (int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, &error); rc != SQLITE_OK) {
    std::string message = error ? error : "";
    sqlite3_free(error);
    throw DatabaseError(rc, message);
  }
  Statement insert(
      db, "INSERT OR IGNORE INTO SYS__SEQUENCES (SEQUENCE_NAME, LAST_NUMBER) VALUES (?1, ?2)");
  std::string name = Canonical(qualified_name);
  sqlite3_bind_text(insert.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert.get(), 2, start - 1);
  insert.Step();
}

// One statement reads and moves the sequence: it takes the file's write lock
// before it reads, so no other connection can draw between the two. A
// number drawn in a transaction that was rolled back is not handed out again
// on this connection.
std::int64_t NextValue(ConnectionState& state, const std::string& raw_name) {
  std::string name = Canonical(raw_name);
  Statement draw(state.db,
                 "UPDATE SYS__SEQUENCES SET LAST_NUMBER = MAX(LAST_NUMBER, COALESCE(?2, "
                 "LAST_NUMBER)) + INCREMENT_BY WHERE SEQUENCE_NAME = ?1 RETURNING LAST_NUMBER");
  sqlite3_bind_text(draw.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  if (auto it = state.drawn.find(name); it != state.drawn.end())
    sqlite3_bind_int64(draw.get(), 2, it->second);
  if (draw.Step() != SQLITE_ROW)
    throw DatabaseError(SQLITE_ERROR, "A sequência " + name + " não existe");
  const std::int64_t next = sqlite3_column_int64(draw.get(), 0);
  // The statement ends before its number is used.
  while (draw.Step() == SQLITE_ROW) {
  }
  state.drawn[name] = next;
  state.current[name] = next;
  return next;
}

std::int64_t CurrentValue(ConnectionState& state, const std::string& raw_name) {
  std::string name = Canonical(raw_name);
  auto it = state.current.find(name);
  if (it == state.current.end()) {
    throw DatabaseError(SQLITE_ERROR,
                        "CURRVAL da sequência " + name + " ainda não definido nesta sessão");
  }
  return it->second;
}

}  // namespace zumar::oracle
