#pragma once

// The ERP's packages and functions, each an SQLite application function named
// as the Oracle translator names it (ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO →
// ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO). Procedures are functions that
// return NULL. A routine that throws reports its message as the statement's error.

#include <sqlite3.h>

#include <optional>
#include <span>
#include <string>

#include "erp/routines/Sql.h"

namespace zumar::erp::routines {

// One call of a routine: its arguments and its result.
class Call {
 public:
  Call(sqlite3_context* context, int argc, sqlite3_value** argv)
      : context_(context), argc_(argc), argv_(argv) {}

  sqlite3* db() const { return sqlite3_context_db_handle(context_); }
  int count() const { return argc_; }
  std::optional<double> Real(int index) const {
    return index < argc_ ? sql::ArgReal(argv_[index]) : std::nullopt;
  }
  std::optional<std::string> Text(int index) const {
    return index < argc_ ? sql::ArgText(argv_[index]) : std::nullopt;
  }
  sql::Value Value(int index) const {
    return index < argc_ ? sql::ArgValue(argv_[index]) : sql::Value{};
  }

  void Return(std::optional<double> value) { sql::ResultReal(context_, value); }
  void Return(const std::optional<std::string>& value) { sql::ResultText(context_, value); }
  void ReturnNull() { sqlite3_result_null(context_); }

 private:
  sqlite3_context* context_;
  int argc_;
  sqlite3_value** argv_;
};

struct Routine {
  const char* name;  // translator's name, upper case
  int min_args;
  int max_args;
  void (*body)(Call&);
};

std::span<const Routine> ZumarRoutines();     // schema ZUMAR
std::span<const Routine> PayableRoutines();   // payables, indexes, species
std::span<const Routine> ExchangeRoutines();  // exchange contracts, receipts, payment orders
std::span<const Routine> OtherRoutines();  // ZUMAR_FIS, ZUMAR_GER, ZUMAR_MAT, ZUMAR_VEN, ZUMAR_FRO

// Registers every routine of the four lists on the connection.
void RegisterAll(sqlite3* db);

}  // namespace zumar::erp::routines
