#include "printing/common/FormularioCertificado.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/U_ZUMAR.h"
#include "printing/common/ServicosGlobais.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;

TEST(TrocaQuebrasLinha, LineBreaksWithinTheTrimmedLengthBecomeBlanks) {
  struct Caso {
    const char* name;
    std::string texto;
    std::string esperado;
  };
  const Caso casos[] = {
      {"CR LF between words", "UM\r\nDOIS", "UM  DOIS"},
      {"empty", "", ""},
      {"no break", "TEXTO", "TEXTO"},
      {"lone LF", "A\nB", "A B"},
      // Trimmed length 3 ("A\nB"): the trailing break lies beyond it and stays.
      {"break after trailing blanks", "A\nB  \r\n", "A B  \r\n"},
      {"accented text", "ÇÃO\nÉ", "ÇÃO É"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TrocaQuebrasLinha(c.texto), c.esperado);
  }
}

// The DIVERSOS decision: references, current values and the counter.
struct CasoDiversos {
  const char* name;
  const char* cons_ref;
  const char* dest_ref;
  int contador;
  bool esperado;
};

TEST(VerificaDiversos, DecidesOnceFromReferencesAndCounter) {
  // The first report row of orders 601 and 602: two clients, so the host's
  // query already reads "DIVERSOS" in both columns.
  const CasoDiversos casos[] = {
      {"both differ, two orders", "X", "Y", 2, true},
      {"counter of one never gives DIVERSOS", "X", "Y", 1, false},
      {"only the consignee differs", "X", "DIVERSOS", 2, false},
      {"only the destination differs", "DIVERSOS", "Y", 2, false},
      {"comparison is case-sensitive", "diversos", "diversos", 2, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601, 602});
    auto& f = a.Form();
    Atribui(*f.ConsignatarioReferencia, c.cons_ref);
    Atribui(*f.DestinoReferencia, c.dest_ref);
    f.ContadorDiversos = c.contador;
    VerificaDiversos(f);
    EXPECT_EQ(f.ImprimeDiversos, c.esperado);
    EXPECT_TRUE(f.DiversosDefinido);
    EXPECT_EQ(Texto(*f.ConsignatarioAtual), "DIVERSOS");
    EXPECT_EQ(Texto(*f.DestinoAtual), "DIVERSOS");
  }
}

TEST(VerificaDiversos, DecidedPrintOnlyRefreshesTheCurrentValues) {
  AmbienteImpressao a({601});
  auto& f = a.Form();
  f.DiversosDefinido = true;
  f.ImprimeDiversos = true;
  VerificaDiversos(f);
  EXPECT_TRUE(f.ImprimeDiversos);
  EXPECT_EQ(Texto(*f.ConsignatarioAtual), "ORIENT MEAT TRADING LTD");
  EXPECT_EQ(Texto(*f.DestinoAtual), "HONG KONG-EX");
}

TEST(VerificaDiversos, BillingMethodCTakesTheReferencesFromTheFirstRow) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  auto& f = a.Form();
  Atribui(*f.ConsignatarioInicial, "ORIENT MEAT TRADING LTD");
  Atribui(*f.DestinoInicial, "OUTRO");
  Atribui(*f.ConsignatarioReferencia, "X");
  Atribui(*f.DestinoReferencia, "Y");
  f.ContadorDiversos = 2;
  VerificaDiversos(f);
  EXPECT_EQ(Texto(*f.ConsignatarioReferencia), "ORIENT MEAT TRADING LTD");
  EXPECT_EQ(Texto(*f.DestinoReferencia), "OUTRO");
  EXPECT_FALSE(f.ImprimeDiversos);  // the consignee is the first row's
}

TEST(GetConfiguracao, ReadsTheColumnOfTheOnlyRow) {
  AmbienteImpressao a({601});
  EXPECT_EQ(GetConfiguracao("calculo_faturamento").AsString(), "METODO_A");
  EXPECT_FALSE(impressao::MetodoC());
  a.Configura("METODO_C");
  EXPECT_TRUE(impressao::MetodoC());
  a.fixture.Exec("DELETE FROM ZUMAR__CONFIG_ZUMAR");
  EXPECT_TRUE(GetConfiguracao("calculo_faturamento").IsNull());
  EXPECT_FALSE(impressao::MetodoC());
}

}  // namespace
}  // namespace zumar
