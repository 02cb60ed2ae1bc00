/*
 * Wraps SQL already written for the server in the form the engine executes, skipping translation,
 * and copies results fully into memory so callers hold no cursor.
 */
#include "erp/ServerRows.h"

#include "platform/db/Engine.h"

namespace zumar::erp {

namespace {

db::Translated Statement(const std::string& sql, std::size_t values, db::StatementKind kind) {
  db::Translated statement;
  statement.kind = kind;
  statement.sql = sql;
  // Parameters are named by position: two values give "1" and "2", matching $1 and $2 in the text.
  for (std::size_t i = 0; i < values; ++i) statement.parameters.push_back(std::to_string(i + 1));
  return statement;
}

}  // namespace

void RunServer(db::Engine& server, const std::string& sql,
               const std::vector<db::SqlValue>& values) {
  server.Execute(Statement(sql, values.size(), db::StatementKind::Other), values, sql);
}

std::vector<std::vector<db::SqlValue>> ServerRows(db::Engine& server, const std::string& sql,
                                                  const std::vector<db::SqlValue>& values) {
  const auto cursor =
      server.Open(Statement(sql, values.size(), db::StatementKind::Select), values, sql);
  std::vector<std::vector<db::SqlValue>> rows;
  while (cursor->Step()) {
    // The row is created at full width first, then each column is read straight into its place.
    std::vector<db::SqlValue>& row = rows.emplace_back(cursor->ColumnCount());
    for (int c = 0; c < cursor->ColumnCount(); ++c) cursor->Read(c, row[c]);
  }
  return rows;
}

}  // namespace zumar::erp
