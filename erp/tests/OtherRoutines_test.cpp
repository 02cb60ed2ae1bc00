/*
 * Calls the ERP's accounting, cost, supply and sales routines from SQL and checks their answers on
 * a handful of rows. Each test builds its own Fixture, inserts through dotted table names and then
 * queries the embedded engine's names, where the dots become double underscores. Real and Text
 * read one value back, and an SQL NULL arrives as std::nullopt. Some routines also depend on
 * session state that is not among their arguments, such as the current user or the list of pending
 * inconsistencies, so that state must be set before the call.
 */
#include <gtest/gtest.h>

#include "erp/Fixture.h"
#include "erp/Session.h"

namespace zumar::erp {
namespace {

// Parentage follows the dotted code within one company: in company 1, "3" holds "3.1", which holds
// "3.1.1". Account 4 has the code "3.1" as well, but company 2 has no "3.1.1", so it counts as a
// leaf. Code "30" merely begins with the digit of "3".
TEST(ChartOfAccounts, LeafAccountsHaveNoChildren) {
  struct Case {
    const char* name;
    int account;
    // A flag, 1 or 0, held as a double because Real returns one. An unknown account gives 0 and
    // not NULL.
    double expected;
  };
  const Case cases[] = {
      {"group with a child", 1, 1},
      {"leaf", 2, 0},
      {"top group", 3, 1},
      {"a longer code is no child", 5, 0},
      {"child in another company does not count", 4, 0},
      {"unknown account", 9, 0},
  };
  // One set of rows serves all the cases, since each of them only asks a question.
  Fixture f;
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 1}, {"CODIGO_EMPRESA", 1}, {"CONTA", "3.1"}});
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 2}, {"CODIGO_EMPRESA", 1}, {"CONTA", "3.1.1"}});
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 3}, {"CODIGO_EMPRESA", 1}, {"CONTA", "3"}});
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 4}, {"CODIGO_EMPRESA", 2}, {"CONTA", "3.1"}});
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 5}, {"CODIGO_EMPRESA", 1}, {"CONTA", "30"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real("SELECT ZUMAR_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(" +
                     std::to_string(c.account) + ")"),
              c.expected);
  }
}

// Follows the pending list through its life: the session collects entries, GRAVA_INCONSISTENCIA
// writes them to the table and ZERA_INCONSISTENCIA empties the list.
TEST(Inconsistencies, RecordedFromTheSessionAndForgotten) {
  Fixture f;
  // The entry is put straight into the session of this database, where the routine looks for it.
  // The values go by position, so the order of the struct's fields matters.
  Session(f.db()).inconsistencias_pendentes.push_back(
      {1, "2026-12-01 00:00:00", 55, "TP", "A-1", "Conta contábil sem histórico"});
  f.Exec("SELECT ZUMAR_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
  EXPECT_EQ(f.Text("SELECT DESCRICAO_ERRO FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO"),
            "Conta contábil sem histórico");
  f.Exec("SELECT ZUMAR_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()");
  EXPECT_TRUE(Session(f.db()).inconsistencias_pendentes.empty());
  f.Exec("SELECT ZUMAR_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
  // Still one row: emptying the list left the recorded entry alone, and the second run had nothing
  // to add.
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO"), 1.0);
}

// The account is sought from the closest match outwards: the line of the given cost object, then
// the line without one, then the account whose code equals the commitment, first in the company
// and then in its head company.
TEST(CommitmentAccount, CompanyAccountForTheCostObject) {
  struct Case {
    const char* name;
    // Pasted into the call as text, which lets a case pass NULL for the cost object.
    const char* arguments;
    // Empty when the routine finds no account and answers NULL.
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"account of that cost object", "3101, 1, 20", 12},
      {"any cost object", "3101, 1, 30", 11},
      {"unified chart: account whose code is the commitment", "3104, 1, NULL", 14},
      {"through the head company", "3104, 2, NULL", 14},
      {"unknown commitment", "9999, 1, NULL", std::nullopt},
  };
  Fixture f;
  f.Insert("ZUMAR_GER.EMPENHO_CONTA", {{"ID_EMPENHO_CONTA", 1},
                                       {"CODIGO_EMPENHO", 3101},
                                       {"CODIGO_EMPRESA", 1},
                                       {"CODIGO_CONTA_CONTABIL", 11}});
  f.Insert("ZUMAR_GER.EMPENHO_CONTA", {{"ID_EMPENHO_CONTA", 2},
                                       {"CODIGO_EMPENHO", 3101},
                                       {"CODIGO_EMPRESA", 1},
                                       {"CODIGO_OBJETO_CUSTO", 20},
                                       {"CODIGO_CONTA_CONTABIL", 12}});
  // Commitment 3104 has no line in EMPENHO_CONTA, so it can only be found through this account's
  // code.
  f.Insert("ZUMAR_FIS.CONTA_CONTABIL",
           {{"CODIGO_CONTA_CONTABIL", 14}, {"CODIGO_EMPRESA", 1}, {"CONTA", "3104"}});
  // Makes company 2 a branch of company 1. Company 2 has no account of its own here, so its answer
  // of 14 has to come through this row.
  f.Insert("ZUMAR_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 2}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ZUMAR_FIN__PROCURA_CONTA_EMPENHO(") + c.arguments + ")"),
              c.expected);
  }
}

// A type with no listed users is open to everyone, and listing one user closes it to the others.
// Type 9 has no listed users either but does not exist, and that gives 0.
TEST(OccurrencePermission, OpenTypesAndListedUsers) {
  struct Case {
    const char* name;
    // "ana" is lower case on purpose: the list holds "ANA", and the match must ignore case.
    const char* user;
    int type;
    double expected;
  };
  const Case cases[] = {
      {"type without users is open", "BETO", 1, 1},
      {"listed user", "ana", 2, 1},
      {"user not listed", "BETO", 2, 0},
      {"unknown type", "ANA", 9, 0},
  };
  Fixture f;
  f.Insert("ZUMAR_FIN.OCORRENCIA_PAGAR", {{"ID_OCORRENCIA_PAGAR", 1}, {"DESCRICAO", "PROTESTO"}});
  f.Insert("ZUMAR_FIN.OCORRENCIA_PAGAR", {{"ID_OCORRENCIA_PAGAR", 2}, {"DESCRICAO", "ABATIMENTO"}});
  f.Insert("ZUMAR_FIN.OCORRENCIA_PAGAR_USUARIO", {{"ID_OCORRENCIA_PAGAR", 2}, {"USUARIO", "ANA"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The routine takes just the type. It reads the user from the session, so this has to come
    // before the call.
    f.User(c.user);
    EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(" +
                     std::to_string(c.type) + ")"),
              c.expected);
  }
}

// Title 1 worth 100.00; apportionment table 1 splits it in thirds.
Fixture& ThirdsTable(Fixture& f) {
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 100.0}});
  // The items go to commitments 3101 to 3103 at 33.333... percent each, a share that cannot be
  // paid out in whole cents.
  for (int i = 1; i <= 3; ++i) {
    f.Insert("ZUMAR_GER.TABELA_RATEIO_ITEM", {{"ID_TABELA_RATEIO_ITEM", i},
                                              {"ID_TABELA_RATEIO", 1},
                                              {"CODIGO_EMPENHO", 3100 + i},
                                              {"PERCENTUAL", 100.0 / 3}});
  }
  return f;
}

// Each third of 100.00 rounds to 33.33, which adds up to 99.99. The last line takes the missing
// cent and becomes 33.34.
TEST(CostDistribution, ApportionmentTableLinesAddUpToTheTitle) {
  Fixture f;
  ThirdsTable(f);
  // A cost line the title already has. It must be replaced: were it kept, the count would be 4 and
  // the sum 200.
  f.Insert("ZUMAR_FIN.CUSTO_TITULO_PAGAR",
           {{"ID_CUSTO_TITULO_PAGAR", 50}, {"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 100.0}});
  f.Exec("SELECT ZUMAR_GER__PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(1, 1)");
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR"), 3.0);
  EXPECT_EQ(f.Real("SELECT SUM(VALOR) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR"), 100.0);
  EXPECT_EQ(f.Real("SELECT VALOR FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE CODIGO_EMPENHO = 3101"),
            33.33);
  EXPECT_EQ(f.Real("SELECT VALOR FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE CODIGO_EMPENHO = 3103"),
            33.34);
}

// The arguments are the table and then the title. Table 2 has no items and title 2 does not exist,
// so each call has exactly one thing wrong.
TEST(CostDistribution, RefusesAnEmptyTableOrUnknownTitle) {
  Fixture f;
  ThirdsTable(f);
  EXPECT_THROW(f.Exec("SELECT ZUMAR_GER__PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(2, 1)"),
               ErpError);
  EXPECT_THROW(f.Exec("SELECT ZUMAR_GER__PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(1, 2)"),
               ErpError);
}

// Note 7 costs 300 + 100 = 400 and the title is worth 50, so the lines become 50 × 300 / 400 =
// 37.5 and 50 × 100 / 400 = 12.5.
TEST(CostDistribution, EntryNoteCostInProportion) {
  Fixture f;
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 50.0}});
  f.Insert("ZUMAR_MAT.NOTA_ENTRADA_CUSTO", {{"ID_NOTA_ENTRADA_CUSTO", 1},
                                            {"SEQUENCIAL_NOTA_ENTRADA", 7},
                                            {"CODIGO_EMPENHO", 3101},
                                            {"VALOR", 300.0}});
  f.Insert("ZUMAR_MAT.NOTA_ENTRADA_CUSTO", {{"ID_NOTA_ENTRADA_CUSTO", 2},
                                            {"SEQUENCIAL_NOTA_ENTRADA", 7},
                                            {"CODIGO_EMPENHO", 3102},
                                            {"VALOR", 100.0}});
  f.Exec(
      "SELECT ZUMAR_MAT__PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(7, 1, '2026-12-01 "
      "00:00:00')");
  EXPECT_EQ(f.Real("SELECT VALOR FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE CODIGO_EMPENHO = 3101"),
            37.5);
  EXPECT_EQ(f.Real("SELECT VALOR FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE CODIGO_EMPENHO = 3102"),
            12.5);
  EXPECT_EQ(f.Text("SELECT MIN(ORIGEM) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR"), "A");
}

TEST(SalesAndSupply, LookupsOfTheOtherSchemas) {
  Fixture f;
  f.Insert("ZUMAR_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 10}, {"SITUACAO", "B"}});
  // Order 702 goes in before 701 and with the lower key, so the expected "701, 702" proves sorting
  // by order number.
  f.Insert("ZUMAR_MAT.ORDEM_COMPRA_ENTREGUE", {{"ID_ORDEM_COMPRA_ENTREGUE", 1},
                                               {"SEQUENCIAL_NOTA_ENTRADA", 7},
                                               {"NUMERO_ORDEM_COMPRA", "702"}});
  f.Insert("ZUMAR_MAT.ORDEM_COMPRA_ENTREGUE", {{"ID_ORDEM_COMPRA_ENTREGUE", 2},
                                               {"SEQUENCIAL_NOTA_ENTRADA", 7},
                                               {"NUMERO_ORDEM_COMPRA", "701"}});
  f.Insert("ZUMAR_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 3}, {"DESCRICAO", "CAMINHÃO BAÚ"}});
  f.Insert("ZUMAR_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 5}, {"CODIGO_EMPRESA", 1}});
  f.Insert("ZUMAR_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 6}, {"CODIGO_EMPRESA", 2}});
  f.Insert("ZUMAR_VEN.PARAMETRO_EXPORTACAO",
           {{"CODIGO_EMPRESA", 1}, {"VALIDA_PRE_PAGTO_FATURAMENTO", 1}});
  EXPECT_EQ(f.Text("SELECT ZUMAR_MAT__SITUACAO_FORNECEDOR(10)"), "B");
  EXPECT_EQ(f.Text("SELECT ZUMAR_MAT__PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(7)"),
            "701, 702");
  // A note without purchase orders gives NULL and not an empty text.
  EXPECT_EQ(f.Text("SELECT ZUMAR_MAT__PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(8)"),
            std::nullopt);
  EXPECT_EQ(f.Text("SELECT ZUMAR_FRO__DESCRICAO_EQUIPAMENTO(3)"), "CAMINHÃO BAÚ");
  EXPECT_EQ(f.Real("SELECT ZUMAR_VEN__PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO(5)"), 1.0);
  // Company 2 has no parameter row, which counts as switched off. The NULL order below also gives
  // 0, so a caller gets a number in both cases.
  EXPECT_EQ(f.Real("SELECT ZUMAR_VEN__PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO(6)"), 0.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR_VEN__PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO(NULL)"), 0.0);
}

// The answer for company 1 is the issue date with its time cut off, 14:30 becoming midnight.
TEST(BillingDate, LastIssuedNoteElseToday) {
  Fixture f;
  f.Insert("ZUMAR_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 1},
                                    {"CODIGO_EMPRESA", 1},
                                    {"SITUACAO", "I"},
                                    {"DATA_EMISSAO", "2026-11-27 14:30:00"}});
  // Later than note 1 but in another status. If status were ignored, the answer would be 29/11.
  f.Insert("ZUMAR_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 2},
                                    {"CODIGO_EMPRESA", 1},
                                    {"SITUACAO", "C"},
                                    {"DATA_EMISSAO", "2026-11-29"}});
  EXPECT_EQ(f.Text("SELECT ZUMAR_VEN__PKG_NOTA_SAIDA__DATA_FATURAMENTO(1)"), "2026-11-27 00:00:00");
  // Company 2 has no notes, so the routine falls back to today. The expected day is asked of the
  // same database, which keeps the two clocks from differing.
  EXPECT_EQ(f.Text("SELECT ZUMAR_VEN__PKG_NOTA_SAIDA__DATA_FATURAMENTO(2)"), ServerToday(f.db()));
}

}  // namespace
}  // namespace zumar::erp
