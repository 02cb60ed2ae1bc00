/*
 * Runs the sql command in-process through RunSql, with its output and error streams captured, and
 * checks exit code, rows and error text. The parameterised tests send one statement to an SQLite
 * file and to a PostgreSQL database and expect the same bytes from both; the others build the file
 * or connection string they need. The empty file and the server databases are function-local
 * statics, made at first use and shared by later calls in the process, so statements run on them
 * should leave nothing behind.
 */
#include "host/SqlCommand.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>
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

// An empty SQLite file: the dialect's DUAL and routines are the connection's.
const std::string& EmptyFile() {
  // Made once per process, on the first call; the process id in the name keeps test programs
  // running side by side off each other's file.
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() /
                      ("zumar_sql_vazio_" + std::to_string(::getpid()) + ".db");
    // SQLite takes a file of zero bytes as an empty database. It has to exist beforehand, because
    // the command refuses a path that is not there.
    std::FILE* created = std::fopen(file.c_str(), "w");
    if (created != nullptr) std::fclose(created);
    return file.string();
  }();
  return path;
}

ScriptedRun RunOnFile(const std::string& statement) {
  return RunCommand({"--db", EmptyFile(), statement});
}

// The same statement gives the same lines on a file and on a server.
class SqlCommandOn : public ::testing::TestWithParam<testing::EngineKind> {
 protected:
  // A skip in SetUp keeps the test body from running, so Run never asks for a cluster on a machine
  // that has none.
  void SetUp() override {
    std::string reason;
    if (!testing::EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
  }
  ScriptedRun Run(const std::string& statement) {
    if (GetParam() == testing::EngineKind::SQLite) return RunOnFile(statement);
    // Initialised on the first PostgreSQL run only, then shared by the parameterised tests; runs
    // on SQLite return before reaching it.
    static const std::string server = testing::PgCluster::Get()->NewDatabase();
    return RunCommand({"--pg", server, statement});
  }
};

INSTANTIATE_TEST_SUITE_P(Both, SqlCommandOn,
                         ::testing::Values(testing::EngineKind::SQLite,
                                           testing::EngineKind::PostgreSQL),
                         testing::EngineNamer());

TEST_P(SqlCommandOn, PrintsTheColumnNamesThenRowsWithTabsEmptyNullsAndDates) {
  auto r =
      Run("SELECT 1 N, NULL VAZIO, 'a' || 'b' TEXTO, "
          "TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS') DIA "
          "FROM DUAL UNION ALL SELECT 2, 'x', NULL, NULL FROM DUAL");
  EXPECT_EQ(r.code, 0) << r.err;
  // Four columns always mean three tabs. The second row ends in two NULLs, so its line closes with
  // two bare tabs after the x; the headings come from the first SELECT of the union alone.
  EXPECT_EQ(r.out, "N\tVAZIO\tTEXTO\tDIA\n1\t\tab\t05/03/2024 08:09:10\n2\tx\t\t\n");
}

TEST_P(SqlCommandOn, ShowsNumbersAsOraclesClient) {
  // Both engines natively divide the integers 7 and 2 to 3, so 3,5 shows that Oracle's division is
  // kept. 14.0 drops its zero fraction, 0.5 its leading zero, and the decimal mark is a comma.
  auto r = Run("SELECT 14.0 A, 7 / 2 B, 0.5 C, 3 D FROM DUAL");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "A\tB\tC\tD\n14\t3,5\t,5\t3\n");
}

TEST(SqlCommand, NamesTablesInErrorsAsTheStatementWroteThem) {
  auto r = RunOnFile("SELECT * FROM ZUMAR_FIN.Titulo_PagarX");
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("ZUMAR_FIN.Titulo_PagarX"), std::string::npos) << r.err;
  // In a file, schema and table are joined by two underscores, so the engine knows this table as
  // ZUMAR_FIN__Titulo_PagarX. The message must carry the dotted form back, letter case included.
  EXPECT_EQ(r.err.find("ZUMAR_FIN__"), std::string::npos) << r.err;
}

TEST(SqlCommand, ReadsTheDatabaseFile) {
  auto path = (std::filesystem::temp_directory_path() / "zumar_sql_command_test.db").string();
  // The name is the same in each run, and sqlite3_open would reopen a leftover file, where CREATE
  // TABLE fails because the table exists.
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
  // NULL sorts last, as in Oracle, so 237 comes before 1; SQLite's own ascending order would put
  // the NULL name first.
  EXPECT_EQ(r.out, "CODIGO_BANCO\tNOME\n237\tBanco\n1\t\n");
  std::filesystem::remove(path);
}

// The references a file declares hold on the command's connection too.
TEST(SqlCommand, ARowOthersReferToIsNotDeleted) {
  auto path = (std::filesystem::temp_directory_path() /
               ("zumar_sql_referencias_" + std::to_string(::getpid()) + ".db"))
                  .string();
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE ZUMAR_FIN__BANCO (CODIGO_BANCO NUMBER(4) PRIMARY KEY); "
               "CREATE TABLE ZUMAR_FIN__AGENCIA (SEQUENCIAL_AGENCIA NUMBER(10) PRIMARY KEY, "
               "CODIGO_BANCO NUMBER(4), FOREIGN KEY (CODIGO_BANCO) REFERENCES ZUMAR_FIN__BANCO "
               "(CODIGO_BANCO)); "
               "INSERT INTO ZUMAR_FIN__BANCO VALUES (237); INSERT INTO ZUMAR_FIN__AGENCIA "
               "VALUES (1, 237);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // SQLite enforces foreign keys per connection, and by default not at all. The setup connection
  // is closed by now, so the refusal must come from what the command's own connection turns on.
  auto r = RunCommand({"--db", path, "DELETE FROM ZUMAR_FIN.BANCO WHERE CODIGO_BANCO = 237"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("FOREIGN KEY constraint failed"), std::string::npos) << r.err;
  // A second run, on a fresh connection, shows that the refused DELETE left the row in the file.
  EXPECT_EQ(RunCommand({"--db", path, "SELECT COUNT(*) N FROM ZUMAR_FIN.BANCO"}).out, "N\n1\n");
  std::filesystem::remove(path);
}

TEST(SqlCommand, RefusesBadInputOnStandardError) {
  // Code 1 is for a statement that was refused, code 2 for arguments that do not give one database
  // and one statement.
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int code;
  } cases[] = {
      {"two statements", {"--db", EmptyFile(), "SELECT 1 FROM DUAL; SELECT 2 FROM DUAL"}, 1},
      {"unknown table", {"--db", EmptyFile(), "SELECT * FROM ZUMAR.NADA"}, 1},
      {"no statement", {"--db", EmptyFile()}, 2},
      {"no database named", {"SELECT 1 FROM DUAL"}, 2},
      {"an unknown option", {"--database", EmptyFile(), "SELECT 1 FROM DUAL"}, 2},
      {"a file and a server", {"--db", "x.db", "--pg", "dbname=x", "SELECT 1 FROM DUAL"}, 2},
      {"a server without its connection", {"SELECT 1 FROM DUAL", "--pg"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = RunCommand(c.arguments);
    EXPECT_EQ(r.code, c.code);
    // Holds for the two statements as well: the first SELECT is valid alone, yet its row must not
    // be printed before the refusal.
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

// A mistyped path is refused and no file is left behind; a file that is no
// database is refused in Portuguese before the engine's own words.
TEST(SqlCommand, AMissingOrForeignFileIsRefusedAndNothingIsCreated) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zumar_sql_arquivos_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto missing = dir / "naoexiste.db";
  auto r = RunCommand({"--db", missing.string(), "SELECT 1 FROM DUAL"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Banco de dados não encontrado: " + missing.string()), std::string::npos)
      << r.err;
  // Opening a path with SQLite's default flags creates the file, so this fails if the command
  // opens before it checks.
  EXPECT_FALSE(std::filesystem::exists(missing));

  const auto text = TextFileThatIsNoDatabase(dir);
  r = RunCommand({"--db", text.string(), "SELECT NOME FROM ZUMAR_FIN.BANCO"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("zumar-host: o banco de dados recusou o comando: "), std::string::npos)
      << r.err;
  // The statement never named SQLite's catalogue table, so the message must not bring it up.
  EXPECT_EQ(r.err.find("sqlite_schema"), std::string::npos) << r.err;
  std::filesystem::remove_all(dir);
}

// libpq's own complaint would quote the malformed string, a password in it.
TEST(SqlCommand, AMalformedConnectionIsRefusedWithoutShowingIt) {
  // The word host has no equals sign, which makes the string malformed; the message is expected to
  // name the option instead of quoting its value.
  auto r = RunCommand({"--pg", "password=segredo9 host", "SELECT 1 FROM DUAL"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--pg"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("segredo9"), std::string::npos) << r.err;
}

// The server's notices are no rows: neither the output nor the process's
// own error stream, where libpq would print them, carries them.
TEST(SqlCommand, TheServersNoticesStayOutOfTheRows) {
  std::string reason;
  if (!testing::EngineDb::Available(testing::EngineKind::PostgreSQL, reason))
    GTEST_SKIP() << reason;
  static const std::string server = testing::PgCluster::Get()->NewDatabase();
  // PostgreSQL cuts identifiers at 63 bytes and sends a NOTICE about it, so an alias of 70 letters
  // raises one while the statement still succeeds.
  const std::string longo(70, 'C');
  std::fflush(stderr);
  const auto arquivo = std::filesystem::temp_directory_path() /
                       ("zumar_sql_avisos_" + std::to_string(::getpid()) + ".txt");
  // libpq prints notices on the process's stderr, which CaptureRun's err stream would not show.
  // Descriptor 2 itself is therefore pointed at a file, and this copy is what restores it.
  const int copia = ::dup(2);
  std::FILE* avisos = std::fopen(arquivo.c_str(), "w+");
  ASSERT_NE(avisos, nullptr);
  ::dup2(::fileno(avisos), 2);
  auto r = RunCommand({"--pg", server, "SELECT 1 " + longo + " FROM DUAL"});
  // Must come before descriptor 2 is restored, or text still buffered would go to the real stderr
  // and escape the check.
  std::fflush(stderr);
  ::dup2(copia, 2);
  ::close(copia);
  // The duplicated descriptor shares its file offset with avisos, so anything written has moved it
  // to the end.
  std::fseek(avisos, 0, SEEK_SET);
  std::string impresso;
  for (int c; (c = std::fgetc(avisos)) != EOF;) impresso += static_cast<char>(c);
  std::fclose(avisos);
  std::filesystem::remove(arquivo);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.find("NOTICE"), std::string::npos) << r.out;
  // The heading is left out of the comparison since the server shortens the alias; from the first
  // line break on, only the row 1 remains.
  EXPECT_EQ(r.out.substr(r.out.find('\n')), "\n1\n") << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(impresso.find("NOTICE"), std::string::npos) << impresso;
}

}  // namespace
}  // namespace zumar::host
