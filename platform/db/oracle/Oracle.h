#pragma once
// The Oracle dialect on SQLite: the system writes its statements in Oracle's
// dialect; each one is translated here, when it is prepared, into SQLite SQL
// with the same meaning, and runs on the host's connection.
//
// Errors: Translate and ParameterNames throw TranslationError for text they
// cannot read or a construct they cannot express (the message names the
// construct and shows the statement). Execute, CreateSequence and the PL/SQL
// interpreter throw DatabaseError for what the engine refuses, and for
// RAISE_APPLICATION_ERROR (its text, code 20000–20999 as given).
//
// Threads: a connection and everything registered on it is used by one thread
// at a time (the connection's own rule); different connections are independent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zumar::oracle {

// Date travels as ISO text "YYYY-MM-DD HH:MM:SS".
enum class ValueType { Unknown, Integer, Float, Text, Date, Blob };

struct ColumnType {
  std::string name;
  ValueType type = ValueType::Unknown;
  int size = 0;        // VARCHAR2(n)/CHAR(n)
  bool fixed = false;  // CHAR(n): values blank-padded to n, compared blank-padded
  int precision = 0;   // NUMBER(p,s)
  int scale = 0;
};

enum class StatementKind { Select, Insert, Update, Delete, Block, NoOp, Other };

// The engine a statement is written for.
enum class Target { SQLite, PostgreSQL };

struct Block;  // a parsed anonymous PL/SQL block (opaque to callers)

// The stored column a result column shows through an expression that only
// reformats it (NVL, COALESCE, TRIM, UPPER, TO_CHAR, TO_NUMBER of one column):
// its table as written ("ZUMAR_FIN.ORDEM_PAGAMENTO"), the column, and the
// expression over the column unqualified ("NVL(VALOR, 0)"). Empty otherwise.
struct ColumnSource {
  std::string table;
  std::string column;
  std::string expression;
};

struct Translation {
  StatementKind kind = StatementKind::Other;
  // The engine's text, ready for sqlite3_prepare_v2 (or, from TranslateFor
  // with Target::PostgreSQL, for the server); empty for Block and NoOp.
  std::string sqlite_sql;
  // Distinct bind names in order of first appearance, spelled as first written
  // (":1" → "1"); they match ignoring case. sqlite_sql binds parameter i at ?(i+1).
  std::vector<std::string> parameters;
  // What the typer inferred for each parameter (Unknown when it can't tell).
  std::vector<ValueType> parameter_types;
  // Result columns of a SELECT.
  std::vector<ColumnType> columns;
  // The parsed block, for kind == Block.
  std::shared_ptr<const Block> block;
  // Per result column of a SELECT (empty when none can be told).
  std::vector<ColumnSource> sources;
  // The statement draws a sequence's number (NEXTVAL) on the embedded engine.
  bool draws_sequence = false;
};

class TranslationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The code of a DatabaseError for a duplicate key (the embedded engine's own
// code for it), which a block's DUP_VAL_ON_INDEX handler catches.
inline constexpr int kDuplicateKey = 2067;

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

using Blob = std::vector<std::uint8_t>;
using SqlValue =
    std::variant<std::monostate, std::int64_t, double, std::string, Blob>;  // monostate = NULL

// Registers the Oracle built-ins, sequence support and the session on a
// connection. Idempotent. Also turns on case-sensitive LIKE, as Oracle's.
// On a connection where another copy of this layer (the host's, seen from a
// plug-in library) installed the dialect first, registers nothing and only
// keeps a translation cache of its own: the owner's functions and session
// serve every statement. A guest keeps its prepared statements too when the
// owner takes its close hook (ORA_GUEST_JOIN): the owner's close calls it
// before the connection closes, and the guest withdraws it (ORA_GUEST_LEAVE)
// when this copy goes first, so the connection never keeps a pointer into an
// unloaded copy. An owner without the hook leaves the guest keeping nothing.
void Install(sqlite3* db);
// Whether this copy of the layer is a guest on the connection (see Install).
bool IsGuest(sqlite3* db);

// What a guest hands the owner, as an SQLite pointer value of type
// kGuestHookType, with ORA_GUEST_JOIN(hook) and ORA_GUEST_LEAVE(hook).
struct GuestHook {
  void (*closing)(void* context) = nullptr;
  void* context = nullptr;
};
inline constexpr const char* kGuestHookType = "zumar_oracle_guest_hook";

struct SessionSettings {
  std::string user = "ZUMAR";
  std::int64_t uid = 1;
  double clock_offset_days = 0.0;  // SYSDATE = local clock + offset
};
// The session of a connection (installs it when needed). On a guest it is the
// guest's own, which the owner's SQL functions do not read.
SessionSettings& Session(sqlite3* db);

// Translates one statement (or anonymous block); cached by text per connection.
std::shared_ptr<const Translation> Translate(sqlite3* db, std::string_view oracle_sql);

// The declared (Oracle) columns of a table named as SqliteName writes it
// ("ZUMAR_FIN__TITULO_PAGAR"), or nothing when the engine has no such table.
using ColumnReader =
    std::function<std::optional<std::vector<ColumnType>>(const std::string& table)>;
// Translates one statement for an engine whose catalogue `columns` reads; no
// cache. `cacheable`, when given, tells whether every table it names was
// found (a statement typed without its tables is worth translating again).
std::shared_ptr<const Translation> TranslateFor(Target target, const ColumnReader& columns,
                                                std::string_view oracle_sql,
                                                bool* cacheable = nullptr);

// Bind names of a text without translating it (same spelling and order as
// Translation::parameters).
std::vector<std::string> ParameterNames(std::string_view oracle_sql);

// Runs a translation with values in Translation::parameters order and returns
// the rows affected (0 for a SELECT, whose rows are read and dropped). An empty
// string binds as NULL, as in Oracle. A Block runs on the caller's connection
// and transaction; a failing block leaves none of its own changes.
std::int64_t Execute(sqlite3* db, const Translation& t, std::span<const SqlValue> params);

// A prepared statement of SQLite text that no one else is using now: one the
// connection kept, or a new one (throws DatabaseError when the engine refuses
// the text, its message left on the connection). Given back with
// GiveStatement, which resets it; the connection keeps it for the next use,
// unless another copy of this layer owns the connection (see Install).
sqlite3_stmt* TakeStatement(sqlite3* db, const std::string& sqlite_sql);
void GiveStatement(sqlite3* db, sqlite3_stmt* stmt);

// Creates a sequence named as in Oracle ("ZUMAR_FIN.SQ_TITULO_PAGAR") whose
// first NEXTVAL is `start`. Creating an existing sequence changes nothing.
void CreateSequence(sqlite3* db, std::string_view qualified_name, std::int64_t start = 1);

}  // namespace zumar::oracle
