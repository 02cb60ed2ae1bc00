#pragma once
// Anonymous PL/SQL blocks: parsed once into a small statement tree and run by
// an interpreter on the caller's connection and transaction.
// ParseBlock throws TranslationError; RunBlock throws DatabaseError.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/Parser.h"

struct sqlite3_stmt;

namespace zumar::oracle {

// What the interpreter needs of a connection: running the engine's SQL with
// its values (the savepoints it takes included) and knowing whether a
// transaction is open. Errors are DatabaseError.
class BlockConnection {
 public:
  struct Result {
    std::vector<std::string> columns;         // of a query asked for rows
    std::vector<std::vector<SqlValue>> rows;  // at most the rows asked for
    std::int64_t changes = 0;                 // rows a DML statement changed
  };
  virtual ~BlockConnection() = default;
  virtual void Run(const std::string& sql, std::span<const SqlValue> values, std::size_t max_rows,
                   Result& out) = 0;
  virtual bool InTransaction() = 0;
};

// Parses the block at the parser's cursor (BEGIN … END; or DECLARE …),
// adding its bind names to `parameters` and what its statements tell of
// their types to `types`. `cacheable` turns false when a table
// it names does not exist yet.
std::shared_ptr<const Block> ParseBlock(Parser& parser, sqlite3* db,
                                        std::vector<std::string>& parameters,
                                        std::vector<ValueType>& types, bool& cacheable);
// The same for an engine whose catalogue `catalog` reads, its SQL written for `target`.
std::shared_ptr<const Block> ParseBlock(Parser& parser, Catalog catalog, Target target,
                                        std::vector<std::string>& parameters,
                                        std::vector<ValueType>& types, bool& cacheable);

// Runs a block with the values of its bind parameters; returns the rows the
// last DML statement affected.
std::int64_t RunBlock(sqlite3* db, const Block& block, const std::vector<std::string>& names,
                      std::span<const SqlValue> params);
// The same on another engine's connection.
std::int64_t RunBlock(BlockConnection& connection, const Block& block,
                      const std::vector<std::string>& names, std::span<const SqlValue> params);

// The SQLite text of every statement and expression a block runs, in the
// order they stand in it (to look at how the engine plans them).
std::vector<std::string> BlockStatements(const Block& block);

// Shared with the interpreter.
std::int64_t ExecuteSql(sqlite3* db, const std::string& sql, std::span<const SqlValue> params,
                        bool count_changes);
void BindValue(sqlite3_stmt* stmt, int index, const SqlValue& value);

}  // namespace zumar::oracle
