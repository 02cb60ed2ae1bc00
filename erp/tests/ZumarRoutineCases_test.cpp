// The routines of schema ZUMAR and of ZUMAR_FIS, ZUMAR_GER, ZUMAR_MAT,
// ZUMAR_VEN, ZUMAR_FRO (and the ZUMAR_FIN ones kept with them) give the same
// answers on both engines: each case is called in the Oracle dialect on the
// demo database, as the ERP's screens call them, after the rows it needs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "erp/Session.h"
#include "erp/testing/ErpDb.h"
#include "platform/db/Engine.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {
namespace {

using testing::EngineKind;
using testing::ErpDb;

// A call and the text of its answer ("<NULL>" for NULL), with the statements
// that prepare it, run in order by the user named (the demo's ZUMAR when empty).
struct Case {
  // Shown by SCOPED_TRACE when the comparison fails, which is the only way to tell which entry of
  // the table it was.
  const char* name;
  // Also decides isolation: an entry with statements here runs on a fresh database, one without
  // shares a database with others. A query that itself changes rows or session state must
  // therefore not be listed with an empty list.
  std::vector<const char*> before;
  const char* query;
  // Compared as text, so the form of a number matters: a date difference is expected as "8.0",
  // while a count is expected as "1".
  const char* expected;
  const char* user = "";
};

// A call the routine refuses, with the routine's message.
struct Refusal {
  const char* name;
  const char* call;
  // Must equal the whole text of the exception, so an engine's prefix or trailing context around
  // it would fail the test.
  const char* message;
};

// Several answers fold many rows into one value. The sum 3 of the permitted companies stands for 1
// + 2. The apportionment sum 55825200 is 18000 times 3101.4, the average commitment code weighted
// by share, so a wrong amount or a wrong code both show. In thirds of 100, two lines get 33.33 and
// the last 33.34, hence 33.34 * 100 + 33.33 = 3367.33. Company 2's billing date plus one day, less
// company 1's, is 8, which puts it seven days after 27/11/2026, on 04/12/2026. Accounts 93 and 92
// are inserted in that order so that insertion order cannot explain the answer 92.
const Case kCases[] = {
    // Session company.
    {"company set",
     {"BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(2); END;"},
     "SELECT ZUMAR.PKG_ZUMAR.GET_EMPRESA() FROM DUAL",
     "2"},
    {"company set again to NULL",
     {"BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(2); END;",
      "BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(NULL); END;"},
     "SELECT ZUMAR.PKG_ZUMAR.GET_EMPRESA() FROM DUAL",
     "<NULL>"},
    // Rights of the connected user.
    {"user with every right", {}, "SELECT ZUMAR.PKG_ZUMAR.GET_NO_INSERT() FROM DUAL", "0"},
    {"looking-only user may not insert",
     {},
     "SELECT ZUMAR.PKG_ZUMAR.GET_NO_INSERT() FROM DUAL",
     "1",
     "CONSULTA"},
    {"looking-only user may not update",
     {},
     "SELECT ZUMAR.PKG_ZUMAR.GET_NO_UPDATE() FROM DUAL",
     "1",
     "CONSULTA"},
    {"looking-only user may not delete, name in any case",
     {},
     "SELECT ZUMAR.PKG_ZUMAR.GET_NO_DELETE() FROM DUAL",
     "1",
     "consulta"},
    {"user without a row has every right",
     {},
     "SELECT ZUMAR.PKG_ZUMAR.GET_NO_DELETE() FROM DUAL",
     "0",
     "MARIA"},
    // Permitted companies.
    {"permitted company", {}, "SELECT ZUMAR.PERMISSAO_EMPRESA(2) FROM DUAL", "1"},
    {"permitted company as text", {}, "SELECT ZUMAR.PERMISSAO_EMPRESA('1') FROM DUAL", "1"},
    {"company of no user", {}, "SELECT ZUMAR.PERMISSAO_EMPRESA(3) FROM DUAL", "0"},
    {"company another user may see",
     {},
     "SELECT ZUMAR.PERMISSAO_EMPRESA(2) FROM DUAL",
     "0",
     "CONSULTA"},
    {"no company", {}, "SELECT ZUMAR.PERMISSAO_EMPRESA(NULL) FROM DUAL", "0"},
    {"view of the permitted companies",
     {},
     "SELECT SUM(CODIGO_EMPRESA) FROM ZUMAR.EMPRESAS_PERMITIDAS",
     "3"},
    {"view follows the connected user",
     {},
     "SELECT SUM(CODIGO_EMPRESA) FROM ZUMAR.EMPRESAS_PERMITIDAS",
     "1",
     "Consulta"},
    {"formats are the client's",
     {"BEGIN ZUMAR.SET_NLS_PARAMETERS; END;"},
     "SELECT COUNT(*) FROM DUAL",
     "1"},
    // User texts of technical messages.
    {"application error up to the end of its line",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('ORA-20001: Título já baixado!' || CHR(10) || "
     "'ORA-06512: at line 3') FROM DUAL",
     "Título já baixado!"},
    {"application error up to the next code",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('ORA-20100: Saldo insuficiente ORA-06512: em "
     "ZUMAR_FIN') FROM DUAL",
     "Saldo insuficiente"},
    {"registered key, in any case",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('unique CONSTRAINT failed: ZUMAR_FIN.BANCO') FROM DUAL",
     "Registro já cadastrado."},
    {"longest registered key wins",
     {"INSERT INTO ZUMAR.MENSAGEM_ERRO (CHAVE, MENSAGEM) VALUES ('UNIQUE constraint failed: "
      "ZUMAR_FIN.BANCO', 'Banco já cadastrado.')"},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('UNIQUE constraint failed: ZUMAR_FIN.BANCO.CODIGO') "
     "FROM DUAL",
     "Banco já cadastrado."},
    {"other server errors have no text",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('ORA-01400: cannot insert NULL') FROM DUAL",
     "<NULL>"},
    {"application code without text",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('ORA-20001:') FROM DUAL",
     "<NULL>"},
    {"unknown message",
     {},
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO('disk I/O error') FROM DUAL",
     "<NULL>"},
    {"no message", {}, "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(NULL) FROM DUAL", "<NULL>"},
    // Documents.
    {"CNPJ digits",
     {},
     "SELECT ZUMAR.FORMATA_CNPJ('12345678000195') FROM DUAL",
     "12.345.678/0001-95"},
    {"CNPJ as a number loses leading zeros",
     {},
     "SELECT ZUMAR.FORMATA_CNPJ(1234567000195) FROM DUAL",
     "01.234.567/0001-95"},
    {"CNPJ already formatted",
     {},
     "SELECT ZUMAR.FORMATA_CNPJ('12.345.678/0001-95') FROM DUAL",
     "12.345.678/0001-95"},
    {"CNPJ too long stays as it was",
     {},
     "SELECT ZUMAR.FORMATA_CNPJ('123456780001951') FROM DUAL",
     "123456780001951"},
    {"CNPJ of a supplier",
     {},
     "SELECT ZUMAR.FORMATA_CNPJ(CGC) FROM ZUMAR_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 101",
     "11.222.333/0001-81"},
    {"CNPJ null", {}, "SELECT ZUMAR.FORMATA_CNPJ(NULL) FROM DUAL", "<NULL>"},
    {"CPF digits", {}, "SELECT ZUMAR.FORMATA_CPF('12345678909') FROM DUAL", "123.456.789-09"},
    {"CPF as a number", {}, "SELECT ZUMAR.FORMATA_CPF(2345678909) FROM DUAL", "023.456.789-09"},
    {"CPF without digits stays", {}, "SELECT ZUMAR.FORMATA_CPF('ISENTO') FROM DUAL", "ISENTO"},
    {"registration shown as stored",
     {},
     "SELECT ZUMAR.FORMATA_RG_INSCRICAO('13.123.456-7') FROM DUAL",
     "13.123.456-7"},
    // Chart of accounts.
    {"top group", {}, "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1) FROM DUAL", "1"},
    {"group with a child",
     {},
     "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(2) FROM DUAL",
     "1"},
    {"leaf", {}, "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(8) FROM DUAL", "0"},
    {"a longer code is no child",
     {"INSERT INTO ZUMAR_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) "
      "VALUES (91, 1, '31019')"},
     "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(3) FROM DUAL",
     "0"},
    {"child in another company does not count",
     {"INSERT INTO ZUMAR_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) "
      "VALUES (90, 2, '3101.1')"},
     "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(3) FROM DUAL",
     "0"},
    {"unknown account", {}, "SELECT ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(99) FROM DUAL", "0"},
    // Commitment accounts.
    {"account of that cost object",
     {},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3103, 1, 30) FROM DUAL",
     "5"},
    {"account for any cost object",
     {},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3104, 1, 77) FROM DUAL",
     "6"},
    {"without cost object", {}, "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3105, 1) FROM DUAL", "7"},
    {"unified chart: account whose code is the commitment",
     {},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3102, 1, 99) FROM DUAL",
     "4"},
    {"unified chart through the head company",
     {},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3103, 2) FROM DUAL",
     "5"},
    {"two accounts with the commitment's code: the lower",
     {"INSERT INTO ZUMAR_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) "
      "VALUES (93, 1, '3201')",
      "INSERT INTO ZUMAR_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) "
      "VALUES (92, 1, '3201')"},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3201, 1, 40) FROM DUAL",
     "92"},
    {"commitment without account",
     {},
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(3201, 1, 40) FROM DUAL",
     "<NULL>"},
    // Occurrence types of payables.
    {"type without users is open",
     {},
     "SELECT ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(1) FROM DUAL",
     "1",
     "CONSULTA"},
    {"listed user, name in any case",
     {},
     "SELECT ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(2) FROM DUAL",
     "1",
     "zumar"},
    {"user not listed",
     {},
     "SELECT ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(10) FROM DUAL",
     "0"},
    {"unknown type",
     {},
     "SELECT ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(99) FROM DUAL",
     "0"},
    // Cost distribution of a payable (title 3 is worth 18.000,00).
    {"apportionment table in proportion",
     {"BEGIN ZUMAR_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(1, 3); END;"},
     "SELECT SUM(VALOR * CODIGO_EMPENHO) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR "
     "WHERE SEQUENCIAL_TITULO_PAGAR = 3 AND ORIGEM = 'M'",
     "55825200"},
    {"apportionment in thirds: the last line takes the remainder",
     {"INSERT INTO ZUMAR_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
      "CODIGO_EMPENHO, PERCENTUAL) VALUES (91, 9, 3101, 33.333)",
      "INSERT INTO ZUMAR_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
      "CODIGO_EMPENHO, PERCENTUAL) VALUES (92, 9, 3102, 33.333)",
      "INSERT INTO ZUMAR_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
      "CODIGO_EMPENHO, PERCENTUAL) VALUES (93, 9, 3103, 33.333)",
      "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (990, 100)",
      "BEGIN ZUMAR_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(9, 990); END;"},
     "SELECT MAX(VALOR) * 100 + MIN(VALOR) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR "
     "WHERE SEQUENCIAL_TITULO_PAGAR = 990",
     "3367.33"},
    {"half a cent goes to the even cent",
     {"INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (991, 0.05)",
      "BEGIN ZUMAR_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(2, 991); END;"},
     "SELECT MIN(VALOR) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 991",
     "0.02"},
    {"entry note cost in proportion, lines automatic",
     {"BEGIN ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(502, 3, SYSDATE); END;"},
     "SELECT SUM(VALOR * CODIGO_OBJETO_CUSTO) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR "
     "WHERE SEQUENCIAL_TITULO_PAGAR = 3 AND ORIGEM = 'A'",
     "433170.7"},
    {"entry note without cost leaves the title without lines",
     {"BEGIN ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(599, 3); END;"},
     "SELECT COUNT(*) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3",
     "0"},
    // Supply, sales and fleet.
    {"purchase orders of an entry note",
     {},
     "SELECT ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(502) FROM DUAL",
     "7701, 7702"},
    {"an order without a number is left out",
     {"INSERT INTO ZUMAR_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, "
      "SEQUENCIAL_NOTA_ENTRADA, NUMERO_ORDEM_COMPRA) VALUES (90, 502, NULL)"},
     "SELECT ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(502) FROM DUAL",
     "7701, 7702"},
    {"entry note without purchase orders",
     {},
     "SELECT ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(599) FROM DUAL",
     "<NULL>"},
    {"supplier's state", {}, "SELECT ZUMAR_MAT.SITUACAO_FORNECEDOR(101) FROM DUAL", "A"},
    {"unknown supplier", {}, "SELECT ZUMAR_MAT.SITUACAO_FORNECEDOR(9) FROM DUAL", "<NULL>"},
    {"billing date: day of the last issued note",
     {},
     "SELECT TO_CHAR(ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(1), 'DD/MM/YYYY HH24:MI') FROM DUAL",
     "27/11/2026 00:00"},
    {"billing date is a date",
     {},
     "SELECT ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(2) + 1 - "
     "ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(1) FROM DUAL",
     "8.0"},
    {"billing date of a company without notes: today",
     {},
     "SELECT COUNT(*) FROM DUAL WHERE ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(3) = "
     "TRUNC(SYSDATE)",
     "1"},
    {"pre-payment control of the order's company",
     {},
     "SELECT ZUMAR_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(401) FROM DUAL",
     "1"},
    {"pre-payment control off",
     {},
     "SELECT ZUMAR_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(403) FROM DUAL",
     "0"},
    {"pre-payment control of no order",
     {},
     "SELECT ZUMAR_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(NULL) FROM DUAL",
     "0"},
    {"equipment",
     {},
     "SELECT ZUMAR_FRO.DESCRICAO_EQUIPAMENTO(1) FROM DUAL",
     "CAMINHÃO FRIGORÍFICO SCANIA R450"},
    {"unknown equipment", {}, "SELECT ZUMAR_FRO.DESCRICAO_EQUIPAMENTO(9) FROM DUAL", "<NULL>"},
};

// Each call has one thing wrong and the rest valid, so the message can be pinned to its cause:
// table 9 has no items while title 3 exists, and title 99999 does not exist while table 1 and note
// 502 do. The entry that gives table 9 three items, among the cases above, does so in a database
// of its own and does not disturb this.
const Refusal kRefusals[] = {
    {"apportionment table without items",
     "BEGIN ZUMAR_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(9, 3); END;",
     "Tabela de rateio sem itens."},
    {"apportionment of an unknown title",
     "BEGIN ZUMAR_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(1, 99999); END;",
     "Título a pagar não encontrado."},
    {"entry note cost of an unknown title",
     "BEGIN ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(502, 99999); END;",
     "Título a pagar não encontrado."},
};

// Calls as the screens make them, with bound values (keys as integers or as
// real numbers, texts, a date as text): a query answers itself; a procedure's
// block is followed by the query that shows what it did.
struct BoundCall {
  const char* name;
  const char* statement;
  // Given in the order in which the named placeholders stand in the statement: 3103, 1 and 20 go
  // to :EMPENHO, :EMPRESA and :OBJETO.
  std::vector<db::SqlValue> values;
  const char* expected;
  // Null means that the statement is a query and its own answer is compared; otherwise the
  // statement is executed and this query supplies the answer.
  const char* check = nullptr;
};

// The C++ type of a value picks how it is bound, so std::int64_t{2} and 2.0 are different tests of
// the same key. The list {{}} holds one null value, which is not the same as an empty list with
// nothing to bind. The check for note 501 expects a single automatic line that carries the title's
// full 18000, so its count is 1.
const BoundCall kBoundCalls[] = {
    {"company bound as an integer",
     "BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:EMPRESA); END;",
     {std::int64_t{2}},
     "2",
     "SELECT ZUMAR.PKG_ZUMAR.GET_EMPRESA() FROM DUAL"},
    {"company bound as a real number",
     "SELECT ZUMAR.PERMISSAO_EMPRESA(:EMPRESA) FROM DUAL",
     {2.0},
     "1"},
    {"company bound as null", "SELECT ZUMAR.PERMISSAO_EMPRESA(:EMPRESA) FROM DUAL", {{}}, "0"},
    {"document bound as text",
     "SELECT ZUMAR.FORMATA_CPF(:DOCUMENTO) FROM DUAL",
     {std::string("12345678909")},
     "123.456.789-09"},
    {"message bound as text",
     "SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(:MENSAGEM) FROM DUAL",
     {std::string("ORA-20002: Conta bloqueada")},
     "Conta bloqueada"},
    {"commitment, company and cost object bound as real numbers",
     "SELECT ZUMAR_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO) FROM DUAL",
     {3103.0, 1.0, 20.0},
     "5"},
    {"entry note, title and due date bound",
     "BEGIN ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, "
     ":SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO); END;",
     {std::int64_t{501}, 3.0, std::string("2026-12-20 00:00:00")},
     "1",
     "SELECT COUNT(*) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3 "
     "AND VALOR = 18000 AND ORIGEM = 'A'"},
    {"occurrence type bound as a real number",
     "SELECT ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:OCORRENCIA) FROM DUAL",
     {10.0},
     "0"},
};

// A change the database refuses, and the text the user reads for the
// engine's message, the same on both engines.
struct RefusedChange {
  const char* name;
  const char* statement;
  // What MENSAGEM_ERRO makes of the engine's message, not the message that the failed statement
  // itself raises.
  const char* text;
};

// The statements rely on rows of the demo: payable 1 exists already, and user ZUMAR already has
// company 1. The third leaves CODIGO_EMPRESA out altogether, so it is refused as a missing value
// and not as a duplicate. Two different tables share one duplicate text, which shows that the text
// does not depend on the table.
const RefusedChange kRefusedChanges[] = {
    {"payable saved again under a number it already has",
     "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 10)",
     "Registro já cadastrado."},
    {"company granted twice to a user",
     "INSERT INTO ZUMAR.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ZUMAR', 1)",
     "Registro já cadastrado."},
    {"user's company without the company",
     "INSERT INTO ZUMAR.USUARIO_EMPRESA (USUARIO) VALUES ('MARIA')",
     "Campo obrigatório não informado."},
};

// Holds no database, since the tests differ in how many they need: one per entry in most of them,
// a shared one plus extras in the first.
class RoutineCases : public ::testing::TestWithParam<EngineKind> {
 protected:
  // Skipping here keeps the test bodies from running, so they can construct ErpDb without asking
  // again whether the engine is there.
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
  }
};

// Runs the tests once per engine against the same tables of expected answers, so an answer that
// differs between SQLite and PostgreSQL fails on one of them.
INSTANTIATE_TEST_SUITE_P(Both, RoutineCases,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         testing::EngineNamer());

// A case that changes rows or the session's company gets a database of its
// own; the calls that only read share one, each as its own user.
TEST_P(RoutineCases, AnswerAsTheErpExpects) {
  // Opened once per engine and reused by the entries that have no preparing statements. One
  // example of why the others must stay away: commitment 3201 has to answer <NULL> here, yet
  // another entry inserts two accounts with that code and expects 92.
  ErpDb shared(GetParam());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that the private database is closed at the end of its own round
    // and nothing of it reaches the next entry.
    std::optional<ErpDb> own;
    if (!c.before.empty()) own.emplace(GetParam());
    ErpDb& db = own ? *own : shared;
    // Set on each round, also for the default user, because the shared database would otherwise
    // still be connected as the previous entry's user, such as CONSULTA. It comes before the
    // preparing statements so that they run as that user too. An empty name is recognised by its
    // first character being the terminator.
    db.User(*c.user ? c.user : "ZUMAR");
    for (const char* statement : c.before) db.Exec(statement);
    // Read through the same ErpDb that ran the preparation, since a company set by SET_EMPRESA
    // belongs to that session and not to the stored rows.
    EXPECT_EQ(db.Value(c.query), c.expected);
  }
}

TEST_P(RoutineCases, BoundArgumentsAnswerAsLiterals) {
  for (const auto& c : kBoundCalls) {
    SCOPED_TRACE(c.name);
    // A fresh database for each call, because some of them set the session's company or rewrite
    // the cost lines of title 3.
    ErpDb db(GetParam());
    if (c.check == nullptr) {
      EXPECT_EQ(db.Value(c.statement, c.values), c.expected);
      continue;
    }
    // The block returns nothing to compare, so its effect is read afterwards from the same
    // database. For the first entry the effect is only session state: the bound 2 comes back from
    // GET_EMPRESA.
    db.Exec(c.statement, c.values);
    EXPECT_EQ(db.Value(c.check), c.expected);
  }
}

TEST_P(RoutineCases, RefuseWithTheRoutinesMessage) {
  for (const auto& r : kRefusals) {
    SCOPED_TRACE(r.name);
    // Opened anew for each call, so whatever a refused block did before it raised its error cannot
    // influence the next one.
    ErpDb db(GetParam());
    try {
      db.Exec(r.call);
      // Records a failure without leaving the loop, so the remaining refusals are still tried.
      // Without it, a call that wrongly succeeds would pass unnoticed, as the comparison is only
      // in the handler.
      ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), r.message);
    }
  }
}

TEST_P(RoutineCases, RefusedChangesReadInTheSystemsWords) {
  for (const auto& c : kRefusedChanges) {
    SCOPED_TRACE(c.name);
    ErpDb db(GetParam());
    // Declared outside the try block because the engine's text is needed after the handler has
    // ended, both as the bound argument and as failure output.
    std::string message;
    try {
      db.Exec(c.statement);
      ADD_FAILURE() << "no refusal";
      // Without an exception there is no message to translate, and looking up an empty one would
      // only add a second, misleading failure.
      continue;
    } catch (const std::exception& e) {
      message = e.what();
    }
    // The engine's text is bound and not pasted into the SQL, so quotes inside it cannot break the
    // statement. The two engines word the same violation differently, and the raw wording is
    // printed on a mismatch because it is what a registered key has to match.
    EXPECT_EQ(db.Value("SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(:MENSAGEM) FROM DUAL", {message}),
              c.text)
        << message;
  }
}

// An inconsistency the online accounting found, waiting in the session as
// each engine keeps it: the connection's ERP session on SQLite, the session's
// zumar.inconsistencias setting on the server.
void AddPending(ErpDb& db) {
  // Both branches must describe the same record: company 1, 1 December 2026, key 55, kind TP,
  // document A-1 and the description. The test that follows compares one expected text for both
  // engines, so a change to one branch has to be made in the other. Here the values go in by
  // position, in the order of the struct's fields.
  if (db.Kind() == EngineKind::SQLite) {
    Session(db.Database().handle())
        .inconsistencias_pendentes.push_back(
            {1, "2026-12-01 00:00:00", 55, "TP", "A-1", "Conta contábil sem histórico"});
    return;
  }
  // The value is a JSON array with one object, whose keys carry the names that the SQLite branch
  // gives by position. The final false makes the setting last for the session; with true it would
  // end with the current transaction, and the later call to GRAVA_INCONSISTENCIA could find
  // nothing.
  db.Database().Engine().ExecDirect(
      "SELECT set_config('zumar.inconsistencias', '[{\"CODIGO_EMPRESA\": 1, \"DATA\": "
      "\"2026-12-01 00:00:00\", \"CHAVE\": 55, \"ESPECIE\": \"TP\", \"DOCUMENTO\": "
      "\"A-1\", \"DESCRICAO_ERRO\": \"Conta contábil sem histórico\"}]', false)");
}

// Order matters: the record is put in the session, written to the table, forgotten, and then a
// second write is tried. It needs a database of its own, because the last check counts the whole
// table and so relies on it starting empty.
TEST_P(RoutineCases, PendingInconsistenciesAreRecordedUntilForgotten) {
  ErpDb db(GetParam());
  AddPending(db);
  db.Exec("BEGIN ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
  // Joins the columns into one text so that a single comparison covers them: TP, A-1, 55 and the
  // description. Company and date are checked in the WHERE clause instead, where the date held as
  // text in the session has to match a real date.
  EXPECT_EQ(db.Value("SELECT ESPECIE || ' ' || DOCUMENTO || ' ' || CHAVE || ': ' || "
                     "DESCRICAO_ERRO FROM ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO "
                     "WHERE CODIGO_EMPRESA = 1 AND DATA = TO_DATE('01/12/2026', 'DD/MM/YYYY')"),
            "TP A-1 55: Conta contábil sem histórico");
  db.Exec("BEGIN ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; END;");
  db.Exec("BEGIN ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
  // The 1 proves two things at once: ZERA_INCONSISTENCIA left the row already recorded in place,
  // and the second GRAVA_INCONSISTENCIA had nothing pending to add.
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO"), "1");
}

}  // namespace
}  // namespace zumar::erp
