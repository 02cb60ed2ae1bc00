#pragma once
// The ERP's demo database on either engine, for tests that run one table of
// cases on both (TEST_P over EngineKind, named by EngineNamer): an in-memory
// SQLite database, or a copy on the private PostgreSQL cluster of a demo
// database the test program makes there once. Either is dated as the demo
// script writes it (kDemoDay), with the session's company 1. Statements are
// Oracle's, translated by the connection's engine; rows read back as text,
// NULL as "<NULL>", numbers as the embedded engine writes them.
//
//   class Payables : public ::testing::TestWithParam<EngineKind> {
//     void SetUp() override {
//       std::string reason;
//       if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
//       db = std::make_unique<ErpDb>(GetParam());
//     }
//   };
//   INSTANTIATE_TEST_SUITE_P(Both, Payables, ::testing::Values(EngineKind::SQLite,
//                            EngineKind::PostgreSQL), EngineNamer());
//
// Errors: construction and every helper throw (ErpError) what the engine refuses.

#include <cstdint>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "platform/db/tests/EngineDb.h"

namespace zumar::erp::testing {

using zumar::testing::EngineKind;
using zumar::testing::EngineNamer;

class ErpDb {
 public:
  // Whether the engine can run here; when not, `reason` says why.
  static bool Available(EngineKind kind, std::string& reason);

  explicit ErpDb(EngineKind kind);

  EngineKind Kind() const { return kind_; }
  ErpDatabase& Database() { return database_; }
  // The server database's connection string, for another session on the
  // same data (empty on SQLite, whose database is this connection's own).
  const std::string& ConnectionString() const { return connection_string_; }

  // The session as USER, UID and SYSDATE answer on this connection: the
  // connected user and the server clock moved by whole or part days.
  ErpDb& User(const std::string& user, std::int64_t uid = 1);
  ErpDb& ClockOffset(double days);

  std::int64_t Exec(const std::string& oracle_sql, const std::vector<db::SqlValue>& values = {});
  // Each row as its fields joined by "|".
  std::vector<std::string> Rows(const std::string& oracle_sql,
                                const std::vector<db::SqlValue>& values = {});
  // The one row of a query (throws when there are more or none).
  std::string Value(const std::string& oracle_sql, const std::vector<db::SqlValue>& values = {});

 private:
  EngineKind kind_;
  std::string connection_string_;
  ErpDatabase database_;
  std::string user_ = "ZUMAR";
  std::int64_t uid_ = 1;
  double clock_offset_days_ = 0;
  void ApplySession();
};

}  // namespace zumar::erp::testing
