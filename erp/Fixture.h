#pragma once

// A fresh ERP database for a test: the whole schema and every routine on a new
// in-memory database (or a temporary file, removed at the end), optionally
// with the demo data, plus terse helpers to add rows and set the session.
//
//   zumar::erp::Fixture f;
//   f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 100.0},
//                                       {"DATA_VENCIMENTO", "2026-01-10"}});
//   f.User("JOAO").Permit("JOAO", 1).Company(1);
//
// Errors: construction and every helper throw ErpError when SQLite refuses.
// Threads: one fixture per test, used by the test's thread.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "erp/ErpDatabase.h"

struct sqlite3;

namespace zumar::erp {

// A value of a row: NULL, integer, real or text (dates as "YYYY-MM-DD" or
// "YYYY-MM-DD HH:MM:SS"; a bare day is stored at midnight).
class Cell {
 public:
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  Cell(std::nullptr_t) {}
  Cell(int v) : value_(static_cast<std::int64_t>(v)) {}
  Cell(long v) : value_(static_cast<std::int64_t>(v)) {}
  Cell(long long v) : value_(static_cast<std::int64_t>(v)) {}
  Cell(double v) : value_(v) {}
  Cell(const char* v) : value_(std::string(v)) {}
  Cell(std::string v) : value_(std::move(v)) {}
  const Value& value() const { return value_; }

 private:
  Value value_;
};

using Row = std::initializer_list<std::pair<std::string_view, Cell>>;

class Fixture {
 public:
  enum class Storage { Memory, TempFile };
  enum class Data { SchemaOnly, Demo };

  explicit Fixture(Data data = Data::SchemaOnly, Storage storage = Storage::Memory);
  ~Fixture();
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  sqlite3* db() const { return database_.handle(); }
  // The file of a TempFile fixture (empty for Memory).
  const std::filesystem::path& path() const { return path_; }

  // Inserts one row; the table is named as in Oracle ("ZUMAR_FIN.TITULO_PAGAR")
  // or as on SQLite ("ZUMAR_FIN__TITULO_PAGAR").
  Fixture& Insert(std::string_view table, Row row);
  // Runs SQLite SQL (one or more statements, no values).
  Fixture& Exec(std::string_view sqlite_sql);
  // The first column of the first row of a SQLite query; nullopt without a row or for NULL.
  std::optional<double> Real(std::string_view sqlite_sql) const;
  std::optional<std::string> Text(std::string_view sqlite_sql) const;

  // The session: connected user (and uid), current company, server clock offset.
  Fixture& User(std::string_view user, std::int64_t uid = 1);
  Fixture& Company(std::optional<std::int64_t> empresa);
  Fixture& ClockOffset(double days);
  // Rights and permitted companies of a user, as the ERP's tables keep them.
  Fixture& Rights(std::string_view user, int no_insert, int no_update, int no_delete);
  Fixture& Permit(std::string_view user, std::int64_t empresa);

  // The SQLite name of an Oracle table name ("ZUMAR_FIN.X" → "ZUMAR_FIN__X").
  static std::string SqliteName(std::string_view table);

 private:
  static ErpDatabase Build(Data data, Storage storage, std::filesystem::path& path);

  std::filesystem::path path_;
  ErpDatabase database_;
};

}  // namespace zumar::erp
