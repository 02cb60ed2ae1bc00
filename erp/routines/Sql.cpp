/*
 * Carries values between C++ and SQLite in both directions, and holds the date and money
 * arithmetic the routines share. The query helpers build a Statement, bind values from index 1,
 * step it and read column 0; its destructor then disposes of it on every path, exceptions
 * included. SQLite failures surface as ErpError with the connection's message and extended code.
 * Argument and result converters treat empty text as NULL in most places, as Oracle does, but
 * ArgValue keeps it.
 */
#include "erp/routines/Sql.h"

#include <cmath>
#include <cstdio>

#include "erp/ErpError.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp::sql {

namespace {

// Reads the connection's latest error, so it has to run before another call on the connection
// replaces that error.
[[noreturn]] void Fail(sqlite3* db, std::string_view text) {
  throw ErpError(std::string(sqlite3_errmsg(db)) + " in: " + std::string(text),
                 sqlite3_extended_errcode(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view text, bool keep) : db_(db), keep_(keep) {
  if (keep_) {
    try {
      // A DatabaseError from here is turned into ErpError, so callers handle one type whichever
      // way the statement was prepared.
      stmt_ = oracle::TakeStatement(db, std::string(text));
    } catch (const oracle::DatabaseError&) {
      Fail(db, text);
    }
    return;
  }
  if (sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt_, nullptr) !=
      SQLITE_OK) {
    // After a failed prepare stmt_ is null and finalizing it does nothing, which leaves the error
    // text intact for Fail. The throw leaves the constructor, so the destructor will not run.
    sqlite3_finalize(stmt_);
    Fail(db, text);
  }
}

Statement::~Statement() {
  if (keep_)
    oracle::GiveStatement(db_, stmt_);
  else
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, const Value& value) {
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::monostate>(value)) {
    rc = sqlite3_bind_null(stmt_, index);
  } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
    rc = sqlite3_bind_int64(stmt_, index, *i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    rc = sqlite3_bind_double(stmt_, index, *d);
  } else {
    const auto& s = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because BindAll passes
    // temporaries that are gone before Step.
    rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (rc != SQLITE_OK) Fail(db_, sqlite3_sql(stmt_));
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_, sqlite3_sql(stmt_));
}

void Statement::Reset() {
  // sqlite3_reset alone keeps the old bindings; clearing them makes a parameter that is not bound
  // again NULL instead of its previous value.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
// A NULL column reads as 0.0 here, so callers that must tell the two apart ask IsNull first, as
// QueryReal does.
double Statement::Real(int column) const {
  return sqlite3_column_double(stmt_, column);
}
std::int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}
std::string Statement::Text(int column) const {
  // The text is fetched before its byte count, so that the count belongs to the UTF-8 form. NULL
  // becomes an empty string.
  const auto* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

namespace {

void RunToEnd(Statement& statement, const std::vector<Value>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    statement.Bind(static_cast<int>(i + 1), values[i]);
  }
  // Rows are discarded, but stepping goes on to the end because a SELECT that calls functions with
  // side effects runs them row by row.
  while (statement.Step()) {
  }
}

}  // namespace

void Exec(sqlite3* db, std::string_view text, const std::vector<Value>& values) {
  Statement statement(db, text, false);
  RunToEnd(statement, values);
}

void ExecKept(sqlite3* db, std::string_view text, const std::vector<Value>& values) {
  Statement statement(db, text);
  RunToEnd(statement, values);
}

void ExecScript(sqlite3* db, const char* script) {
  char* error = nullptr;
  // Statements ahead of the failing one have already run. SQLite allocates the message, so it is
  // copied and freed before the throw.
  if (sqlite3_exec(db, script, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "erro desconhecido";
    sqlite3_free(error);
    throw ErpError(message, sqlite3_extended_errcode(db));
  }
}

std::optional<double> QueryReal(sqlite3* db, std::string_view text,
                                const std::vector<Value>& values) {
  Statement statement(db, text);
  for (std::size_t i = 0; i < values.size(); ++i) {
    statement.Bind(static_cast<int>(i + 1), values[i]);
  }
  // Step has to come first: IsNull needs a current row. Rows after the first are not read.
  if (!statement.Step() || statement.IsNull(0)) return std::nullopt;
  return statement.Real(0);
}

std::optional<std::string> QueryText(sqlite3* db, std::string_view text,
                                     const std::vector<Value>& values) {
  Statement statement(db, text);
  for (std::size_t i = 0; i < values.size(); ++i) {
    statement.Bind(static_cast<int>(i + 1), values[i]);
  }
  if (!statement.Step() || statement.IsNull(0)) return std::nullopt;
  return statement.Text(0);
}

Value ArgValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    case SQLITE_NULL:
      return std::monostate{};
    default: {
      // Blobs land here as well and are taken as their bytes. An empty text stays an empty string,
      // whereas ArgText gives nullopt.
      const auto* text = sqlite3_value_text(value);
      return std::string(reinterpret_cast<const char*>(text),
                         static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
  }
}

std::optional<double> ArgReal(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    default: {
      // Numbers bound as text still count when the whole text is a number.
      const auto text = ArgText(value).value_or("");
      if (text.empty()) return std::nullopt;
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      // strtod stops at the first character it cannot use, so "12x" and "12 " throw while " 12"
      // passes, leading blanks being skipped.
      if (end == nullptr || *end != '\0') {
        throw ErpError("Valor numérico inválido: \"" + text + "\"");
      }
      return number;
    }
  }
}

std::optional<std::string> ArgText(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_NULL) return std::nullopt;
  const auto* text = sqlite3_value_text(value);
  std::string result(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_value_bytes(value)));
  // Oracle reads an empty text as NULL.
  if (result.empty()) return std::nullopt;
  return result;
}

void ResultReal(sqlite3_context* context, std::optional<double> value) {
  if (!value) {
    sqlite3_result_null(context);
  } else if (std::nearbyint(*value) == *value && std::fabs(*value) < 9.0e15) {
    // Whole numbers go back as integers, so 3.0 reads as 3. The limit lies just under 2^53, up to
    // which a double holds every integer exactly, and keeps the cast within range.
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(*value));
  } else {
    sqlite3_result_double(context, *value);
  }
}

void ResultText(sqlite3_context* context, const std::optional<std::string>& value) {
  if (!value || value->empty()) {
    sqlite3_result_null(context);
  } else {
    sqlite3_result_text(context, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
  }
}

std::optional<std::int64_t> DayNumber(std::string_view iso) {
  int y = 0, m = 0, d = 0;
  if (iso.size() < 10) return std::nullopt;
  const std::string head(iso.substr(0, 10));
  char dash1 = 0, dash2 = 0;
  if (std::sscanf(head.c_str(), "%4d%c%2d%c%2d", &y, &dash1, &m, &dash2, &d) != 5 || dash1 != '-' ||
      dash2 != '-' || m < 1 || m > 12 || d < 1 || d > 31) {
    return std::nullopt;
  }
  // Days from civil date (proleptic Gregorian).
  y -= m <= 2 ? 1 : 0;
  // Years start in March here, which puts the leap day last. Subtracting 399 makes the division
  // round down for negative years. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe
  // 135080, so 4 * 146097 + 135080 - 719468 = 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DayNumber, through the same 400-year eras and March-based years. Day 0 gives era
// 4, doe 135080, yoe 369, doy 306 and mp 10, hence d 1, m 1 and y 369 + 1600 + 1 = 1970.
std::string IsoDate(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u 00:00:00", static_cast<long long>(y), m,
                d);
  return buffer;
}

std::string DayMonthYear(std::string_view iso) {
  // This check also guarantees the ten characters that the substr calls below rely on.
  if (!DayNumber(iso)) return {};
  return std::string(iso.substr(8, 2)) + "/" + std::string(iso.substr(5, 2)) + "/" +
         std::string(iso.substr(0, 4));
}

std::optional<std::string> ValidDate(const std::optional<std::string>& text) {
  if (text && !DayNumber(*text)) throw ErpError("Data inválida: \"" + *text + "\"");
  return text;
}

double RoundCents(double value) {
  // nearbyint rounds half to even in the default rounding mode; the small
  // nudge keeps binary noise (2.675 stored as 2.67499…) on the side it was typed.
  const double scaled = value * 100.0;
  // 1.015 * 100 comes out just below 101.5 and would round to 101; cut to six decimals it is 101.5
  // again, and half to even gives 102, so 1.02. 1.005 becomes 100.5 and then 100, so 1.00.
  const double nudged = std::nearbyint(scaled * 1e6) / 1e6;
  return std::nearbyint(nudged) / 100.0;
}

}  // namespace zumar::erp::sql
