#include "framework/Forms/OrdenacaoTitulo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/tests/Tela.h"

namespace zumar {
namespace {

using Textos = std::vector<std::string>;

class OrdenacaoTituloTest : public ::testing::Test {
 protected:
  void SetUp() override { q.DatabaseName = "Data_Base"; }
  testing::Banco banco;
  TQuery q;
};

TEST_F(OrdenacaoTituloTest, MarkersDecideWhatIsReplacedAndWhatIsAdded) {
  struct Case {
    const char* name;
    Textos antes;
    bool whereSemOrderBy;
    Textos depois;
  };
  const std::string select = "SELECT ID, NOME FROM ZUMAR.TESTE_TELA";
  const std::vector<Case> cases = {
      {"both markers: the order is replaced",
       {select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY ID"},
       false,
       {select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
      {"no markers: both are added",
       {select},
       false,
       {select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
      {"an order marker on the first line counts as absent",
       {select + " /* Clausula ORDER BY */", "/* Clausula WHERE */"},
       false,
       {select + " /* Clausula ORDER BY */", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"NOME\""}},
      {"detail rule: a where marker is added whenever no order marker was found",
       {select, "/* Clausula WHERE */"},
       true,
       {select, "/* Clausula WHERE */", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
        "ORDER BY \"NOME\""}},
      {"detail rule: nothing more with an order marker",
       {select, "/* Clausula ORDER BY */"},
       true,
       {select, "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    q.SQL.SetLines(c.antes);
    OrdenaPorMarcas(q, "NOME", {}, c.whereSemOrderBy);
    EXPECT_EQ(q.SQL.Lines(), c.depois);
    EXPECT_TRUE(q.Active());
  }
}

TEST_F(OrdenacaoTituloTest, ParameterValuesSurviveTheNewText) {
  q.SQL.SetLines(
      {"SELECT NOME FROM ZUMAR.TESTE_TELA WHERE VALOR >= :MINIMO", "/* Clausula ORDER BY */"});
  q.ParamByName("MINIMO").SetAsFloat(10);
  OrdenaPorCorte(q, "NOME", DirecaoAlternada(q, "NOME"));
  Textos nomes;
  for (q.First(); !q.Eof(); q.Next()) nomes.push_back(q.FieldByName("NOME").AsString());
  EXPECT_EQ(nomes, (Textos{"dois", "um"}));
}

TEST_F(OrdenacaoTituloTest, QuotesInsideAFieldNameAreDoubled) {
  EXPECT_EQ(CampoEntreAspas("NOME"), "\"NOME\"");
  EXPECT_EQ(CampoEntreAspas("A\"B"), "\"A\"\"B\"");
}

TEST_F(OrdenacaoTituloTest, AFailingReopenRestoresTheCursor) {
  q.SQL.SetLines({"SELECT NOME FROM ZUMAR.TESTE_TELA"});
  EXPECT_THROW(OrdenaPorMarcas(q, "NAO_EXISTE"), std::exception);
  EXPECT_EQ(Application().Cursor(), crDefault);
}

}  // namespace
}  // namespace zumar
