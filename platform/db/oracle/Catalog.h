#pragma once
// The schema catalogue the typer reads: the declared Oracle types of a
// table's columns, read from a SQLite connection with PRAGMA table_info or
// from another engine's catalogue through a reader.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/oracle/Oracle.h"

struct sqlite3;

namespace zumar::oracle {

// "NUMBER(15,2)" → Float 15,2; "VARCHAR2(60)" → Text 60; "DATE" → Date…
ColumnType ParseDeclaredType(const std::string& name, const std::string& declared);

class Catalog {
 public:
  explicit Catalog(sqlite3* db);
  explicit Catalog(ColumnReader reader) : reader_(std::move(reader)) {}
  // The columns of a SQLite table or view, or nothing when it does not exist
  // (or there is no connection).
  std::optional<std::vector<ColumnType>> Columns(const std::string& sqlite_table);

 private:
  ColumnReader reader_;
  std::unordered_map<std::string, std::optional<std::vector<ColumnType>>> cache_;
};

}  // namespace zumar::oracle
