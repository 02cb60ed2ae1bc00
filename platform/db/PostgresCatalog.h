#pragma once
// What the server's catalogue tells of the tables a connection's statements
// name: the declared columns the typer reads, and the table and column a
// result's column comes from. A table is read once, when a statement first
// names it, in one indexed read of its columns, and kept for the engine's
// life; a table the server does not hold is asked again (it may be created).
// A change of the schema through the engine forgets everything read.
//
// Ownership: uses the connection without owning it. Threads: the engine's.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/oracle/Oracle.h"

typedef struct pg_conn PGconn;

namespace zumar::db {

class PostgresCatalog {
 public:
  explicit PostgresCatalog(PGconn* connection) : connection_(connection) {}

  // The declared (Oracle) columns of "SCHEMA__TABLE", or of "TABLE" in the
  // public schema; nothing when the server has no such table.
  std::optional<std::vector<oracle::ColumnType>> Columns(const std::string& table);
  // The table ("SCHEMA.TABLE", or "TABLE" in public) and column of the
  // server's numbers for them (a result column's); empty when unknown.
  ColumnOrigin Origin(unsigned int table, int column);
  // Everything read goes: the schema may have changed.
  void Forget();

 private:
  struct Table {
    std::string name;                          // as Origin names it
    std::vector<std::string> names;            // by column number; dropped ones empty
    std::vector<oracle::ColumnType> declared;  // the columns in use, in order
  };
  const Table* ReadByName(const std::string& key, const std::string& schema,
                          const std::string& name);
  const Table* ReadByNumber(unsigned int table);

  PGconn* connection_;
  std::unordered_map<std::string, unsigned int> numbers_;  // "SCHEMA__TABLE" → its number
  std::unordered_map<unsigned int, Table> tables_;
};

}  // namespace zumar::db
