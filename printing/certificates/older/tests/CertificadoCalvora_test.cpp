#include "printing/certificates/older/CertificadoCalvora.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/FormatDateTime.h"
#include "printing/certificates/older/tests/ApoioAntigos.h"
#include "printing/common/PassosImpressao.h"

namespace zumar::impressao {
namespace {

using teste::AmbienteImpressao;

const std::string kEstrelas(126, '*');
const std::string kXs(126, 'X');

// An observation line as printed: the text filled with "X" to 126 characters.
std::string Preenchida(const std::string& texto, std::size_t caracteres) {
  // `caracteres` is passed in because size() counts UTF-8 bytes, and accented letters take two. It
  // must not exceed 126, or the unsigned subtraction wraps around.
  return texto + std::string(126 - caracteres, 'X');
}

struct Escrita {
  int pagina, linha, coluna;
  std::string texto;
};

TEST(CertificadoCalvora, PrintsEachInvoiceWithItsOrdersObservation) {
  AmbienteImpressao a({601, 602});
  teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
  ASSERT_EQ(teste::Paginas(a), 2);
  // No issue date is typed, so the expected day and year are worked out from the server's date
  // instead of being fixed.
  const auto hoje = GetDataServidor();
  const std::string obs601 = "Obs:PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.";
  const Escrita casos[] = {
      {1, 11, 9, "CARNE BOVINA"},
      {1, 11, 76, "     24.000,000"},
      {1, 11, 97, "  1.200,00"},
      {1, 12, 110, "CAIXAS"},
      {1, 13, 9, kEstrelas},
      {1, 14, 9, Preenchida(obs601, 55)},
      {1, 15, 9, kXs},
      {1, 22, 9, kXs},
      {1, 23, 9, ""},
      {1, 24, 22, "10451"},
      {1, 24, 76, "     40.000,000"},
      {1, 24, 97, "  2.000,00"},
      {1, 24, 116, "0 GRAUS"},
      {1, 26, 86, "FRIGORÍFICO ZUMAR S.A."},
      {1, 27, 86, "ORIENT MEAT TRADING LTD"},
      {1, 28, 86, "FRIGORÍFICO ZUMAR S.A."},
      {1, 29, 29, "CAMINHÃO FRIGORÍFICO SCANIA R450 PLACA: QBA1D23"},
      {1, 29, 86, "HONG KONG - EX"},
      {1, 30, 30, "00:00:00"},
      {1, 30, 86, "LC-889120"},
      {1, 31, 61, "03"},
      {1, 34, 76, FormatDateTime("DD", hoje)},
      {1, 34, 126, FormatDateTime("YY", hoje)},
      {2, 11, 76, "     20.000,000"},
      {2, 12, 9, kEstrelas},
      {2, 13, 9, Preenchida("Obs:HALAL.", 10)},
      {2, 22, 9, kXs},
      {2, 24, 22, "10452"},
      {2, 27, 86, "GULF FOOD IMPORTS LLC"},
      {2, 29, 86, "DUBAI - EX"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.pagina) + ":" + std::to_string(c.linha) + "," +
                 std::to_string(c.coluna));
    EXPECT_EQ(a.Em(c.pagina, c.linha, c.coluna), c.texto);
  }
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.coluna == 9 && e.linha > 12) {
      EXPECT_EQ(e.componente, "RDprint1") << e.texto;
    }
  }
  EXPECT_EQ(teste::Conta(a, "CONTINUA..."), 0);
  EXPECT_TRUE(a.erros.empty());
}

TEST(CertificadoCalvora, BreaksAfterTwelveBodyLinesWithTheTotalsOfEachPage) {
  AmbienteImpressao a({601});
  teste::SemObservacaoPedidos(a);
  // The invoice's own 2 products and these 28 make 30 rows, split into 12, 12 and 6.
  teste::AcrescentaProdutosNota(a, 701, 28);
  teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
  ASSERT_EQ(teste::Paginas(a), 3);
  for (int p : {1, 2}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(a.Em(p, 23, 124), "CONTINUA...");
    EXPECT_EQ(a.Em(p, 24, 22), "10451");
  }
  // Page 1 holds the original 40.000 and ten added rows of 10, page 2 twelve such rows, page 3
  // six. The totals therefore belong to the page and do not accumulate.
  EXPECT_EQ(a.Em(1, 24, 76), "     40.100,000");
  EXPECT_EQ(a.Em(2, 24, 76), "        120,000");
  EXPECT_EQ(a.Em(3, 24, 76), "         60,000");
  EXPECT_EQ(a.Em(3, 17, 9), kEstrelas);
  EXPECT_EQ(a.Em(3, 18, 9), "");
}

TEST(CertificadoCalvora, NoRowsPrintOneEmptyBlock) {
  AmbienteImpressao a({999});
  teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 11, 9), "");
  EXPECT_EQ(a.Em(1, 24, 22), "");
  EXPECT_EQ(a.Em(1, 24, 76), FormataPeso(0, 15));
  EXPECT_EQ(a.Em(1, 24, 97), FormataQuantidade(0, 10));
}

// The Minduro plant's town and legal name, set for one test.
class PlantaMinduro {
 public:
  PlantaMinduro() {
    ::setenv("ZUMAR_MINDURO_CIDADE", "MINDUROLA", 1);
    ::setenv("ZUMAR_MINDURO_RAZAO_SOCIAL", "FRIGORIFICOS MINDURO LTDA.", 1);
  }
  // Runs even when an assertion leaves the test early, so the names do not leak into later tests.
  // The variables are removed, not set back to an earlier value.
  ~PlantaMinduro() {
    ::unsetenv("ZUMAR_MINDURO_CIDADE");
    ::unsetenv("ZUMAR_MINDURO_RAZAO_SOCIAL");
  }
};

TEST(CertificadoCalvora, SenderAndShipperOfTheMinduroPlant) {
  struct Caso {
    const char* name;
    const char* razao_social;
    const char *remetente, *embarcador;
  };
  // When company 1 bears the town's name, the sender becomes company 3, inserted below, and the
  // shipper the legal name from the environment. With another name, company 1 is both.
  const Caso casos[] = {
      {"shipped from the plant's town", "MINDUROLA", "EMPRESA TRÊS LTDA",
       "FRIGORIFICOS MINDURO LTDA."},
      {"any other sender", "OUTRA EMPRESA", "OUTRA EMPRESA", "OUTRA EMPRESA"},
  };
  PlantaMinduro planta;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({602});
    a.fixture.Exec(std::string("UPDATE ZUMAR_FIS__EMPRESA SET RAZAO_SOCIAL = '") + c.razao_social +
                   "' WHERE CODIGO_EMPRESA = 1");
    a.fixture.Insert("ZUMAR_FIS.EMPRESA",
                     {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "EMPRESA TRÊS LTDA"}});
    teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
    EXPECT_EQ(a.Em(1, 26, 86), c.remetente);
    EXPECT_EQ(a.Em(1, 28, 86), c.embarcador);
  }
}

TEST(CertificadoCalvora, EditsReplaceThePartiesAndTheDate) {
  AmbienteImpressao a({601, 602});
  a.form->consignatario.SetText("CONSIGNATARIO DIGITADO");
  a.form->remetente.SetText("REMETENTE DIGITADO");
  a.form->embarcador.SetText("  ");
  a.form->data_emissao.data = EncodeDate(2026, 3, 2).value;
  teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
  for (int p : {1, 2}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(a.Em(p, 26, 86), "REMETENTE DIGITADO");
    EXPECT_EQ(a.Em(p, 27, 86), "CONSIGNATARIO DIGITADO");
    EXPECT_EQ(a.Em(p, 28, 86), "FRIGORÍFICO ZUMAR S.A.");
    EXPECT_EQ(a.Em(p, 34, 76), "02");
    EXPECT_EQ(a.Em(p, 34, 86), "Março");
    EXPECT_EQ(a.Em(p, 34, 126), "26");
  }
}

// An observation longer than the body goes on on the next page instead of
// running into the lower block.
TEST(CertificadoCalvora, LongObservationContinuesOnTheNextPage) {
  AmbienteImpressao a({602});
  a.form->observacoes.SetText(std::string(1600, 'A').c_str());
  teste::Roda(a, ImprimeCertificadoSanitarioCalvora);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 12, 9), kEstrelas);
  EXPECT_EQ(a.Em(1, 22, 9), std::string(126, 'A'));
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == 1 && e.coluna == 9) {
      EXPECT_LE(e.linha, 22) << e.texto;
    }
  }
  EXPECT_EQ(a.Em(1, 23, 124), "CONTINUA...");
  EXPECT_EQ(a.Em(1, 24, 22), "10452");
  EXPECT_EQ(a.Em(2, 11, 9), std::string(126, 'A'));
  // 126 stars, "Obs:", 1600 "A", a blank and "HALAL.": the last of 14 lines.
  EXPECT_EQ(a.Em(2, 13, 9), Preenchida(std::string(92, 'A') + " HALAL.", 99));
  EXPECT_EQ(a.Em(2, 14, 9), kXs);
  EXPECT_EQ(a.Em(2, 22, 9), kXs);
  // Page 2 carries observation text but no product row, so its weight total is zero.
  EXPECT_EQ(a.Em(2, 24, 76), FormataPeso(0, 15));
}

}  // namespace
}  // namespace zumar::impressao
