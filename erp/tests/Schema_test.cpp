/*
 * Checks the ERP's SQLite database against what Oracle would hold or refuse: declared column
 * types, column counts, keys and sequences. Each test makes its own Fixture, so none relies on
 * rows another wrote. The catalogue queries use SQLite's table names with two underscores, while
 * Insert takes Oracle's SCHEMA.TABLE form. The tests of opening work on a temporary file, and the
 * last one forks a child to open it with fewer rights.
 */
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "erp/ErpDatabase.h"
#include "erp/Fixture.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {
namespace {

TEST(Schema, DeclaresOracleTypes) {
  struct Case {
    const char* name;
    const char* table;
    const char* column;
    const char* type;
  };
  const Case cases[] = {
      {"key", "ZUMAR_FIN__TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "NUMBER(10)"},
      {"money", "ZUMAR_FIN__TITULO_PAGAR", "VALOR", "NUMBER(15,2)"},
      {"date", "ZUMAR_FIN__TITULO_PAGAR", "DATA_VENCIMENTO", "DATE"},
      {"text", "ZUMAR_FIN__TITULO_PAGAR_MODALIDADE", "CHAVE_PIX", "VARCHAR2(100)"},
      {"picture", "ZUMAR_FIS__EMPRESA", "LOGOTIPO", "BLOB"},
      {"rate", "ZUMAR_FIN__MOVIMENTO_INDICE", "VALOR", "NUMBER(15,6)"},
      {"view column keeps its table's type", "ZUMAR__EMPRESAS_PERMITIDAS", "CODIGO_EMPRESA",
       "NUMBER(4)"},
  };
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Text(std::string("SELECT type FROM pragma_table_info('") + c.table +
                     "') WHERE name = '" + c.column + "'"),
              c.type);
  }
}

TEST(Schema, StoredColumnsOfTheMainRecords) {
  struct Case {
    const char* table;
    double columns;
  };
  const Case cases[] = {
      {"ZUMAR_FIN__TITULO_PAGAR", 93},
      {"ZUMAR_FIN__TITULO_PAGAR_MODALIDADE", 73},
      {"ZUMAR_FIN__BANCO", 54},  // the 53 the bank record writes and its own account
  };
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(f.Real(std::string("SELECT COUNT(*) FROM pragma_table_info('") + c.table + "')"),
              c.columns);
  }
}

TEST(Schema, RefusesRowsOracleWouldRefuse) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const Case cases[] = {
      {"null key", "INSERT INTO ZUMAR_FIN__BANCO (CODIGO_BANCO, NOME) VALUES (NULL, 'X')"},
      {"duplicate key", "INSERT INTO ZUMAR_FIN__BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Y')"},
      {"duplicate composite key",
       "INSERT INTO ZUMAR_FIN__MOVIMENTO_INDICE VALUES (2, '2026-01-01 00:00:00', 5.1)"},
  };
  Fixture f;
  // The rows to collide with come first: bank 1, and index 2 on 2026-01-01. The third case repeats
  // that pair with another value, 5.1 against 5.0, so it is the pair that must be refused.
  f.Insert("ZUMAR_FIN.BANCO", {{"CODIGO_BANCO", 1}, {"NOME", "BANCO"}});
  f.Insert("ZUMAR_FIN.MOVIMENTO_INDICE",
           {{"CODIGO_INDICE", 2}, {"DATA", "2026-01-01"}, {"VALOR", 5.0}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(f.Exec(c.sql), ErpError);
  }
}

TEST(Schema, EverySequenceStartsAtOne) {
  Fixture f;
  ASSERT_EQ(SequenceNames().size(), 16u);
  for (const auto name : SequenceNames()) {
    SCOPED_TRACE(std::string(name));
    // NEXTVAL is Oracle's, so the statement is translated before SQLite runs it.
    const auto next =
        oracle::Translate(f.db(), "SELECT " + std::string(name) + ".NEXTVAL FROM DUAL");
    EXPECT_EQ(f.Real(next->sqlite_sql), 1.0);
  }
}

TEST(Schema, FixtureRejectsBadNames) {
  Fixture f;
  // Table and column names cannot be bound as SQL parameters, so Insert has to refuse a name that
  // carries more SQL.
  EXPECT_THROW(f.Insert("ZUMAR_FIN.BANCO; DROP TABLE X", {{"CODIGO_BANCO", 1}}), ErpError);
  EXPECT_THROW(f.Insert("ZUMAR_FIN.BANCO", {{"CODIGO_BANCO) VALUES (1); --", 1}}), ErpError);
  EXPECT_THROW(f.Insert("ZUMAR_FIN.NAO_EXISTE", {{"X", 1}}), ErpError);
}

TEST(Schema, OpenRefusesAMissingFileOrAnotherDatabase) {
  EXPECT_THROW(ErpDatabase::Open("/nonexistent/zumar.db"), ErpError);
  Fixture f(Fixture::Data::SchemaOnly, Fixture::Storage::TempFile);
  EXPECT_THROW(ErpDatabase::Create(f.path()), ErpError);
  // Opening afterwards shows that the refused Create left the file usable.
  auto reopened = ErpDatabase::Open(f.path());
  EXPECT_NE(reopened.handle(), nullptr);
}

// A file the user may only read opens (the sql command reads it) and is
// refused, in words the user can act on, before anything writes it. Root
// writes any file: the child that opens it runs as nobody then.
TEST(Schema, AFileTheUserMayOnlyReadIsRefusedBeforeAnyWrite) {
  Fixture f(Fixture::Data::SchemaOnly, Fixture::Storage::TempFile);
  {
    auto gravavel = ErpDatabase::Open(f.path());
    EXPECT_NO_THROW(gravavel.RefuseReadOnly());
  }
  ASSERT_EQ(chmod(f.path().c_str(), 0444), 0);
  // An exception or failed check in the child does not reach this process, so the child sends the
  // refusal's text through the pipe.
  int canal[2];
  ASSERT_EQ(pipe(canal), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    close(canal[0]);
    const passwd* nobody = getpwnam("nobody");
    // The group changes first: once the user is nobody, the process may no longer change its
    // group.
    if (geteuid() == 0 &&
        (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
      _exit(2);
    std::string texto = "sem recusa";
    try {
      ErpDatabase::Open(f.path()).RefuseReadOnly();
    } catch (const ErpError& erro) {
      texto = erro.what();
    }
    (void)!write(canal[1], texto.data(), texto.size());
    // Leaves without running destructors, so the fixture is cleaned up by the parent alone.
    _exit(0);
  }
  // While the parent holds a writing end too, read would not reach the end of the pipe and the
  // loop below would wait forever.
  close(canal[1]);
  std::string texto;
  char bloco[512];
  for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) texto.append(bloco, n);
  close(canal[0]);
  int estado = 0;
  waitpid(filho, &estado, 0);
  // Restored before the assertions, since a failed ASSERT leaves the test at once.
  chmod(f.path().c_str(), 0644);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "sem o usuário nobody";
  EXPECT_EQ(texto,
            "O arquivo do banco de dados só pode ser lido por este usuário: " + f.path().string() +
                ". As telas e as impressões gravam nele; peça permissão de gravação no "
                "arquivo e na sua pasta.");
}

}  // namespace
}  // namespace zumar::erp
