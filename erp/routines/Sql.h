#pragma once

// Small RAII helpers the routines use to read and write the database they are
// registered on. Internal to the ERP layer: sqlite3.h stays out of public headers.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zumar::erp::sql {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// A prepared statement, given back on destruction. A routine runs its
// statements once per row of the statement that calls it, so by default the
// statement is kept prepared on the connection for its next use (where the
// dialect layer owns the connection and sees it close; elsewhere it is
// finalised); `keep` false finalises it, for one-off text such as the
// schema's. Throws ErpError when the text does not prepare or a step fails.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view text, bool keep = true);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const Value& value);  // 1-based
  template <typename... Values>
  Statement& BindAll(const Values&... values) {
    int index = 0;
    (Bind(++index, Value(values)), ...);
    return *this;
  }
  bool Step();  // true while a row is available
  void Reset();

  bool IsNull(int column) const;
  double Real(int column) const;
  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool keep_;
};

// Runs a statement with positional values to the end; nothing is kept.
void Exec(sqlite3* db, std::string_view text, const std::vector<Value>& values = {});
// The same for a routine's own statements, run on every call (and often once
// per row of a loop): the statement stays prepared on the connection.
void ExecKept(sqlite3* db, std::string_view text, const std::vector<Value>& values = {});
// Runs a script of several statements without values.
void ExecScript(sqlite3* db, const char* script);

// The first column of the first row, or nullopt without a row or when it is null.
std::optional<double> QueryReal(sqlite3* db, std::string_view text,
                                const std::vector<Value>& values = {});
std::optional<std::string> QueryText(sqlite3* db, std::string_view text,
                                     const std::vector<Value>& values = {});

// Argument of an application function as a value (NULL as monostate).
Value ArgValue(sqlite3_value* value);
std::optional<double> ArgReal(sqlite3_value* value);
std::optional<std::string> ArgText(sqlite3_value* value);

// Results of an application function.
void ResultReal(sqlite3_context* context, std::optional<double> value);
void ResultText(sqlite3_context* context, const std::optional<std::string>& value);

// Dates travel as ISO text "YYYY-MM-DD HH:MM:SS". Day numbers count days since
// 1970-01-01; a text that is not a date gives nullopt.
std::optional<std::int64_t> DayNumber(std::string_view iso);
std::string IsoDate(std::int64_t day_number);    // "YYYY-MM-DD 00:00:00"
std::string DayMonthYear(std::string_view iso);  // "dd/mm/yyyy", empty when not a date
// A date argument as given (NULL stays NULL); throws ErpError "Data inválida"
// when the text is not a date, so that no routine compares or stores it.
std::optional<std::string> ValidDate(const std::optional<std::string>& text);

// Half to even to cents, the rounding of the system's money.
double RoundCents(double value);

}  // namespace zumar::erp::sql
