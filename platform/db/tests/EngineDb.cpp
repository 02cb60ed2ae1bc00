/*
 * Lets one test written in Oracle's SQL run on either engine, an in-memory SQLite database or a
 * new database on the test PostgreSQL server. Creating tables, sequences and indexes bypasses
 * translation, so those methods write each engine's own spelling: T.L becomes T__L in SQLite and
 * "T"."L" on the server. Exec and Rows translate the statement first and then run it on the same
 * engine. Rows also turns its values into text, so that one expected string serves both.
 */
#include "platform/db/tests/EngineDb.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/db/Postgres.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::testing {

std::string ValueText(const db::SqlValue& value) {
  // The case numbers follow the order of the types in SqlValue, so reordering them there would
  // break this switch.
  switch (value.index()) {
    case 0:
      return "<NULL>";
    case 1:
      return std::to_string(std::get<std::int64_t>(value));
    case 2: {
      // As SQLite writes a real: 15 digits, and ".0" on a whole number.
      char text[40];
      const double real = std::get<double>(value);
      std::snprintf(text, sizeof text, "%.15g", real == 0 ? 0.0 : real);  // no "-0"
      std::string out = text;
      // An exponent, nan or inf counts as already marked: 42 becomes 42.0, but 1e+20 stays as it
      // is.
      if (out.find_first_of(".eni") == std::string::npos) out += ".0";
      return out;
    }
    case 3:
      return std::get<std::string>(value);
    default:
      return "<BLOB>";
  }
}

namespace {

std::vector<std::string> SplitColumns(const std::string& columns) {
  std::vector<std::string> out;
  int depth = 0;
  std::string current;
  for (char c : columns) {
    // Commas inside parentheses belong to the type: "ID NUMBER(4), VALOR NUMBER(15,2)" splits into
    // two columns, not three. The second keeps its leading space, which Trimmed removes.
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      out.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  // Text that is empty or all spaces has no first character to start from and gives an empty
  // string.
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::string EngineName(EngineKind kind) {
  return kind == EngineKind::SQLite ? "SQLite" : "PostgreSQL";
}

// `reason` is written only when the answer is false.
bool EngineDb::Available(EngineKind kind, std::string& reason) {
  if (kind == EngineKind::SQLite) return true;
  if (PgCluster::Get() != nullptr) return true;
  reason = PgCluster::Reason();
  return false;
}

EngineDb::EngineDb(EngineKind kind) : kind_(kind) {
  if (kind == EngineKind::SQLite) {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    sqlite_ = db;
    engine_ = db::BindSQLite(db);
    return;
  }
  PgCluster* cluster = PgCluster::Get();
  if (cluster == nullptr) throw std::runtime_error(PgCluster::Reason());
  engine_ = db::OpenPostgres(cluster->NewDatabase());
}

EngineDb::~EngineDb() {
  // The engine runs on the SQLite handle but this class closes it, so the engine has to go first.
  engine_.reset();
  if (sqlite_ != nullptr) sqlite3_close_v2(static_cast<sqlite3*>(sqlite_));
}

void EngineDb::CreateTable(const std::string& name, const std::string& columns) {
  const auto dot = name.find('.');
  const std::string schema = name.substr(0, dot);
  const std::string table = name.substr(dot + 1);
  if (kind_ == EngineKind::SQLite) {
    engine_->ExecDirect("CREATE TABLE " + schema + "__" + table + " (" + columns + ")");
    return;
  }
  std::string definition;
  for (const std::string& column : SplitColumns(columns)) {
    const std::string trimmed = Trimmed(column);
    // The first space parts the name from its type, and all that follows goes to PostgresType, so
    // NOT NULL would go with it. The quotes keep the name in upper case, which the server would
    // otherwise fold to lower.
    const auto space = trimmed.find(' ');
    definition += (definition.empty() ? "" : ", ") + ("\"" + trimmed.substr(0, space) + "\" ") +
                  db::PostgresType(Trimmed(trimmed.substr(space + 1)));
  }
  engine_->ExecDirect("CREATE SCHEMA IF NOT EXISTS \"" + schema + "\"; CREATE TABLE \"" + schema +
                      "\".\"" + table + "\" (" + definition + ")");
}

void EngineDb::CreateSequence(const std::string& name, std::int64_t start) {
  const auto dot = name.find('.');
  const std::string schema = name.substr(0, dot);
  const std::string sequence = name.substr(dot + 1);
  if (kind_ == EngineKind::SQLite) {
    // LAST_NUMBER starts one below the first number wanted: with a start of 50 it is 49, and the
    // increment of 1 leads to 50.
    engine_->ExecDirect(
        "CREATE TABLE IF NOT EXISTS SYS__SEQUENCES (SEQUENCE_NAME TEXT PRIMARY KEY, LAST_NUMBER "
        "INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL DEFAULT 1); INSERT INTO SYS__SEQUENCES "
        "(SEQUENCE_NAME, LAST_NUMBER) VALUES ('" +
        name + "', " + std::to_string(start - 1) + ")");
    return;
  }
  engine_->ExecDirect("CREATE SCHEMA IF NOT EXISTS \"" + schema + "\"; CREATE SEQUENCE \"" +
                      schema + "\".\"" + sequence + "\" START WITH " + std::to_string(start));
}

void EngineDb::CreateUniqueIndex(const std::string& table, const std::string& column) {
  const auto dot = table.find('.');
  const std::string schema = table.substr(0, dot);
  const std::string name = table.substr(dot + 1);
  if (kind_ == EngineKind::SQLite) {
    engine_->ExecDirect("CREATE UNIQUE INDEX " + schema + "__" + name + "__" + column + " ON " +
                        schema + "__" + name + " (" + column + ")");
    return;
  }
  // No name is given, so the server picks one and puts the index in its table's schema.
  engine_->ExecDirect("CREATE UNIQUE INDEX ON \"" + schema + "\".\"" + name + "\" (\"" + column +
                      "\")");
}

std::int64_t EngineDb::Exec(const std::string& oracle_sql,
                            const std::vector<db::SqlValue>& values) {
  const auto statement = engine_->Translate(oracle_sql);
  return engine_->Execute(*statement, values, oracle_sql);
}

std::vector<std::string> EngineDb::Rows(const std::string& oracle_sql,
                                        const std::vector<db::SqlValue>& values) {
  const auto statement = engine_->Translate(oracle_sql);
  const auto cursor = engine_->Open(*statement, values, oracle_sql);
  std::vector<std::string> rows;
  db::SqlValue value;
  while (cursor->Step()) {
    std::string row;
    for (int c = 0; c < cursor->ColumnCount(); ++c) {
      cursor->Read(c, value);
      // The bar goes before each column but the first: 4 and X give 4|X.
      row += (c ? "|" : "") + ValueText(value);
    }
    rows.push_back(row);
  }
  return rows;
}

std::string EngineDb::Value(const std::string& oracle_sql) {
  const auto rows = Rows(oracle_sql);
  // No row and several rows are both errors; a single row of several columns comes back joined by
  // bars.
  if (rows.size() != 1) throw std::runtime_error("expected one row from: " + oracle_sql);
  return rows[0];
}

}  // namespace zumar::testing
