#pragma once
// The row a cached change's UPDATE or DELETE names, read from its text in the
// Oracle dialect: the table, the columns an UPDATE sets and its WHERE, so the
// row can be locked and read again before the change goes out.
// Internal to platform/db.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::db {

struct ChangeTarget {
  std::string table;                 // as written ("ZUMAR_FIN.TITULO_PAGAR")
  std::string alias;                 // empty when none
  std::vector<std::string> columns;  // set by an UPDATE; empty for a DELETE
  std::string where;                 // the condition's text, parameters as written
  // A WHERE that is only "column = :parameter" or "column = literal" joined by
  // AND names its row by those columns; empty for any other condition.
  struct Key {
    std::string column;     // without the table or alias
    std::string parameter;  // as written, without ':'; empty for a literal
    std::string literal;    // a number's or text's value as written
  };
  std::vector<Key> keys;
};

// Nothing for any other statement, or one without a WHERE.
std::optional<ChangeTarget> ReadChangeTarget(std::string_view oracle_sql);

// "SELECT <columns> FROM <table> <alias> WHERE <where> FOR UPDATE".
std::string LockingRead(const ChangeTarget& target, const std::vector<std::string>& columns);

}  // namespace zumar::db
