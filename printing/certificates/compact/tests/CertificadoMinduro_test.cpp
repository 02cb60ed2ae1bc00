#include "printing/certificates/compact/CertificadoMinduro.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "printing/certificates/compact/tests/ApoioTeste.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Estrelas;
using teste::W;

void Minduro(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeCertificadoSanitarioMinduro(variavel);
}

const std::string kFrigorifico = "FRIGORÍFICO ZUMAR S.A.";

// The plant's data for one test.
class DadosMinduroTeste {
 public:
  // The last argument 1 overwrites a value already present, so a case does not depend on the
  // environment of the run.
  DadosMinduroTeste(const char* cidade, const char* razao_social) {
    ::setenv("ZUMAR_MINDURO_CIDADE", cidade, 1);
    ::setenv("ZUMAR_MINDURO_RAZAO_SOCIAL", razao_social, 1);
  }
  // Removes the variables instead of restoring earlier values, so two objects of this class must
  // not overlap.
  ~DadosMinduroTeste() {
    ::unsetenv("ZUMAR_MINDURO_CIDADE");
    ::unsetenv("ZUMAR_MINDURO_RAZAO_SOCIAL");
  }
};

TEST(CertificadoMinduro, PageAsLaidOut) {
  AmbienteImpressao a({601});
  Minduro(a);
  const std::vector<std::string> esperado{W(11, 9, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"),
                                          W(11, 76, "     24.000,000"),
                                          W(11, 97, "  1.200,00"),
                                          W(11, 110, "CAIXAS"),
                                          W(12, 9, "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ"),
                                          W(12, 76, "     16.000,000"),
                                          W(12, 97, "    800,00"),
                                          W(12, 110, "CAIXAS"),
                                          W(13, 9, Estrelas(73), 16),
                                          W(24, 22, "10451"),
                                          W(24, 52, "0"),
                                          W(24, 76, "     40.000,000"),
                                          W(24, 97, "  2.000,00"),
                                          W(24, 116, "0 GRAUS"),
                                          W(26, 86, kFrigorifico),
                                          W(27, 86, "ORIENT MEAT TRADING LTD"),
                                          W(28, 86, kFrigorifico),
                                          W(29, 29, "RODOVIÁRIO"),
                                          W(29, 86, "HONG KONG-EX"),
                                          W(30, 30, "00:00:00"),
                                          W(30, 86, "LC-889120"),
                                          W(31, 61, "03"),
                                          W(34, 76, "05", 16),
                                          W(34, 86, "Dezembro", 16),
                                          W(34, 126, "26", 16)};
  EXPECT_EQ(teste::Escritas(a, 1), esperado);
  EXPECT_EQ(teste::Paginas(a), 1);
  for (const auto& e : a.form->relatorio.Escritas()) EXPECT_EQ(e.componente, "RDprint2");
  // Nothing is stamped.
  EXPECT_EQ(teste::Lotes(a), "- - - -");
}

TEST(CertificadoMinduro, RowsAndMemoAroundAFullPage) {
  struct Caso {
    const char* name;
    int linhas;
    std::string memo;
    int paginas;
    int linha_continua;  // on page 1; 0 none
    int linha_estrelas;  // on the last page; 0 none
    int primeira_observacao;
  };
  const Caso casos[] = {
      {"no rows", 0, "ABC", 1, 0, 0, 11},
      {"twelve rows, no memo", 12, "", 1, 0, 0, 0},
      {"twelve rows and a memo", 12, "ABC", 2, 22, 0, 11},
      {"eleven rows, three memo slices", 11, std::string(300, 'M'), 2, 21, 22, 11},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, c.linhas);
    // Set after PedidoComLinhas, which prepares the form again on the new rows.
    a.form->observacoes.SetText(c.memo.c_str());
    Minduro(a);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    if (c.linha_continua > 0) {
      EXPECT_EQ(a.Em(1, c.linha_continua, 124), "CONTINUA...");
    }
    int continuas = 0;
    for (const auto& e : a.form->relatorio.Escritas()) continuas += e.texto == "CONTINUA...";
    EXPECT_EQ(continuas, c.linha_continua > 0 ? 1 : 0);
    if (c.linha_estrelas > 0) {
      EXPECT_EQ(a.Em(1, c.linha_estrelas, 9), Estrelas(73));
    }
    if (c.primeira_observacao > 0) {
      EXPECT_FALSE(a.Em(c.paginas, c.primeira_observacao, 9).empty());
      EXPECT_NE(a.Em(c.paginas, c.primeira_observacao, 9), Estrelas(73));
    }
    // The last page's totals cover its own rows only.
    const double peso_ultima = c.paginas == 2 ? 0 : 100.0 * c.linhas * (c.linhas + 1) / 2;
    // Row i weighs 100 * i, so twelve rows give 100 * 12 * 13 / 2 = 7.800. In both two-page cases
    // all rows stand on page 1, which leaves 0 for page 2.
    EXPECT_EQ(a.Em(c.paginas, 24, 76), FormataPeso(peso_ultima, 15));
  }
}

// The rows split into 12, 12 and 1, weighing 7.800, then 30.000 - 7.800 = 22.200, then 2.500. The
// last page has room left, so the star line follows its row.
TEST(CertificadoMinduro, TwentyFiveRowsMakeThreePagesWithTheirOwnTotals) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 25);
  Minduro(a);
  ASSERT_EQ(teste::Paginas(a), 3);
  EXPECT_EQ(a.Em(1, 24, 76), FormataPeso(100.0 * (12 * 13 / 2), 15));
  EXPECT_EQ(a.Em(2, 24, 76), FormataPeso(100.0 * (24 * 25 / 2 - 12 * 13 / 2), 15));
  EXPECT_EQ(a.Em(3, 24, 76), FormataPeso(2500, 15));
  EXPECT_EQ(a.Em(3, 11, 9), "PRODUTO 25");
  EXPECT_EQ(a.Em(3, 12, 9), Estrelas(73));
}

// A configured town equal to the sender's name turns the sender into the legal name of company 3
// and the shipper into the configured one. The split edits replace both.
TEST(CertificadoMinduro, SenderFromThePlantsTownGivesTheLegalNames) {
  struct Caso {
    const char* name;
    const char* cidade;
    bool desdobramento;
    const char* remetente;
    const char* embarcador;
  };
  const Caso casos[] = {
      {"not configured", "", false, "FRIGORÍFICO ZUMAR S.A.", "FRIGORÍFICO ZUMAR S.A."},
      {"another town", "MINDURO", false, "FRIGORÍFICO ZUMAR S.A.", "FRIGORÍFICO ZUMAR S.A."},
      {"the plant's town", "FRIGORÍFICO ZUMAR S.A.", false, "MINDURO ALIMENTOS LTDA",
       "MINDURO FRIGORIFICO S.A."},
      {"the split edits still win", "FRIGORÍFICO ZUMAR S.A.", true, "REM T", "EMB T"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    DadosMinduroTeste dados(c.cidade, "MINDURO FRIGORIFICO S.A.");
    AmbienteImpressao a({601});
    // Inserted after the environment is built and with no new Prepara, so the company has to be
    // looked up while printing.
    a.fixture.Insert("ZUMAR_FIS.EMPRESA",
                     {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "MINDURO ALIMENTOS LTDA"}});
    // The split edits are filled in for each case, and only this mark makes them count.
    a.form->desdobramento.marcado = c.desdobramento;
    a.form->remetente_transf.SetText("REM T");
    a.form->embarcador_transf.SetText("EMB T");
    Minduro(a);
    EXPECT_EQ(a.Em(1, 26, 86), c.remetente);
    EXPECT_EQ(a.Em(1, 28, 86), c.embarcador);
  }
}

// A time is a fraction of a day, so 0.75 is 18:00:00. Zero copies still print as 00 in this
// layout.
TEST(CertificadoMinduro, SealTimeAndCopies) {
  AmbienteImpressao a({601});
  a.form->hora_lacre.hora = 0.75;
  a.form->vias.SetValue(0);
  Minduro(a);
  EXPECT_EQ(a.Em(1, 30, 30), "18:00:00");
  EXPECT_EQ(a.Em(1, 31, 61), "00");
}

}  // namespace
}  // namespace zumar
