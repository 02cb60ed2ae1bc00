#include "platform/db/oracle/Catalog.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace zumar::oracle {
namespace {

struct TypeName {
  std::string_view oracle;
  ValueType type;
};

// Oracle's declared types and how values of each travel.
constexpr std::array<TypeName, 22> kTypes = {{
    {"NUMBER", ValueType::Float},     {"NUMERIC", ValueType::Float},
    {"DECIMAL", ValueType::Float},    {"FLOAT", ValueType::Float},
    {"REAL", ValueType::Float},       {"DOUBLE", ValueType::Float},
    {"INTEGER", ValueType::Integer},  {"INT", ValueType::Integer},
    {"SMALLINT", ValueType::Integer}, {"VARCHAR2", ValueType::Text},
    {"VARCHAR", ValueType::Text},     {"NVARCHAR2", ValueType::Text},
    {"CHAR", ValueType::Text},        {"NCHAR", ValueType::Text},
    {"CLOB", ValueType::Text},        {"LONG", ValueType::Text},
    {"TEXT", ValueType::Text},        {"DATE", ValueType::Date},
    {"TIMESTAMP", ValueType::Date},   {"BLOB", ValueType::Blob},
    {"RAW", ValueType::Blob},         {"LONG RAW", ValueType::Blob},
}};

std::string Upper(std::string_view s) {
  std::string out(s);
  for (auto& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

ColumnType ParseDeclaredType(const std::string& name, const std::string& declared) {
  ColumnType c;
  c.name = name;
  std::string decl = Upper(declared);
  std::string base = Trim(decl.substr(0, decl.find('(')));
  std::vector<int> numbers;
  if (auto open = decl.find('('); open != std::string::npos) {
    const char* p = decl.c_str() + open + 1;
    while (*p != '\0' && *p != ')') {
      char* end = nullptr;
      long v = std::strtol(p, &end, 10);
      if (end == p) break;
      numbers.push_back(static_cast<int>(v));
      p = end;
      while (*p == ' ' || *p == ',') ++p;
    }
  }
  for (const auto& t : kTypes) {
    if (base == t.oracle) c.type = t.type;
  }
  if (c.type == ValueType::Text && !numbers.empty()) c.size = numbers[0];
  if (base == "CHAR" || base == "NCHAR") {
    c.fixed = true;
    if (c.size == 0) c.size = 1;  // CHAR alone is CHAR(1)
  }
  if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
    if (!numbers.empty()) c.precision = numbers[0];
    if (numbers.size() > 1) c.scale = numbers[1];
    // NUMBER(p) and NUMBER(p,0) hold whole numbers.
    if (!numbers.empty() && c.scale == 0) c.type = ValueType::Integer;
  }
  return c;
}

namespace {

std::optional<std::vector<ColumnType>> SqliteColumns(sqlite3* db, const std::string& key) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<std::vector<ColumnType>> result;
  if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1)", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<ColumnType> columns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      auto text = [&](int i) {
        const unsigned char* s = sqlite3_column_text(stmt, i);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
      };
      columns.push_back(ParseDeclaredType(Upper(text(0)), text(1)));
    }
    if (!columns.empty()) result = std::move(columns);
  }
  sqlite3_finalize(stmt);
  return result;
}

}  // namespace

Catalog::Catalog(sqlite3* db) {
  if (db != nullptr) reader_ = [db](const std::string& table) { return SqliteColumns(db, table); };
}

std::optional<std::vector<ColumnType>> Catalog::Columns(const std::string& sqlite_table) {
  if (!reader_) return std::nullopt;
  std::string key = Upper(sqlite_table);
  if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
  auto result = reader_(key);
  cache_[key] = result;
  return result;
}

}  // namespace zumar::oracle
