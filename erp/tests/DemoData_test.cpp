#include <gtest/gtest.h>

#include "erp/Fixture.h"
#include "erp/Session.h"

namespace zumar::erp {
namespace {

TEST(DemoData, LoadsAndMakesCompanyOneCurrent) {
  Fixture f(Fixture::Data::Demo);
  EXPECT_EQ(Session(f.db()).empresa, 1);
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR__CONFIG_ZUMAR"), 1.0);
}

TEST(DemoData, HasTheBanksOfTheLayouts) {
  Fixture f(Fixture::Data::Demo);
  EXPECT_EQ(f.Text("SELECT group_concat(CODIGO_BANCO, ',') FROM "
                   "(SELECT CODIGO_BANCO FROM ZUMAR_FIN__BANCO ORDER BY CODIGO_BANCO)"),
            "1,33,41,237,341,356,399,409,422,637,745,756");
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIN__BANCO WHERE LEIAUTE_PAGFOR IS NULL"), 0.0);
}

TEST(DemoData, TheDemoUserSeesBothCompanies) {
  Fixture f(Fixture::Data::Demo);
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR__EMPRESAS_PERMITIDAS"), 2.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_DELETE()"), 0.0);
  f.User("CONSULTA");
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR__EMPRESAS_PERMITIDAS"), 1.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_NO_DELETE()"), 1.0);
}

TEST(DemoData, PayablesInTheirStates) {
  struct Case {
    const char* name;
    int title;
    double open;
    double paid;
  };
  const Case cases[] = {
      {"open", 1, 92500, 0},
      {"paid in full", 2, 0, 92500},
      {"paid in part with a reversal", 3, 8000, 10000},
      {"in dollars", 4, 12000, 0},
      {"settled in two payments", 12, 0, 6000},
  };
  Fixture f(Fixture::Data::Demo);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = std::to_string(c.title);
    EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(" + key + ")"), c.open);
    EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_PAGO(" + key + ")"), c.paid);
  }
}

TEST(DemoData, DollarRateEveryDayOfTheQuarter) {
  Fixture f(Fixture::Data::Demo);
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIN__MOVIMENTO_INDICE WHERE CODIGO_INDICE = 2"),
            92.0);
  EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__VALOR_INDICE(2, '2026-10-01 00:00:00')"), 5.3);
}

TEST(DemoData, ContractBalancesAreCoherent) {
  Fixture f(Fixture::Data::Demo);
  // Contract 2 (ACC, 500 000) is linked to invoice 802 by 100 000 and to 844 by 150 000.
  EXPECT_EQ(
      f.Real("SELECT ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_CONTRATO(NULL, 2)"),
      250000.0);
  EXPECT_EQ(
      f.Real("SELECT ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_APLICACAO(802, NULL)"),
      20000.0);
}

TEST(DemoData, SequencesDrawPastTheDemoKeys) {
  Fixture f(Fixture::Data::Demo);
  const auto largest = f.Real("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM ZUMAR_FIN__TITULO_PAGAR");
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 100}, {"VALOR", 1.0}});
  f.Exec("SELECT ZUMAR_GER__PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(1, 100)");
  EXPECT_GT(*f.Real("SELECT MIN(ID_CUSTO_TITULO_PAGAR) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 100"),
            15.0);
  EXPECT_EQ(largest, 14.0);
}

TEST(DemoData, TempFileFixtureIsRemoved) {
  std::filesystem::path path;
  {
    Fixture f(Fixture::Data::Demo, Fixture::Storage::TempFile);
    path = f.path();
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zumar::erp
