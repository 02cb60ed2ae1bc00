// Statements run again on a connection: the server keeps them prepared, and
// what they read is never that of an old shape of their table. The same cases
// run on the embedded engine, which keeps its own compiled statements.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/db/EDatabaseError.h"
#include "platform/db/PostgresStatements.h"
#include "platform/db/tests/EngineDb.h"

namespace zumar::testing {
namespace {

class PreparedStatements : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<EngineDb>(GetParam());
    db->CreateTable("T.N", "V NUMBER(4)");
    db->Exec("INSERT INTO T.N (V) VALUES (1)");
  }
  void TearDown() override {
    if (other_ != nullptr) PQfinish(other_);
  }
  bool Server() const { return GetParam() == EngineKind::PostgreSQL; }

  // Changes the table as another workstation's upgrade would: on a session
  // of its own on the server, straight on the file's handle on SQLite.
  void AddColumnElsewhere() {
    if (!Server()) {
      auto* file = static_cast<sqlite3*>(db->Engine().Native());
      ASSERT_EQ(sqlite3_exec(file, "ALTER TABLE T__N ADD COLUMN NOME VARCHAR2(10)", nullptr,
                             nullptr, nullptr),
                SQLITE_OK);
      return;
    }
    auto* mine = static_cast<PGconn*>(db->Engine().Native());
    const std::string where = std::string("host='") + PQhost(mine) + "' port='" + PQport(mine) +
                              "' dbname='" + PQdb(mine) + "' user='" + PQuser(mine) + "'";
    other_ = PQconnectdb(where.c_str());
    PGresult* result = PQexec(other_, "ALTER TABLE \"T\".\"N\" ADD COLUMN \"NOME\" varchar(10)");
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    ASSERT_TRUE(done) << PQerrorMessage(other_);
  }

  // The statements this engine's session holds prepared on the server.
  int PreparedOnServer() {
    auto* mine = static_cast<PGconn*>(db->Engine().Native());
    PGresult* result = PQexec(mine, "SELECT count(*) FROM pg_prepared_statements");
    const int count =
        PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    return count;
  }

  std::unique_ptr<EngineDb> db;
  PGconn* other_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Both, PreparedStatements,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

using Rows = std::vector<std::string>;

TEST_P(PreparedStatements, AStatementRunAgainReadsTheTableAsItIsNow) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1"});
  if (Server()) {
    EXPECT_GE(PreparedOnServer(), 1);
  }
  AddColumnElsewhere();
  EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1|<NULL>"});
  EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1|<NULL>"});
}

TEST_P(PreparedStatements, InsideATransactionTheChangedTableIsReadAndTheTransactionGoesOn) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1"});
  AddColumnElsewhere();
  db->Engine().Begin();
  db->Exec("INSERT INTO T.N (V) VALUES (2)");
  EXPECT_EQ(db->Rows("SELECT * FROM T.N ORDER BY V"), (Rows{"1|<NULL>", "2|<NULL>"}));
  db->Engine().ExecDirect("COMMIT");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.N"), "2");
}

TEST_P(PreparedStatements, ATableChangedByTheEngineItselfIsReadAsChanged) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1"});
  db->Engine().ExecDirect(Server() ? "ALTER TABLE \"T\".\"N\" ADD COLUMN \"NOME\" varchar(10)"
                                   : "ALTER TABLE T__N ADD COLUMN NOME VARCHAR2(10)");
  db->Exec("UPDATE T.N SET NOME = 'um'");
  EXPECT_EQ(db->Rows("SELECT * FROM T.N"), Rows{"1|um"});
}

// The server types a statement's places from its first values: the same
// text run with values of other kinds gives each its own result.
TEST_P(PreparedStatements, TheSameTextWithValuesOfOtherKinds) {
  const std::string sql = "SELECT NVL(:A, 'vazio') FROM DUAL";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(db->Rows(sql, {std::string("texto")}), Rows{"texto"});
    EXPECT_EQ(db->Rows(sql, {db::SqlValue{}}), Rows{"vazio"});
    EXPECT_EQ(db->Rows(sql, {std::int64_t{7}}), Rows{"7"});
    EXPECT_EQ(db->Rows(sql, {std::string("2024-03-05 00:00:00")}), Rows{"2024-03-05 00:00:00"});
  }
}

TEST_P(PreparedStatements, AFailingStatementTellsItsOwnErrorEveryTime) {
  db->CreateUniqueIndex("T.N", "V");
  db->Engine().Begin();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    try {
      db->Exec("INSERT INTO T.N (V) VALUES (:V)", {std::int64_t{1}});
      ADD_FAILURE() << "gravou a mesma chave duas vezes";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()).find("transaction is aborted"), std::string::npos)
          << e.what();
    }
  }
  db->Exec("INSERT INTO T.N (V) VALUES (:V)", {std::int64_t{3}});
  db->Engine().ExecDirect("COMMIT");
  EXPECT_EQ(db->Rows("SELECT V FROM T.N ORDER BY V"), (Rows{"1", "3"}));
}

TEST_P(PreparedStatements, TenThousandDistinctStatementsKeepTheSessionBounded) {
  for (int i = 0; i < 10000; ++i) {
    const std::string sql = "SELECT V + " + std::to_string(i) + " FROM T.N";
    // The server prepares a statement when it is run again.
    for (int vez = 0; vez < (Server() ? 2 : 1); ++vez)
      ASSERT_EQ(db->Value(sql), std::to_string(1 + i));
  }
  if (Server()) {
    EXPECT_LE(PreparedOnServer(), static_cast<int>(db::PostgresStatements::kLimit));
  }
}

}  // namespace
}  // namespace zumar::testing
