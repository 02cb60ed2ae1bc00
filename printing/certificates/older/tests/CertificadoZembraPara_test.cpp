#include "printing/certificates/older/CertificadoZembraPara.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/certificates/older/tests/ApoioAntigos.h"

namespace zumar::impressao {
namespace {

using teste::AmbienteImpressao;

TEST(CertificadoZembraPara, PrintsTheDemoOrderLineByLine) {
  AmbienteImpressao a({601});
  teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
  EXPECT_EQ(teste::Paginas(a), 1);
  struct Caso {
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {15, 4, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
      {15, 66, "     24.000,000"},
      {15, 85, "  1.200,00"},
      {15, 108, "CAIXAS"},
      {16, 4, "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ"},
      {17, 4, std::string(73, '*')},
      {18, 4, "PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C."},
      {19, 4, "Temp.: 0 GRAUS"},
      {30, 23, "10451"},
      {30, 53, "0"},
      {30, 66, "     40.000,000"},
      {30, 85, "  2.000,00"},
      {32, 88, "1234 - FRIGORÍFICO ZUMAR S.A."},
      {33, 88, "ORIENT MEAT TRADING LTD"},
      {34, 36, "FRIGORÍFICO ZUMAR - MATRIZ"},
      {34, 88, "1234 - FRIGORÍFICO ZUMAR S.A."},
      {35, 50, "QBA1D23"},
      {35, 88, "HONG KONG-EX"},
      {36, 35, ""},
      {36, 88, "LC-889120"},
      {40, 75, "27"},
      {40, 98, "Novembro"},
      {40, 125, "2026"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.linha) + "," + std::to_string(c.coluna));
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
  for (const auto& e : a.form->relatorio.Escritas()) {
    EXPECT_EQ(e.componente, e.linha == 32 ? "RDprint1" : "RDprint2") << e.texto;
  }
  EXPECT_TRUE(a.erros.empty());
}

TEST(CertificadoZembraPara, BreaksAfterFourteenBodyLines) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int paginas;
    int linha_estrelas;     // on the last page, 0 none
    int linha_observacao;   // on the last page, 0 none
    int linha_temperatura;  // on the last page
  };
  const Caso casos[] = {
      {"30 rows", 30, "", 3, 17, 0, 18},
      {"14 rows and an observation", 14, "OBS", 2, 0, 15, 16},
      {"14 rows without observation", 14, "", 1, 0, 0, 29},
      {"13 rows and an observation", 13, "OBS", 2, 0, 15, 16},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::SemObservacaoPedidos(a);
    teste::AcrescentaItensPedido(a, 601, c.linhas - 2);
    teste::Prepara(a, {601});
    a.form->observacoes.SetText(c.memo);
    teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    EXPECT_EQ(teste::Conta(a, "CONTINUA..."), c.paginas - 1);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 4, std::string(73, '*')), c.linha_estrelas);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 4, "OBS"), c.linha_observacao);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 4, "Temp.: 0 GRAUS"), c.linha_temperatura);
  }
}

TEST(CertificadoZembraPara, EveryBlockTotalsItsOwnPage) {
  AmbienteImpressao a({601});
  teste::AcrescentaItensPedido(a, 601, 28);
  teste::Prepara(a, {601});
  teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
  ASSERT_EQ(teste::Paginas(a), 3);
  EXPECT_EQ(a.Em(1, 28, 122), "CONTINUA...");
  EXPECT_EQ(a.Em(2, 28, 122), "CONTINUA...");
  // The host's rows: the alcatra items first, the contrafilé last.
  EXPECT_EQ(a.Em(1, 30, 66), "     24.130,000");
  // Each added row counts 10,000 and 1,00. Page 1 has the original alcatra item and 13 added rows,
  // 24.000 + 130 and 1.200 + 13; page 2 has 14 added rows, 140; page 3 has the last added row and
  // the contrafilé, 16.000 + 10 and 800 + 1.
  EXPECT_EQ(a.Em(1, 30, 85), "  1.213,00");
  EXPECT_EQ(a.Em(2, 30, 66), "        140,000");
  EXPECT_EQ(a.Em(3, 30, 66), "     16.010,000");
  EXPECT_EQ(a.Em(3, 30, 85), "    801,00");
}

TEST(CertificadoZembraPara, ObservationTakesThreeLinesAndTheTemperatureTwice) {
  struct Caso {
    const char* name;
    int tamanho;
    int linhas;
    bool temperatura_nua;
  };
  // A line takes 126 characters, so 127 needs a second line and 253, which is 2 * 126 + 1, a
  // third. Of 400 characters, 378 are printed and 22 dropped.
  const Caso casos[] = {
      {"one character is not printed", 1, 0, false},
      {"126 characters", 126, 1, false},
      {"127 characters", 127, 2, false},
      {"253 characters", 253, 3, true},
      {"400 characters", 400, 3, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::SemObservacaoPedidos(a);
    teste::Prepara(a, {601});
    a.form->observacoes.SetText(std::string(c.tamanho, 'A').c_str());
    teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
    for (int i = 0; i < c.linhas; ++i) EXPECT_NE(a.Em(1, 18 + i, 4), "") << i;
    int proxima = 18 + c.linhas;
    EXPECT_EQ(a.Em(1, proxima, 4), c.temperatura_nua ? "0 GRAUS" : "Temp.: 0 GRAUS");
    if (c.temperatura_nua) {
      EXPECT_EQ(a.Em(1, proxima + 1, 4), "Temp.: 0 GRAUS");
    }
  }
}

TEST(CertificadoZembraPara, BreakBeforeTheThirdLineNamesTheCompanyAsShipper) {
  AmbienteImpressao a({601});
  teste::SemObservacaoPedidos(a);
  teste::AcrescentaItensPedido(a, 601, 9);
  teste::Prepara(a, {601});
  a.form->embarcador.SetText("EMBARCADOR DIGITADO");
  a.form->observacoes.SetText(std::string(300, 'A').c_str());
  teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 26, 4), std::string(73, '*'));
  EXPECT_EQ(a.Em(1, 28, 4), std::string(126, 'A'));
  EXPECT_EQ(a.Em(1, 25, 122), "CONTINUA...");
  EXPECT_EQ(a.Em(1, 34, 88), "1234 - FRIGORÍFICO ZUMAR S.A.");
  EXPECT_EQ(a.Em(2, 15, 4), std::string(48, 'A'));
  EXPECT_EQ(a.Em(2, 34, 88), "1234 - EMBARCADOR DIGITADO");
}

TEST(CertificadoZembraPara, PutsThePitchBack) {
  AmbienteImpressao a({601});
  // The test sets the pitch itself, so the value expected afterwards is the one the routine found,
  // not one it chose.
  a.Form().RDprint2->SetFonteTamanhoPadrao(1);
  teste::Roda(a, ImprimeCertificadoSanitarioZembraPara);
  EXPECT_EQ(a.Form().RDprint2->FonteTamanhoPadrao(), 1);
}

}  // namespace
}  // namespace zumar::impressao
