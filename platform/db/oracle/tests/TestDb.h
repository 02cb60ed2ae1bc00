/*
 * Gives a test its own SQLite database for the lifetime of one object, with the dialect installed
 * on the connection before any statement runs. Fixture SQL goes to SQLite as written, so it must
 * use flattened names such as ZUMAR_FIN__BANCO. The other helpers pass Oracle text through
 * Translate and run the result on the same connection, where those tables are found. SQL that
 * fails raises an exception, so a broken fixture stops the test.
 */
#pragma once
// A fresh in-memory database with the dialect installed, and helpers to run
// Oracle statements on it and read results as text.

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/oracle/Oracle.h"

namespace zumar::oracle::testing {

class TestDb {
 public:
  TestDb() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("open");
    Install(db_);
  }
  ~TestDb() { sqlite3_close(db_); }
  TestDb(const TestDb&) = delete;
  TestDb& operator=(const TestDb&) = delete;
  sqlite3* get() const { return db_; }

  // Plain SQLite, for building fixtures.
  void Raw(const std::string& sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      // SQLite allocates this message, so it is copied before being freed and the copy goes into
      // the exception.
      std::string message = error ? error : "";
      sqlite3_free(error);
      throw std::runtime_error(message + " in: " + sql);
    }
  }

  std::int64_t Exec(const std::string& oracle_sql, std::vector<SqlValue> params = {}) const {
    auto t = Translate(db_, oracle_sql);
    return Execute(db_, *t, params);
  }

  // Rows of an Oracle SELECT, each row as its fields joined by "|", NULL as "<NULL>".
  std::vector<std::string> Rows(const std::string& oracle_sql,
                                std::vector<SqlValue> params = {}) const {
    auto t = Translate(db_, oracle_sql);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, t->sqlite_sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      std::string message = sqlite3_errmsg(db_);
      throw DatabaseError(1, message + " in: " + t->sqlite_sql);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      const auto& v = params[i];
      // SQLite numbers parameters from 1, so params[0] goes to ?1. A value of none of the three
      // types below stays unbound, which SQLite reads as NULL.
      int index = static_cast<int>(i + 1);
      if (std::holds_alternative<std::int64_t>(v))
        sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(v));
      if (std::holds_alternative<double>(v)) sqlite3_bind_double(stmt, index, std::get<double>(v));
      if (std::holds_alternative<std::string>(v)) {
        sqlite3_bind_text(stmt, index, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (c) row += "|";
        const unsigned char* s = sqlite3_column_text(stmt, c);
        row += s ? reinterpret_cast<const char*>(s) : "<NULL>";
      }
      rows.push_back(row);
    }
    // Copied before sqlite3_finalize, since later calls on the connection may replace its error
    // text.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DatabaseError(rc, message);
    return rows;
  }

  // The single value of a one-row, one-column SELECT.
  std::string Value(const std::string& oracle_sql) const {
    auto rows = Rows(oracle_sql);
    // No row and several rows both fail here; a row of two columns would pass and come back
    // joined, as "a|b".
    if (rows.size() != 1) throw std::runtime_error("expected one row from: " + oracle_sql);
    return rows[0];
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace zumar::oracle::testing
