/*
 * Fills a demo database with 20 generated contracts and reads the result back through SQL, once on
 * SQLite and once on PostgreSQL. The fixture opens the database for the engine under test, or
 * skips the test where that engine is not available. The test first pins the demo's own row
 * counts, then calls AddVolume once, and finally runs a table of queries against that same
 * database. Added rows are told apart from the demo's by keys of 1000000 and above.
 */
#include "erp/testing/Volume.h"

#include <gtest/gtest.h>

#include <string>

#include "erp/testing/ErpDb.h"

namespace zumar::erp::testing {
namespace {

class Volume : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<ErpDb>(GetParam());
  }
  // Stays null when SetUp skips; the test body does not run then, so it may use the pointer
  // unchecked.
  std::unique_ptr<ErpDb> db;
};

// A small volume, checked for the demo's rules the screens and routines rely on.
TEST_P(Volume, AddsConsistentContractsPayablesAndOrders) {
  // Pinned first because the totals below build on it: 5 contracts + 20 = 25, and 14 payables +
  // 200 = 214.
  const std::string antes = db->Value(
      "SELECT (SELECT COUNT(*) FROM ZUMAR_FIN.CONTRATO_CAMBIO) || '|' || (SELECT COUNT(*) FROM "
      "ZUMAR_FIN.TITULO_PAGAR) FROM DUAL");
  EXPECT_EQ(antes, "5|14");
  const auto feito = AddVolume(db->Database(), 20);
  EXPECT_EQ(feito.contratos, 20);
  EXPECT_EQ(feito.titulos, 200);
  EXPECT_EQ(feito.ordens, 20);
  struct Caso {
    const char* name;
    const char* sql;
    const char* esperado;
  };
  // Queries that count the rows obeying a rule expect the full number, such as 200, while the one
  // on dates counts offenders and expects 0. Changing the 20 passed to AddVolume means recomputing
  // these figures.
  const Caso casos[] = {
      {"counts",
       "SELECT (SELECT COUNT(*) FROM ZUMAR_FIN.CONTRATO_CAMBIO) || '|' || (SELECT COUNT(*) FROM "
       "ZUMAR_FIN.TITULO_PAGAR) || '|' || (SELECT COUNT(*) FROM ZUMAR_FIN.ORDEM_PAGAMENTO "
       "WHERE ID_ORDEM_PAGAMENTO >= 1000000) || '|' || (SELECT COUNT(*) FROM "
       "ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM WHERE ID_ORDEM_PAGAMENTO >= 1000000) FROM DUAL",
       "25|214|20|40"},
      {"one modality and one cost line of the payable's value each",
       "SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR >= 1000000 "
       "AND ((SELECT SUM(M.VALOR) FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M WHERE "
       "M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) = T.VALOR) AND ((SELECT "
       "SUM(C.VALOR) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = "
       "T.SEQUENCIAL_TITULO_PAGAR) = T.VALOR)",
       "200"},
      {"the settled ones paid in full, nothing open",
       "SELECT COUNT(*) || '|' || SUM(ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO("
       "T.SEQUENCIAL_TITULO_PAGAR, TO_DATE('17/12/2026', 'DD/MM/YYYY'))) FROM "
       "ZUMAR_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR >= 1000000 AND T.DATA_BAIXA IS "
       "NOT NULL AND T.VALOR_PAGO = T.VALOR AND EXISTS (SELECT 1 FROM ZUMAR_FIN.PAGAMENTO_TITULO "
       "P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND P.DATA_PAGAMENTO = "
       "T.DATA_BAIXA)",
       "54|0"},
      {"each ACC's automatic payable bears its number",
       "SELECT COUNT(*) FROM ZUMAR_FIN.CONTRATO_CAMBIO C, ZUMAR_FIN.TITULO_PAGAR T WHERE "
       "C.ID_CONTRATO_CAMBIO >= 1000000 AND C.OPERACAO = 'C' AND T.SEQUENCIAL_TITULO_PAGAR = "
       "C.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO = C.NUMERO_CONTRATO",
       "10"},
      {"two payables of each contract linked to it",
       "SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR WHERE ID_CONTRATO_CAMBIO >= 1000000", "40"},
      {"dates within the two years before the demo's day",
       "SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR >= 1000000 AND "
       "(DATA_EMISSAO < TO_DATE('01/01/2025', 'DD/MM/YYYY') OR DATA_EMISSAO > "
       "TO_DATE('17/12/2026', 'DD/MM/YYYY'))",
       "0"},
  };
  // The queries only read, so they can share one filled database, and a mismatch does not stop the
  // ones after it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(db->Value(c.sql), c.esperado);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, Volume,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

}  // namespace
}  // namespace zumar::erp::testing
