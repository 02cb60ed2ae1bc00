#include "platform/db/PostgresCatalog.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/db/EDatabaseError.h"
#include "platform/db/oracle/Catalog.h"

namespace zumar::db {
namespace {

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The columns of one table, found by the table's number: a read of the
// catalogue's index on (table, column number), never a scan or a join.
constexpr const char* kColumnsSql =
    "SELECT a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), a.attisdropped, "
    "a.attrelid FROM pg_catalog.pg_attribute a WHERE a.attrelid = to_regclass($1) "
    "AND a.attnum > 0 ORDER BY a.attnum";
// A table known only by its number (a result column of a table no statement
// of this engine named): its names too.
constexpr const char* kTableSql =
    "SELECT a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), a.attisdropped, "
    "n.nspname, c.relname FROM pg_catalog.pg_class c "
    "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
    "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid "
    "WHERE c.oid = $1::oid AND a.attnum > 0 ORDER BY a.attnum";

// A read of the catalogue the server refused (the connection lost, the
// transaction aborted) says nothing of the table: the statement waiting for
// its columns fails with it instead of going on as if the table were unknown.
void RefuseFailedRead(PGconn* connection, const PGresult* result) {
  if (PQresultStatus(result) == PGRES_TUPLES_OK) return;
  const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  std::string message = primary != nullptr ? primary : PQerrorMessage(connection);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  throw EDatabaseError(message.empty() ? "erro do banco de dados" : message, 1);
}

std::string QuotedName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The server's type of a column as its Oracle declaration reads
// ("numeric(15,2)" → "NUMBER(15,2)").
std::string OracleDeclared(const std::string& server_type) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {"numeric", "NUMBER"},
      {"character varying", "VARCHAR2"},
      {"character", "CHAR"},
      {"timestamp", "DATE"},
      {"date", "DATE"},
      {"bytea", "BLOB"},
      {"text", "CLOB"},
      {"integer", "INTEGER"},
      {"bigint", "INTEGER"},
      {"smallint", "INTEGER"},
      {"double precision", "FLOAT"},
      {"real", "FLOAT"},
  };
  for (auto [server, oracle] : kTypes) {
    if (server_type.compare(0, server.size(), server) != 0) continue;
    std::string rest = server_type.substr(server.size());
    // Only a size or precision follows the name; timestamp's is its seconds'.
    if (oracle == "DATE" || rest.empty() || rest[0] != '(') return std::string(oracle);
    return std::string(oracle) + rest.substr(0, rest.find(')') + 1);
  }
  return server_type;
}

}  // namespace

std::optional<std::vector<oracle::ColumnType>> PostgresCatalog::Columns(const std::string& table) {
  if (const auto known = numbers_.find(table); known != numbers_.end())
    return tables_.at(known->second).declared;
  const std::size_t split = table.find("__");
  const std::string schema = split == std::string::npos ? "public" : table.substr(0, split);
  const std::string name = split == std::string::npos ? table : table.substr(split + 2);
  const Table* read = ReadByName(table, schema, name);
  if (read == nullptr) return std::nullopt;
  return read->declared;
}

ColumnOrigin PostgresCatalog::Origin(unsigned int table, int column) {
  if (table == 0 || column <= 0) return {};
  const auto known = tables_.find(table);
  const Table* read = known != tables_.end() ? &known->second : ReadByNumber(table);
  if (read == nullptr || static_cast<std::size_t>(column) > read->names.size()) return {};
  return {read->name, read->names[static_cast<std::size_t>(column) - 1]};
}

void PostgresCatalog::Forget() {
  numbers_.clear();
  tables_.clear();
}

namespace {

// Columns 0–3 of either read: number, name, type, dropped.
void AddColumn(const PGresult* result, int row, std::vector<std::string>& names,
               std::vector<oracle::ColumnType>& declared) {
  const auto number = static_cast<std::size_t>(std::atoi(PQgetvalue(result, row, 0)));
  if (number == 0) return;
  const bool dropped = *PQgetvalue(result, row, 3) == 't';
  if (names.size() < number) names.resize(number);
  if (dropped) return;
  names[number - 1] = PQgetvalue(result, row, 1);
  declared.push_back(
      oracle::ParseDeclaredType(names[number - 1], OracleDeclared(PQgetvalue(result, row, 2))));
}

}  // namespace

const PostgresCatalog::Table* PostgresCatalog::ReadByName(const std::string& key,
                                                          const std::string& schema,
                                                          const std::string& name) {
  const std::string qualified = QuotedName(schema) + "." + QuotedName(name);
  const char* values[] = {qualified.c_str()};
  Result result(PQexecParams(connection_, kColumnsSql, 1, nullptr, values, nullptr, nullptr, 0));
  RefuseFailedRead(connection_, result.get());
  if (PQntuples(result.get()) == 0) return nullptr;
  Table table;
  table.name = (schema == "public" ? "" : schema + ".") + name;
  for (int row = 0; row < PQntuples(result.get()); ++row)
    AddColumn(result.get(), row, table.names, table.declared);
  if (table.declared.empty()) return nullptr;
  const auto number =
      static_cast<unsigned int>(std::strtoul(PQgetvalue(result.get(), 0, 4), nullptr, 10));
  numbers_[key] = number;
  return &(tables_[number] = std::move(table));
}

const PostgresCatalog::Table* PostgresCatalog::ReadByNumber(unsigned int number) {
  const std::string text = std::to_string(number);
  const char* values[] = {text.c_str()};
  Result result(PQexecParams(connection_, kTableSql, 1, nullptr, values, nullptr, nullptr, 0));
  RefuseFailedRead(connection_, result.get());
  if (PQntuples(result.get()) == 0) return nullptr;
  Table table;
  const std::string schema = PQgetvalue(result.get(), 0, 4);
  table.name = (schema == "public" ? "" : schema + ".") + PQgetvalue(result.get(), 0, 5);
  for (int row = 0; row < PQntuples(result.get()); ++row)
    AddColumn(result.get(), row, table.names, table.declared);
  return &(tables_[number] = std::move(table));
}

}  // namespace zumar::db
