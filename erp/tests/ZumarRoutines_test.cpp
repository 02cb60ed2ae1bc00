#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "erp/Fixture.h"

namespace zumar::erp {
namespace {

TEST(Rights, UserWithoutRowHasEveryRight) {
  Fixture f;
  f.User("ANA");
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_INSERT()"), 0.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_UPDATE()"), 0.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_DELETE()"), 0.0);
}

TEST(Rights, ReadFromTheConnectedUsersRow) {
  struct Case {
    const char* name;
    const char* user;
    double no_insert, no_update, no_delete;
  };
  const Case cases[] = {
      {"denied insert and delete", "ANA", 1, 0, 1},
      {"user name matches ignoring case", "ana", 1, 0, 1},
      {"other user keeps every right", "BETO", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Rights("ANA", 1, 0, 1).User(c.user);
    EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_INSERT()"), c.no_insert);
    EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_UPDATE()"), c.no_update);
    EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_DELETE()"), c.no_delete);
  }
}

TEST(PermittedCompanies, PermissaoEmpresaFollowsTheUsersCompanies) {
  struct Case {
    const char* name;
    const char* argument;
    double expected;
  };
  const Case cases[] = {
      {"permitted", "1", 1},     {"permitted as text", "'2'", 1},
      {"not permitted", "3", 0}, {"another user's company", "4", 0},
      {"null", "NULL", 0},
  };
  Fixture f;
  f.User("ANA").Permit("ANA", 1).Permit("ANA", 2).Permit("BETO", 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ZUMAR__PERMISSAO_EMPRESA(") + c.argument + ")"),
              c.expected);
  }
}

// A routine called on every row of a list prepares its statement once: the
// connection keeps it, reset, for the next call (and its close finalises it),
// and a change of user or of the user's companies still reaches the next call.
TEST(PermittedCompanies, PermissaoEmpresaKeepsOneStatementAcrossRowsAndUsers) {
  const std::string lista =
      "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500) "
      "SELECT SUM(ZUMAR__PERMISSAO_EMPRESA(1 + I % 3)) FROM N";
  // The connection's statements that read the permitted companies.
  auto statements = [](sqlite3* db) {
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s != nullptr;
         s = sqlite3_next_stmt(db, s))
      if (std::string(sqlite3_sql(s)).find("ZUMAR__EMPRESAS_PERMITIDAS") != std::string::npos)
        ++count;
    return count;
  };
  Fixture f;
  f.User("ANA").Permit("ANA", 1).Permit("ANA", 2).Permit("BETO", 3);
  EXPECT_EQ(f.Real(lista), 333.0);  // the rows of companies 1 (166) and 2 (167)
  const int kept = statements(f.db());
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(f.Real(lista), 333.0);
  EXPECT_EQ(statements(f.db()), kept);
  f.User("BETO");
  EXPECT_EQ(f.Real(lista), 167.0);
  f.Permit("BETO", 1);
  EXPECT_EQ(f.Real(lista), 333.0);
  EXPECT_EQ(statements(f.db()), kept);
}

TEST(PermittedCompanies, ViewListsOnlyTheConnectedUsersCompanies) {
  Fixture f;
  f.Permit("ANA", 1).Permit("ANA", 2).Permit("BETO", 4).User("Ana");
  EXPECT_EQ(f.Real("SELECT SUM(CODIGO_EMPRESA) FROM ZUMAR__EMPRESAS_PERMITIDAS"), 3.0);
  f.User("BETO");
  EXPECT_EQ(f.Real("SELECT SUM(CODIGO_EMPRESA) FROM ZUMAR__EMPRESAS_PERMITIDAS"), 4.0);
}

TEST(ErrorText, UserTextOfATechnicalMessage) {
  struct Case {
    const char* name;
    const char* message;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"application error", "ORA-20001: Título já baixado!\nORA-06512: at line 3",
       "Título já baixado!"},
      {"application error followed by another on the same line",
       "ORA-20100: Saldo insuficiente ORA-06512: em ZUMAR_FIN", "Saldo insuficiente"},
      {"registered key", "UNIQUE constraint failed: ZUMAR_FIN__BANCO.CODIGO_BANCO",
       "Registro já cadastrado."},
      {"registered key ignoring case", "unique CONSTRAINT failed: X", "Registro já cadastrado."},
      {"longest key wins", "UNIQUE constraint failed on ZUMAR_FIN__BANCO", "Banco já cadastrado."},
      {"other Oracle errors have no text", "ORA-01400: cannot insert NULL", std::nullopt},
      {"unknown message", "disk I/O error", std::nullopt},
  };
  Fixture f;
  f.Insert("ZUMAR.MENSAGEM_ERRO",
           {{"CHAVE", "UNIQUE constraint failed"}, {"MENSAGEM", "Registro já cadastrado."}});
  f.Insert("ZUMAR.MENSAGEM_ERRO", {{"CHAVE", "UNIQUE constraint failed on ZUMAR_FIN__BANCO"},
                                   {"MENSAGEM", "Banco já cadastrado."}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Exec("DELETE FROM ZUMAR__CLAUSULA_IN");
    f.Insert("ZUMAR.CLAUSULA_IN", {{"CHAVE", 1}, {"CARACTER", c.message}});
    EXPECT_EQ(f.Text("SELECT ZUMAR__PKG_ERRO__MENSAGEM_ERRO(CARACTER) FROM ZUMAR__CLAUSULA_IN"),
              c.expected);
  }
  EXPECT_EQ(f.Text("SELECT ZUMAR__PKG_ERRO__MENSAGEM_ERRO(NULL)"), std::nullopt);
}

TEST(DocumentFormat, CnpjAndCpf) {
  struct Case {
    const char* name;
    const char* call;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"CNPJ digits", "ZUMAR__FORMATA_CNPJ('12345678000195')", "12.345.678/0001-95"},
      {"CNPJ as a number loses leading zeros", "ZUMAR__FORMATA_CNPJ(1234567000195)",
       "01.234.567/0001-95"},
      {"CNPJ already formatted", "ZUMAR__FORMATA_CNPJ('12.345.678/0001-95')", "12.345.678/0001-95"},
      {"CNPJ too long stays as it was", "ZUMAR__FORMATA_CNPJ('123456780001951')",
       "123456780001951"},
      {"CNPJ null", "ZUMAR__FORMATA_CNPJ(NULL)", std::nullopt},
      {"CPF digits", "ZUMAR__FORMATA_CPF('12345678909')", "123.456.789-09"},
      {"CPF as number", "ZUMAR__FORMATA_CPF(2345678909)", "023.456.789-09"},
      {"CPF without digits stays", "ZUMAR__FORMATA_CPF('ISENTO')", "ISENTO"},
      {"registration shown as stored", "ZUMAR__FORMATA_RG_INSCRICAO('13.123.456-7')",
       "13.123.456-7"},
  };
  Fixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Text(std::string("SELECT ") + c.call), c.expected);
  }
}

TEST(NlsParameters, ProcedureSucceedsWithoutResult) {
  Fixture f;
  EXPECT_EQ(f.Text("SELECT ZUMAR__SET_NLS_PARAMETERS()"), std::nullopt);
}

TEST(Routines, WrongArgumentCountIsRefused) {
  Fixture f;
  EXPECT_THROW(f.Real("SELECT ZUMAR__PERMISSAO_EMPRESA()"), ErpError);
  EXPECT_THROW(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA(1)"), ErpError);
}

}  // namespace
}  // namespace zumar::erp
