#include "host/SqlCommand.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/testing/ScriptedRun.h"
#include "platform/db/tests/EngineDb.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

ScriptedRun RunCommand(const std::vector<std::string>& arguments) {
  return CaptureRun([&](std::FILE* out, std::FILE* err) { return RunSql(arguments, out, err); });
}

// The same statement gives the same lines on a file and on a server.
class SqlCommandOn : public ::testing::TestWithParam<testing::EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!testing::EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
  }
  ScriptedRun Run(const std::string& statement) {
    if (GetParam() == testing::EngineKind::SQLite) return RunCommand({statement});
    static const std::string server = testing::PgCluster::Get()->NewDatabase();
    return RunCommand({"--pg", server, statement});
  }
};

INSTANTIATE_TEST_SUITE_P(Both, SqlCommandOn,
                         ::testing::Values(testing::EngineKind::SQLite,
                                           testing::EngineKind::PostgreSQL),
                         testing::EngineNamer());

TEST_P(SqlCommandOn, PrintsRowsWithTabsEmptyNullsAndDates) {
  auto r =
      Run("SELECT 1, NULL, 'a' || 'b', TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS') "
          "FROM DUAL UNION ALL SELECT 2, 'x', NULL, NULL FROM DUAL");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "1\t\tab\t05/03/2024 08:09:10\n2\tx\t\t\n");
}

TEST_P(SqlCommandOn, ShowsNumbersAsOraclesClient) {
  auto r = Run("SELECT 14.0, 7 / 2, 0.5, 3 FROM DUAL");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "14\t3,5\t,5\t3\n");
}

TEST(SqlCommand, NamesTablesInErrorsAsTheStatementWroteThem) {
  auto r = RunCommand({"SELECT * FROM ZUMAR_FIN.Titulo_PagarX"});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("ZUMAR_FIN.Titulo_PagarX"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("ZUMAR_FIN__"), std::string::npos) << r.err;
}

TEST(SqlCommand, ReadsTheDatabaseFile) {
  auto path = (std::filesystem::temp_directory_path() / "zumar_sql_command_test.db").string();
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE ZUMAR_FIN__BANCO (CODIGO_BANCO NUMBER(4), NOME VARCHAR2(60)); "
               "INSERT INTO ZUMAR_FIN__BANCO VALUES (237, 'Banco'), (1, NULL);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  auto r =
      RunCommand({"--db", path, "SELECT CODIGO_BANCO, NOME FROM ZUMAR_FIN.BANCO ORDER BY NOME"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "237\tBanco\n1\t\n");
  std::filesystem::remove(path);
}

TEST(SqlCommand, RefusesBadInputOnStandardError) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int code;
  } cases[] = {
      {"two statements", {"SELECT 1 FROM DUAL; SELECT 2 FROM DUAL"}, 1},
      {"unknown table", {"SELECT * FROM ZUMAR.NADA"}, 1},
      {"no statement", {}, 2},
      {"a file and a server", {"--db", "x.db", "--pg", "dbname=x", "SELECT 1 FROM DUAL"}, 2},
      {"a server without its connection", {"SELECT 1 FROM DUAL", "--pg"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = RunCommand(c.arguments);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

// libpq's own complaint would quote the malformed string, a password in it.
TEST(SqlCommand, AMalformedConnectionIsRefusedWithoutShowingIt) {
  auto r = RunCommand({"--pg", "password=segredo9 host", "SELECT 1 FROM DUAL"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--pg"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("segredo9"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zumar::host
