#pragma once
// A fresh in-memory database bound to a TDatabase named "Data_Base", with
// small helpers to create tables and read them back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

namespace zumar::testing {

class DbTest : public ::testing::Test {
 protected:
  DbTest() {
    sqlite3_open(":memory:", &handle_);
    database_.SetHandle(handle_);
  }
  ~DbTest() override {
    database_.SetHandle(nullptr);
    sqlite3_close_v2(handle_);
  }

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "?";
      sqlite3_free(error);
      FAIL() << message << " in " << sql;
    }
  }

  // The first column of the first row as text ("<null>" for NULL, "<none>" without a row).
  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return "<error>";
    std::string result = "<none>";
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      result = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(stmt);
    return result;
  }

  std::unique_ptr<TQuery> Query(const std::string& sql) {
    auto query = std::make_unique<TQuery>("Data_Base");
    query->SQL.SetText(sql);
    return query;
  }

  sqlite3* handle_ = nullptr;
  TDatabase database_{"Data_Base"};
};

}  // namespace zumar::testing
