// The server engine: statements translated for PostgreSQL and sent through
// libpq with every value bound.

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/Dialect.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Postgres.h"
#include "platform/db/PostgresCatalog.h"
#include "platform/db/PostgresFunctions.h"
#include "platform/db/PostgresStatements.h"
#include "platform/db/RowStore.h"
#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Formats.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/Plsql.h"

namespace zumar::db {
namespace {

// Type numbers of the server's built-in types (they never change).
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
              kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The server's message of a failure. A refusal because another session holds
// or changed the rows (serialization, deadlock, lock wait ended), because a
// key, reference or required value does not hold (duplicate, missing parent
// or child, empty column), or because the server could not go on (statement
// cancelled by its timeout, disk full, too many connections, shut down or
// restarting, connection lost, a write on a read-only connection) also names its SQLSTATE, which
// reads the same whatever language the server writes in, so the system's message table can tell the
// user what happened.
std::string ServerMessage(PGconn* connection, const PGresult* result) {
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  std::string message = primary ? primary : PQerrorMessage(connection);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  if (message.empty()) message = "erro do banco de dados";
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  static constexpr std::string_view kNamedStates[] = {"40001", "40P01", "55P03", "23505", "23503",
                                                      "23502", "57014", "53100", "53300", "57P01",
                                                      "57P02", "57P03", "08006", "25006"};
  if (state != nullptr &&
      std::find(std::begin(kNamedStates), std::end(kNamedStates), state) != std::end(kNamedStates))
    message += std::string(" (SQLSTATE ") + state + ")";
  return message;
}

[[noreturn]] void ThrowServerError(PGconn* connection, const PGresult* result,
                                   std::string_view sql) {
  throw EDatabaseError(ServerMessage(connection, result), 1, std::string(sql));
}

// The values of a statement as libpq takes them: text for everything but
// bytes; the type is told for numbers and bytes and left to the server for
// text, which then takes the type the statement gives its place.
class Binds {
 public:
  explicit Binds(const std::vector<SqlValue>& values) {
    const std::size_t n = values.size();
    texts_.resize(n);
    types_.assign(n, 0);
    pointers_.assign(n, nullptr);
    lengths_.assign(n, 0);
    formats_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const SqlValue& value = values[i];
      switch (value.index()) {
        case 1:
          texts_[i] = std::to_string(std::get<std::int64_t>(value));
          types_[i] = kInt8;
          break;
        case 2: {
          // Oracle's numbers are decimal: a REAL goes as numeric, in the
          // shortest text that reads back as the same double, so 0.1 is 0.1
          // and a function declared over numeric takes it.
          const double number = std::get<double>(value);
          char text[32];
          const auto end = std::to_chars(text, text + sizeof text, number).ptr;
          texts_[i].assign(text, end);
          types_[i] = std::isfinite(number) ? kNumeric : kFloat8;
          break;
        }
        case 3:
          // Oracle keeps no empty texts: '' is NULL.
          if (std::get<std::string>(value).empty()) continue;
          texts_[i] = std::get<std::string>(value);
          // The layer binds a date as its text "YYYY-MM-DD HH:MM:SS": sent as
          // one, a bind the statement leaves untyped (TRUNC(:data)) is a
          // date on the server too. Where the statement types it as text,
          // the date reads back as the same text.
          if (texts_[i].size() == 19 && oracle::ParseIso(texts_[i])) types_[i] = kTimestamp;
          break;
        case 4: {
          const Blob& bytes = std::get<Blob>(value);
          texts_[i].assign(bytes.begin(), bytes.end());
          types_[i] = kBytea;
          formats_[i] = 1;
          lengths_[i] = static_cast<int>(bytes.size());
          break;
        }
        default:
          continue;
      }
      pointers_[i] = texts_[i].c_str();
      if (formats_[i] == 0) lengths_[i] = static_cast<int>(texts_[i].size());
    }
  }

  Result Run(PostgresStatements& statements, const std::string& sql) const {
    return Result(statements.Run(sql, static_cast<int>(pointers_.size()), types_.data(),
                                 pointers_.data(), lengths_.data(), formats_.data()));
  }
  // Queued in a pipeline, its result read later.
  bool Send(PGconn* connection, const std::string& sql) const {
    return PQsendQueryParams(connection, sql.c_str(), static_cast<int>(pointers_.size()),
                             types_.data(), pointers_.data(), lengths_.data(), formats_.data(),
                             0) == 1;
  }

 private:
  std::vector<std::string> texts_;
  std::vector<Oid> types_;
  std::vector<const char*> pointers_;
  std::vector<int> lengths_;
  std::vector<int> formats_;
};

Result Exec(PGconn* connection, const std::string& sql) {
  Result result(PQexec(connection, sql.c_str()));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    ThrowServerError(connection, result.get(), sql);
  return result;
}

TFieldType FieldTypeOfOid(Oid type) {
  switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
      return ftFloat;
    case kBool:
    case kText:
    case kBpchar:
    case kVarchar:
      return ftString;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
      return ftDateTime;
    case kBytea:
      return ftBlob;
    default:
      return ftUnknown;
  }
}

// A number as the embedded engine keeps a NUMBER: whole values as integers,
// others as reals.
SqlValue NumberValue(const char* text, Oid type) {
  if (type == kFloat4 || type == kFloat8) return std::strtod(text, nullptr);
  if (std::strpbrk(text, ".eEN") == nullptr) {
    errno = 0;
    char* end = nullptr;
    const long long whole = std::strtoll(text, &end, 10);
    if (errno == 0 && *end == '\0') return static_cast<std::int64_t>(whole);
  }
  const double real = std::strtod(text, nullptr);
  const char* point = std::strchr(text, '.');
  if (point != nullptr && std::strspn(point + 1, "0") == std::strlen(point + 1) && real > -9.2e18 &&
      real < 9.2e18)
    return static_cast<std::int64_t>(real);
  return real;
}

// The value of a result's cell, NULL, number, text or bytes as the embedded
// engine keeps them.
SqlValue CellValue(const PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column)) return std::monostate{};
  const char* text = PQgetvalue(result, row, column);
  const Oid type = PQftype(result, column);
  switch (FieldTypeOfOid(type)) {
    case ftFloat:
      return NumberValue(text, type);
    case ftBlob: {
      std::size_t size = 0;
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
      Blob out(bytes, bytes + size);
      PQfreemem(bytes);
      return out;
    }
    default:
      return std::string(text, static_cast<std::size_t>(PQgetlength(result, row, column)));
  }
}

// The highest $N of a statement the emitter wrote (texts in quotes skipped).
std::size_t BindsIn(std::string_view sql) {
  std::size_t highest = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] == '\'') quoted = !quoted;
    if (quoted || sql[i] != '$') continue;
    std::size_t n = 0;
    while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9')
      n = n * 10 + static_cast<std::size_t>(sql[++i] - '0');
    highest = std::max(highest, n);
  }
  return highest;
}

// Whether a statement may change what the catalogue tells of a table.
bool ChangesSchema(std::string_view sql) {
  const std::size_t start = sql.find_first_not_of(" \t\r\n(");
  if (start == std::string_view::npos) return false;
  std::string word;
  for (std::size_t i = start; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]));
       ++i)
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
  return word == "CREATE" || word == "ALTER" || word == "DROP";
}

// What a session sets up on its server process and keeps there, which a
// connection made again must be given back: the user, clock and company the
// workstation works as, the hand-over rows not read yet, the session's name
// in the server's list of sessions and the notices it takes (those the
// connection has no reader for stay away). What an operation keeps there
// only while it runs (the IN-list, the inconsistencies it found) is not: the
// operation ended with the connection.
constexpr std::string_view kKeptSettings[] = {
    "zumar.user",          "zumar.uid",        "zumar.clock_offset_days", "zumar.empresa",
    "zumar.zumar_session", "application_name", "client_min_messages"};
constexpr int kKept = static_cast<int>(std::size(kKeptSettings));

// When an engine read the kept settings: every engine of a connection keeps
// its own reading, and the most recent one is what the session had last.
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One row: whether the session is this workstation's (its mark), then the
// kept settings as the session holds them.
std::string ReadKeptSql(const std::string& mark) {
  std::string sql =
      "SELECT current_setting('zumar.marca_sessao', true) IS NOT DISTINCT FROM '" + mark + "'";
  for (const std::string_view name : kKeptSettings)
    sql += ", current_setting('" + std::string(name) + "', true)";
  return sql;
}

// Gives the kept settings back to a session (`values`: their texts in SQL,
// then the moment they were read), unless an engine that read them later has
// given back its own, and only on a server process that carries the
// session's mark: another workstation's settings are never overwritten.
std::string RestoreKeptSql(const std::string& mark, const std::vector<std::string>& values) {
  std::string sql = "SELECT 1";
  for (int n = 0; n < kKept; ++n)
    sql += ", set_config('" + std::string(kKeptSettings[n]) + "', " + values[n] + ", false)";
  const std::string at = values[kKept] + "::text";
  return sql + ", set_config('zumar.sessao_refeita', " + at +
         ", false) WHERE current_setting('zumar.marca_sessao', true) IS NOT DISTINCT FROM '" +
         mark +
         "' AND coalesce(nullif(current_setting('zumar.sessao_refeita', true), ''), "
         "'-1')::numeric < " +
         at + "::numeric";
}

// The same with the values bound ($1…).
std::string RestoreKeptSql(const std::string& mark) {
  std::vector<std::string> binds;
  for (int n = 1; n <= kKept + 1; ++n) binds.push_back("$" + std::to_string(n));
  return RestoreKeptSql(mark, binds);
}

// The rows of a read, fetched whole when it opens.
class PostgresCursor final : public Cursor {
 public:
  PostgresCursor(PGconn* connection, Result result, std::string_view original_sql,
                 PostgresCatalog& catalog)
      : catalog_(catalog), result_(std::move(result)) {
    if (PQresultStatus(result_.get()) != PGRES_TUPLES_OK)
      ThrowServerError(connection, result_.get(), original_sql);
    rows_ = PQntuples(result_.get());
  }

  bool Step() override { return ++row_ < rows_; }
  int ColumnCount() const override { return PQnfields(result_.get()); }
  std::string ColumnName(int column) const override {
    const char* name = PQfname(result_.get(), column);
    return name ? name : "";
  }
  TFieldType DeclaredType(int column) const override {
    return FieldTypeOfOid(PQftype(result_.get(), column));
  }
  TFieldType StoredType(int column) const override {
    if (PQgetisnull(result_.get(), row_, column)) return ftUnknown;
    return FieldTypeOfOid(PQftype(result_.get(), column));
  }

  void Read(int column, SqlValue& into) const override {
    into = CellValue(result_.get(), row_, column);
  }

  ColumnOrigin Origin(int column) const override {
    return catalog_.Origin(PQftable(result_.get(), column), PQftablecol(result_.get(), column));
  }

  void Pack(int column, RowPacker& packer) const override {
    SqlValue value;
    Read(column, value);
    switch (value.index()) {
      case 1:
        packer.Integer(std::get<std::int64_t>(value));
        break;
      case 2:
        packer.Real(std::get<double>(value));
        break;
      case 3: {
        const auto& text = std::get<std::string>(value);
        packer.Text(text.data(), text.size());
        break;
      }
      case 4: {
        const auto& bytes = std::get<Blob>(value);
        packer.Bytes(bytes.data(), bytes.size());
        break;
      }
      default:
        packer.Null();
        break;
    }
  }

 private:
  PostgresCatalog& catalog_;
  Result result_;
  int rows_ = 0;
  int row_ = -1;
};

class PostgresEngine final : public Engine {
 public:
  // `starts`: the first engine of a connection its maker just made, which
  // starts the workstation's session on it.
  PostgresEngine(PGconn* connection, bool owned, bool starts)
      : connection_(connection),
        owned_(owned),
        mark_(SessionMark(connection)),
        read_kept_(ReadKeptSql(mark_)),
        restore_kept_(RestoreKeptSql(mark_)) {
    if (PQstatus(connection_) != CONNECTION_OK) ThrowServerError(connection_, nullptr, {});
    // The session's settings and the reading of what it keeps go in one
    // round trip: every library on the host's connection binds an engine of
    // its own, and each repeats them. The dialect's functions are only
    // read, by whoever asks (InstalledPostgresDialect): installing them is
    // the database's upgrade, never a connection's.
    Keep(Exec(connection_, Setup(starts) + " " + read_kept_).get());
    columns_ = [this](const std::string& table) { return catalog_.Columns(table); };
  }
  ~PostgresEngine() override {
    if (owned_) PQfinish(connection_);
  }
  PostgresEngine(const PostgresEngine&) = delete;
  PostgresEngine& operator=(const PostgresEngine&) = delete;

  std::shared_ptr<const Translated> Translate(std::string_view oracle_sql) override {
    std::string key(oracle_sql);
    if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
    // Typing the statement reads the catalogue: the session must be there.
    Ensure();
    bool cacheable = true;
    // A connection lost while the catalogue is read is the action's loss, as
    // a statement's would be.
    auto translated = NoticingLoss(false, [&] {
      return FromDialect(InDialect(oracle_sql, [&] {
        return oracle::TranslateFor(oracle::Target::PostgreSQL, columns_, oracle_sql, &cacheable);
      }));
    });
    if (cacheable) {
      if (cache_.size() >= kCacheLimit) cache_.clear();
      cache_.emplace(std::move(key), translated);
    }
    return translated;
  }

  std::int64_t Execute(const Translated& statement, const std::vector<SqlValue>& values,
                       std::string_view original_sql) override {
    Ensure();
    return NoticingLoss(false, [&] { return Run(statement, values, original_sql); });
  }

  std::int64_t Run(const Translated& statement, const std::vector<SqlValue>& values,
                   std::string_view original_sql) {
    if (statement.kind == StatementKind::NoOp) return 0;
    if (values.size() < statement.parameters.size())
      throw EDatabaseError(
          "Faltam valores de parâmetros: " + std::to_string(statement.parameters.size()) +
              " esperados, " + std::to_string(values.size()) + " recebidos",
          0, std::string(original_sql));
    if (statement.kind == StatementKind::Block) {
      // A block takes savepoints of its own and may end the transaction.
      return InDialect(original_sql, [&] {
        const InBlock running(*this);
        BlockConnection blocks(*this);
        const oracle::Translation& native = DialectOf(statement);
        return oracle::RunBlock(blocks, *native.block, native.parameters, values);
      });
    }
    SchemaMayChange(statement.sql);
    return Atomically([&] {
      Result result = InSession(Binds(values), statement.sql);
      const ExecStatusType status = PQresultStatus(result.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        ThrowServerError(connection_, result.get(), original_sql);
      if (statement.kind == StatementKind::Select) return std::int64_t{0};
      const char* count = PQcmdTuples(result.get());
      return static_cast<std::int64_t>(count && *count ? std::strtoll(count, nullptr, 10) : 0);
    });
  }

  std::unique_ptr<Cursor> Open(const Translated& statement, const std::vector<SqlValue>& values,
                               std::string_view original_sql) override {
    Ensure();
    return NoticingLoss(false, [&] {
      return Atomically([&] {
        return std::make_unique<PostgresCursor>(
            connection_, InSession(Binds(values), statement.sql), original_sql, catalog_);
      });
    });
  }

  // A transaction the lost connection took along stays open for the caller
  // until it rolls it back: nothing else runs on the session meanwhile.
  bool InTransaction() const override {
    const PGTransactionStatusType status = PQtransactionStatus(connection_);
    return lost_transaction_ || status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
  }

  void ExecDirect(std::string_view engine_sql) override {
    if (engine_sql == "ROLLBACK" &&
        (lost_transaction_ || PQstatus(connection_) == CONNECTION_BAD)) {
      // The server ended the transaction with the connection: nothing is
      // left to undo, and the next action makes the connection again.
      lost_transaction_ = false;
      opened_by_.clear();
      // What was read of tables the lost transaction changed no longer holds.
      if (std::exchange(schema_changed_, false)) catalog_.Forget();
      return;
    }
    Ensure();
    if (engine_sql == "BEGIN") {
      NoticingLoss(false, [&] { BeginInSession(); });
      return;
    }
    SchemaMayChange(engine_sql);
    if (engine_sql == "COMMIT") {
      Commit();
    } else {
      NoticingLoss(false, [&] { Exec(connection_, std::string(engine_sql)); });
      Ended(engine_sql);
    }
    if (!InTransaction()) opened_by_.clear();
  }

  // The server takes savepoints only inside a transaction; one taken outside
  // opens it, and releasing that savepoint commits it, as SQLite does.
  void Savepoint(const std::string& name) override {
    Ensure();
    NoticingLoss(false, [&] {
      if (!InTransaction()) {
        BeginInSession();
        opened_by_ = name;
      }
      Exec(connection_, "SAVEPOINT " + name);
    });
  }
  // Never on a connection made again: the savepoint went with the old one.
  void RollbackTo(const std::string& name) override {
    if (lost_transaction_) ThrowLostTransaction();
    NoticingLoss(false, [&] { Exec(connection_, "ROLLBACK TO " + name); });
  }
  void Release(const std::string& name) override {
    if (lost_transaction_) ThrowLostTransaction();
    NoticingLoss(false, [&] { Exec(connection_, "RELEASE " + name); });
    if (name == opened_by_) {
      opened_by_.clear();
      Commit();
    }
  }

  // Session settings the installed functions read; set for the whole
  // session, values bound, on the session's own server process (refused on
  // another's, as every statement is).
  void SetSession(const oracle::SessionSettings& session) override {
    Ensure();
    char offset[32];
    std::snprintf(offset, sizeof offset, "%.17g", session.clock_offset_days);
    const std::vector<SqlValue> values = {session.user, std::to_string(session.uid),
                                          std::string(offset)};
    static const std::string kSql =
        "SELECT set_config('zumar.user', coalesce($1, ''), false), set_config('zumar.uid', $2, "
        "false), "
        "set_config('zumar.clock_offset_days', $3, false)";
    NoticingLoss(false, [&] {
      Result result = InSession(Binds(values), kSql);
      if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        ThrowServerError(connection_, result.get(), kSql);
    });
    // What a connection made again gets back, as the session holds it now.
    kept_.values[0] = session.user;
    kept_.values[1] = std::to_string(session.uid);
    kept_.values[2] = offset;
    kept_.at = Now();
  }

  void* Native() const override { return connection_; }

 private:
  // The interpreter's statements on the server; its errors are the dialect's,
  // which its handlers catch.
  class BlockConnection final : public oracle::BlockConnection {
   public:
    explicit BlockConnection(PostgresEngine& engine) : engine_(engine) {}

    void Run(const std::string& sql, std::span<const SqlValue> values, std::size_t max_rows,
             Result& out) override {
      out.rows.clear();
      out.changes = 0;
      try {
        if (Control(sql)) return;
      } catch (const EDatabaseError& e) {
        throw oracle::DatabaseError(e.ErrorCode, e.what());
      }
      // The interpreter hands every value its piece names, also those the
      // engine's text leaves out (INTO targets); the server takes only the
      // binds the text uses.
      engine_.SchemaMayChange(sql);
      const std::vector<SqlValue> used(values.begin(),
                                       values.begin() + std::min(values.size(), BindsIn(sql)));
      // Inside a transaction a failing statement undoes only itself, so a
      // handler can go on, as on the embedded engine.
      engine_.Atomically([&] {
        db::Result result = engine_.InSession(Binds(used), sql);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result.get());
        const int columns = PQnfields(result.get());
        if (max_rows > 0) {
          out.columns.clear();
          for (int c = 0; c < columns; ++c) out.columns.emplace_back(PQfname(result.get(), c));
        }
        const auto rows = static_cast<std::size_t>(PQntuples(result.get()));
        for (std::size_t r = 0; r < rows && r < max_rows; ++r) {
          std::vector<SqlValue> row;
          row.reserve(static_cast<std::size_t>(columns));
          for (int c = 0; c < columns; ++c)
            row.push_back(CellValue(result.get(), static_cast<int>(r), c));
          out.rows.push_back(std::move(row));
        }
        const char* count = PQcmdTuples(result.get());
        out.changes = count && *count ? std::strtoll(count, nullptr, 10) : 0;
        return true;
      });
    }

    bool InTransaction() override { return engine_.InTransaction(); }

   private:
    // The interpreter's savepoints and transaction ends go through the
    // engine, which opens a transaction for a savepoint taken outside one.
    bool Control(const std::string& sql) {
      static constexpr std::string_view kSavepoint = "SAVEPOINT ", kRelease = "RELEASE ";
      if (sql.rfind(kSavepoint, 0) == 0) {
        engine_.Savepoint(sql.substr(kSavepoint.size()));
        return true;
      }
      if (sql.rfind(kRelease, 0) == 0) {
        engine_.Release(sql.substr(kRelease.size()));
        return true;
      }
      if (sql.rfind("ROLLBACK TO ", 0) == 0 || sql == "COMMIT" || sql == "ROLLBACK") {
        engine_.ExecDirect(sql);
        return true;
      }
      return false;
    }

    [[noreturn]] void Fail(const PGresult* result) {
      const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
      const std::string message = ServerMessage(engine_.connection_, result);
      // A duplicate key is what DUP_VAL_ON_INDEX names.
      const bool duplicate = state != nullptr && std::string_view(state) == "23505";
      throw oracle::DatabaseError(duplicate ? oracle::kDuplicateKey : 1, message);
    }

    PostgresEngine& engine_;
  };

  // A connection lost under a statement says whether the last save reached
  // the database: lost inside a transaction, nothing of it was recorded; lost
  // while committing, nobody can tell; lost after a commit the server
  // acknowledged (a screen's reopen after its save), the save was recorded.
  // The mark names SQLSTATE 08006 whatever the server or libpq wrote, which
  // is often nothing it could send before the connection went.
  //
  // A transaction lost with the connection is refused whole: until the
  // caller rolls it back, nothing more of it runs, and above all not on a
  // connection made again, where it would be written half, outside any
  // transaction.
  template <typename Work>
  std::invoke_result_t<Work> NoticingLoss(bool committing, Work&& work) {
    const bool inside = InTransaction();
    try {
      return work();
    } catch (const EDatabaseError& e) {
      if (PQstatus(connection_) != CONNECTION_BAD) throw;
      lost_transaction_ = inside && !committing;
      std::string message = e.what();
      if (message.find("SQLSTATE 08006") != std::string::npos) throw;  // told where it happened
      const char* when = committing   ? " (SQLSTATE 08006 durante a gravação)"
                         : inside     ? " (SQLSTATE 08006)"
                         : committed_ ? " (SQLSTATE 08006 depois da gravação)"
                                      : " (SQLSTATE 08006)";
      if (const auto named = message.find(" (SQLSTATE "); named != std::string::npos)
        message.erase(named);
      throw EDatabaseError(message + when, e.ErrorCode, e.SQL);
    }
  }
  void Began() { committed_ = false; }

  // What every session of this engine sets on its server process, when the
  // engine is made and when the connection is made again. The server's
  // notices have no reader on a connection of this layer's own. A row
  // another workstation holds is waited for, but not for ever: the wait
  // ends in a refusal the user can act on; a wait the server or the host
  // configured stays as it is.
  //
  // A server process carries this session's mark only while it holds the
  // session's settings: a transaction that finds the mark trusts what the
  // process holds. So a process without the mark is taken over (what the
  // session it served before set there cleared, the mark set) only where it
  // gets the session's settings in the same round trip: by the engine that
  // starts the session, which has none yet (`anywhere`); by one that makes
  // the connection again and gives back what it kept (`restoring`, likewise
  // anywhere); or by any engine of a connection straight to the server,
  // whose one process serves no other workstation (libpq then knows that
  // process's number; a pooler gives a number of its own). Behind a pooler
  // in transaction mode a library's engine made later may reach another
  // workstation's process: it leaves that process as it is, and this
  // session's transactions there are refused.
  std::string Setup(bool anywhere, const std::string& restoring = {}) const {
    std::string take_over =
        "current_setting('zumar.marca_sessao', true) IS DISTINCT FROM '" + mark_ + "'";
    if (!anywhere)
      take_over += " AND pg_backend_pid() = " + std::to_string(PQbackendPID(connection_));
    return std::string("SET DateStyle = 'ISO, YMD'; SET client_encoding = 'UTF8';") +
           (owned_ ? " SET client_min_messages = warning;" : "") +
           " SELECT set_config(name, '', false) FROM unnest(ARRAY['zumar.user', "
           "'zumar.uid', 'zumar.clock_offset_days', 'zumar.empresa', "
           "'zumar.zumar_session', 'zumar.inconsistencias', 'zumar.sessao_clausula_in', "
           "'zumar.clausula_in_limpa', 'zumar.sessao_refeita']) name WHERE " +
           take_over + "; SELECT set_config('zumar.marca_sessao', '" + mark_ + "', false) WHERE " +
           take_over + ";" + restoring + " SELECT set_config('lock_timeout', '" +
           std::string(kLockWait) +
           "', false) WHERE current_setting('lock_timeout') IN ('0', '0ms');";
  }

  // Takes the kept settings from a row that ReadKeptSql wrote, when it was
  // read on this workstation's own session.
  void Keep(const PGresult* result) {
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1 ||
        PQnfields(result) != kKept + 1 || std::string_view(PQgetvalue(result, 0, 0)) != "t")
      return;
    for (int i = 0; i < kKept; ++i) kept_.values[i] = PQgetvalue(result, 0, i + 1);
    kept_.at = Now();
    backend_ = PQbackendPID(connection_);
  }

  // The first step of every action. A connection lost under an earlier one
  // is made again, once for this action, and the session's settings are
  // given back; the next action tries again when the server is still away.
  // A connection another engine of the host's made again gets this
  // engine's reading of the settings when it is the more recent. Inside a
  // block the loss fails the block instead: its earlier statements went
  // with the old session.
  void Ensure() {
    if (in_block_ > 0) return;
    if (lost_transaction_) ThrowLostTransaction();
    if (PQstatus(connection_) == CONNECTION_BAD) {
      NoticingLoss(false, [&] { Reconnect(); });
      return;
    }
    if (PQbackendPID(connection_) != backend_ && PQtransactionStatus(connection_) == PQTRANS_IDLE)
      NoticingLoss(false, [&] { Restore(); });
  }

  void Reconnect() {
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK) {
      std::string reason = PQerrorMessage(connection_);
      while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
      throw EDatabaseError((reason.empty() ? std::string("sem conexão com o servidor") : reason) +
                               " (SQLSTATE 08006)",
                           1);
    }
    // The new server session holds none of the old one's prepared statements.
    statements_.Reset();
    committed_ = false;
    schema_changed_ = false;
    opened_by_.clear();
    backend_ = PQbackendPID(connection_);
    if (kept_.at < 0) {
      Exec(connection_, Setup(false));
      return;
    }
    // What the engine kept goes with the set-up, in the same round trip: a
    // process it takes over gets the session's settings with its mark.
    std::vector<std::string> values;
    for (const std::string& value : kept_.values) values.push_back(Literal(value));
    values.push_back(std::to_string(kept_.at));
    Exec(connection_, Setup(true, " " + RestoreKeptSql(mark_, values) + ";"));
  }

  // A text as a literal of the server's SQL, quoted by libpq.
  std::string Literal(const std::string& text) const {
    char* quoted = PQescapeLiteral(connection_, text.data(), text.size());
    if (quoted == nullptr) ThrowServerError(connection_, nullptr, {});
    std::string literal(quoted);
    PQfreemem(quoted);
    return literal;
  }

  // Gives the kept settings back to the session (unless a later reading
  // already was).
  void Restore() {
    backend_ = PQbackendPID(connection_);
    if (kept_.at < 0) return;
    const std::string& kSql = restore_kept_;
    const std::string at = std::to_string(kept_.at);
    const char* values[kKept + 1];
    for (int i = 0; i < kKept; ++i) values[i] = kept_.values[i].c_str();
    values[kKept] = at.c_str();
    Result result(
        PQexecParams(connection_, kSql.c_str(), kKept + 1, nullptr, values, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
      ThrowServerError(connection_, result.get(), kSql);
  }

  [[noreturn]] static void ThrowLostTransaction() {
    throw EDatabaseError(
        "Sem conexão com o servidor: a transação em curso se perdeu com a conexão e precisa ser "
        "desfeita (SQLSTATE 08006)",
        1);
  }

  // The commit, with the reading of the settings the session keeps in the
  // same round trip: what it set inside the transaction now holds.
  void Commit() {
    NoticingLoss(true, [&] { Keep(Exec(connection_, "COMMIT; " + read_kept_).get()); });
    Ended("COMMIT");
  }

  // A block of the interpreter running: its statements never make the
  // connection again.
  struct InBlock {
    explicit InBlock(PostgresEngine& engine) : engine_(engine) { ++engine_.in_block_; }
    ~InBlock() { --engine_.in_block_; }
    InBlock(const InBlock&) = delete;
    InBlock& operator=(const InBlock&) = delete;
    PostgresEngine& engine_;
  };
  void Ended(std::string_view sql) {
    if (InTransaction()) return;
    // What was read after a change the rollback undid no longer holds.
    if (schema_changed_ && sql != "COMMIT") {
      catalog_.Forget();
      statements_.Forget();
    }
    schema_changed_ = false;
    if (sql == "COMMIT") committed_ = true;
    if (sql == "ROLLBACK") committed_ = false;
  }

  static constexpr std::size_t kCacheLimit = 4096;
  static constexpr std::string_view kLockWait = "20s";

  // Tables made, changed or dropped: what was read of them goes.
  void SchemaMayChange(std::string_view sql) {
    if (!ChangesSchema(sql)) return;
    catalog_.Forget();
    statements_.Forget();
    schema_changed_ = true;
  }

  // Inside a transaction a failing statement undoes only itself, as in
  // Oracle; the server would otherwise refuse everything up to the rollback.
  // A statement refused only because its prepared form no longer fits the
  // server runs once more, prepared anew, after its failure was undone.
  template <typename Work>
  std::invoke_result_t<Work> Atomically(Work&& work) {
    try {
      return Undoable(work);
    } catch (...) {
      if (!statements_.TakeStale()) throw;
    }
    return Undoable(work);
  }

  template <typename Work>
  std::invoke_result_t<Work> Undoable(Work& work) {
    if (PQtransactionStatus(connection_) != PQTRANS_INTRANS) return work();
    Exec(connection_, "SAVEPOINT zumar_statement");
    try {
      auto result = work();
      Exec(connection_, "RELEASE zumar_statement");
      return result;
    } catch (...) {
      PQclear(PQexec(connection_, "ROLLBACK TO zumar_statement"));
      PQclear(PQexec(connection_, "RELEASE zumar_statement"));
      throw;
    }
  }

  // A session's statements must reach the server process that holds its
  // settings (user, clock, company, lock wait, the IN-list). A pooler in
  // transaction mode hands each transaction to any of its server processes,
  // where another workstation's settings may be: every transaction first
  // reads the mark this session left on its own process, in the same
  // transaction and the same round trip, and is refused before it reads or
  // writes anything when the mark is another's. A transaction opened here
  // reads it with its BEGIN; a statement outside one is sent behind the
  // check in one pipeline, whose failed check skips the statement.
  static std::string SessionMark(PGconn* connection) {
    // The same for every engine the libraries bind to the host's connection,
    // and after that connection is reset; another machine's or process's
    // never. Only letters, digits, '.' and '-': it is written into SQL.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string mark;
    for (const char* c = host; *c != '\0'; ++c)
      if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '-') mark += *c;
    return mark + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(reinterpret_cast<std::uintptr_t>(connection));
  }
  [[noreturn]] static void RefuseOtherSession() {
    throw EDatabaseError(
        "A conexão com o servidor do banco de dados não manteve a sessão desta estação (um pooler "
        "em modo transação entre a estação e o servidor?): a operação foi recusada para que as "
        "estações não troquem usuário, data e empresa. Nada foi gravado. Use o pooler em modo "
        "sessão ou conecte direto ao servidor.",
        0);
  }
  // The mark is read with what the session keeps (ReadKeptSql).
  void BeginInSession() {
    Result mark = Exec(connection_, "BEGIN; " + read_kept_);
    Began();
    if (PQntuples(mark.get()) != 1 || std::string_view(PQgetvalue(mark.get(), 0, 0)) != "t") {
      PQclear(PQexec(connection_, "ROLLBACK"));
      RefuseOtherSession();
    }
    Keep(mark.get());
  }
  Result InSession(const Binds& binds, const std::string& sql) {
    // A connection straight to the server (the session the server runs is
    // the one it gave the client) always reaches its own process.
    if (PQtransactionStatus(connection_) != PQTRANS_IDLE || statements_.Preparing())
      return binds.Run(statements_, sql);
    static const std::string kCheck =
        "SELECT 1 / (current_setting('zumar.marca_sessao', true) IS NOT DISTINCT FROM $1)::int";
    if (PQenterPipelineMode(connection_) != 1) ThrowServerError(connection_, nullptr, sql);
    const char* mark[] = {mark_.c_str()};
    const bool sent = PQsendQueryParams(connection_, kCheck.c_str(), 1, nullptr, mark, nullptr,
                                        nullptr, 0) == 1 &&
                      binds.Send(connection_, sql) && PQpipelineSync(connection_) == 1;
    // The check's result, the statement's, then the pipeline's end; a NULL
    // between them ends each query's results.
    std::vector<Result> results;
    int empty = 0;
    while (sent || results.empty()) {
      Result next(PQgetResult(connection_));
      if (!next) {
        if (++empty > 2 || !sent) break;
        continue;
      }
      empty = 0;
      const bool end = PQresultStatus(next.get()) == PGRES_PIPELINE_SYNC;
      results.push_back(std::move(next));
      if (end) break;
    }
    PQexitPipelineMode(connection_);
    if (!sent || results.size() < 2) ThrowServerError(connection_, nullptr, sql);
    const ExecStatusType check = PQresultStatus(results[0].get());
    if (check == PGRES_FATAL_ERROR) {
      const char* state = PQresultErrorField(results[0].get(), PG_DIAG_SQLSTATE);
      if (state != nullptr && std::string_view(state) == "22012") RefuseOtherSession();
      ThrowServerError(connection_, results[0].get(), sql);
    }
    return std::move(results[1]);
  }

  PGconn* connection_;
  bool owned_;
  std::string mark_;
  std::string read_kept_;     // ReadKeptSql of the mark
  std::string restore_kept_;  // RestoreKeptSql of the mark, values bound
  struct {
    std::vector<std::string> values = std::vector<std::string>(kKept);
    std::int64_t at = -1;  // when read (Now); never yet when negative
  } kept_;
  int backend_ = 0;                // the server process the engine last knew
  bool lost_transaction_ = false;  // lost with the connection, not yet rolled back
  int in_block_ = 0;
  std::string opened_by_;        // the savepoint that opened the transaction
  bool committed_ = false;       // the last transaction's COMMIT was acknowledged, none begun since
  bool schema_changed_ = false;  // by a statement of the open transaction
  PostgresCatalog catalog_{connection_};
  PostgresStatements statements_{connection_};
  oracle::ColumnReader columns_;
  std::unordered_map<std::string, std::shared_ptr<const Translated>> cache_;
};

}  // namespace

std::unique_ptr<Engine> BindPostgres(PGconn* connection) {
  return std::make_unique<PostgresEngine>(connection, false, false);
}

std::unique_ptr<Engine> StartPostgres(PGconn* connection) {
  return std::make_unique<PostgresEngine>(connection, false, true);
}

std::unique_ptr<Engine> OpenPostgres(const std::string& connection_string) {
  PGconn* connection = PQconnectdb(connection_string.c_str());
  if (connection == nullptr) throw EDatabaseError("Sem memória para a conexão ao servidor", 1);
  try {
    return std::make_unique<PostgresEngine>(connection, true, true);
  } catch (...) {
    PQfinish(connection);
    throw;
  }
}

int PostgresDialectVersion() {
  return kPostgresFunctionsVersion;
}

int InstalledPostgresDialect(Engine& server) {
  // The version is the body of ora_dialect_version(), read from the
  // catalogue: a database without the function answers 0 instead of failing.
  Translated read;
  read.kind = StatementKind::Select;
  read.sql =
      "SELECT coalesce((SELECT substring(btrim(prosrc) FROM '^SELECT ([0-9]+)$')::integer "
      "FROM pg_catalog.pg_proc WHERE proname = 'ora_dialect_version' "
      "AND pronamespace = to_regnamespace('public') LIMIT 1), 0)";
  const auto cursor = server.Open(read, {}, read.sql);
  SqlValue version;
  if (cursor->Step()) cursor->Read(0, version);
  const auto* number = std::get_if<std::int64_t>(&version);
  return number ? static_cast<int>(*number) : 0;
}

void InstallPostgresDialect(Engine& server) {
  // One text, so one transaction when none is open: a set is installed
  // whole or not at all. Two at once take turns (the lock lasts the
  // transaction): replacing a function another session is replacing fails.
  server.ExecDirect(std::string("SELECT pg_advisory_xact_lock(hashtext('zumar: dialect'));") +
                    kPostgresFunctions + kPostgresConversions);
}

std::string PostgresType(const std::string& oracle_declared) {
  const oracle::ColumnType column = oracle::ParseDeclaredType({}, oracle_declared);
  switch (column.type) {
    case oracle::ValueType::Integer:
    case oracle::ValueType::Float:
      if (column.precision == 0) return "numeric";
      return "numeric(" + std::to_string(column.precision) + "," + std::to_string(column.scale) +
             ")";
    case oracle::ValueType::Text:
      if (column.size == 0) return "text";
      return (column.fixed ? "char(" : "varchar(") + std::to_string(column.size) + ")";
    case oracle::ValueType::Date:
      return "timestamp(0)";
    case oracle::ValueType::Blob:
      return "bytea";
    case oracle::ValueType::Unknown:
      break;
  }
  throw EDatabaseError("Tipo de coluna não suportado no servidor: " + oracle_declared);
}

}  // namespace zumar::db
