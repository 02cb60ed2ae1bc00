#include "printing/certificates/older/CertificadoZembra.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/certificates/older/tests/ApoioAntigos.h"

namespace zumar::impressao {
namespace {

using teste::AmbienteImpressao;

TEST(CertificadoZembra, PrintsTheDemoOrderLineByLine) {
  AmbienteImpressao a({601});
  teste::Roda(a, ImprimeCertificadoSanitarioZembra);
  EXPECT_EQ(teste::Paginas(a), 1);
  struct Caso {
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {15, 6, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
      {15, 68, "     24.000,000"},
      {15, 92, "  1.200,00"},
      {15, 110, "CAIXAS"},
      {16, 6, "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ"},
      {17, 6, std::string(73, '*')},
      {18, 6, "PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C."},
      {19, 6, "Temp.: 0 GRAUS"},
      {25, 22, "10451"},
      {25, 52, "0"},
      {25, 68, "     40.000,000"},
      {25, 92, "  2.000,00"},
      {27, 90, "1234 - FRIGORÍFICO ZUMAR S.A."},
      {28, 90, "ORIENT MEAT TRADING LTD"},
      {28, 28, "ZUMAR - S.I.F.: 1234"},
      {29, 35, "FRIGORÍFICO ZUMAR - MATRIZ"},
      {29, 90, "1234 - FRIGORÍFICO ZUMAR S.A."},
      {30, 52, "QBA1D23"},
      {30, 90, "HONG KONG-EX"},
      {31, 35, ""},
      {31, 90, "LC-889120"},
      {33, 71, "03"},
      {35, 54, "PEMBORAL-MT"},
      {35, 92, "27"},
      {35, 102, "Novembro"},
      {35, 132, "26"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.linha) + "," + std::to_string(c.coluna));
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
  EXPECT_EQ(a.Linha(1, 20), "");
  EXPECT_TRUE(a.erros.empty());
}

TEST(CertificadoZembra, BreaksAfterTenBodyLines) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    const char* observacao_pedido;
    int paginas;
    int linha_estrelas;     // on the last page, 0 none
    int linha_observacao;   // on the last page, 0 none
    int linha_temperatura;  // on the last page
  };
  const Caso casos[] = {
      {"25 rows", 25, "", nullptr, 3, 20, 0, 21},
      {"10 rows and a memo", 10, "OBS", nullptr, 2, 0, 15, 16},
      {"10 rows, nothing to observe", 10, "", nullptr, 1, 0, 0, 25},
      {"10 rows and only the order's observation", 10, "", "OBS", 2, 0, 15, 16},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::SemObservacaoPedidos(a);
    // The order's observation is written after SemObservacaoPedidos, which would otherwise clear
    // it, and before Prepara, so that the report is prepared with it.
    if (c.observacao_pedido) {
      a.fixture.Exec(std::string("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = '") +
                     c.observacao_pedido + "'");
    }
    teste::AcrescentaItensPedido(a, 601, c.linhas - 2);
    teste::Prepara(a, {601});
    a.form->observacoes.SetText(c.memo);
    teste::Roda(a, ImprimeCertificadoSanitarioZembra);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    for (int p = 1; p < c.paginas; ++p) {
      EXPECT_EQ(a.Em(p, 24, 124), "CONTINUA...") << p;
      EXPECT_EQ(a.Em(p, 25, 22), "10451") << p;
      EXPECT_EQ(a.Em(p, 25, 68), "") << p;  // the totals stand in the last block only
    }
    EXPECT_EQ(teste::Conta(a, "CONTINUA..."), c.paginas - 1);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 6, std::string(73, '*')), c.linha_estrelas);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 6, "OBS"), c.linha_observacao);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 6, "Temp.: 0 GRAUS"), c.linha_temperatura);
  }
}

// The totals of the only block that carries them cover the whole certificate.
TEST(CertificadoZembra, LastBlockTotalsEveryRow) {
  AmbienteImpressao a({601});
  teste::AcrescentaItensPedido(a, 601, 23);
  teste::Prepara(a, {601});
  teste::Roda(a, ImprimeCertificadoSanitarioZembra);
  ASSERT_EQ(teste::Paginas(a), 3);
  // Each of the 23 added rows counts 10,000 and 1,00, so the totals are 40.000 + 230 and 2.000 +
  // 23, although page 3 holds only five of the 25 rows.
  EXPECT_EQ(a.Em(3, 25, 68), "     40.230,000");
  EXPECT_EQ(a.Em(3, 25, 92), "  2.023,00");
}

TEST(CertificadoZembra, ObservationRunsInLinesOf126WithoutLimit) {
  AmbienteImpressao a({601});
  teste::SemObservacaoPedidos(a);
  teste::Prepara(a, {601});
  a.form->observacoes.SetText(std::string(400, 'A').c_str());
  teste::Roda(a, ImprimeCertificadoSanitarioZembra);
  EXPECT_EQ(a.Em(1, 18, 6), std::string(126, 'A'));
  EXPECT_EQ(a.Em(1, 20, 6), std::string(126, 'A'));
  EXPECT_EQ(a.Em(1, 21, 6), std::string(22, 'A'));
  EXPECT_EQ(a.Em(1, 22, 6), "Temp.: 0 GRAUS");
}

TEST(CertificadoZembra, TransferSplitReplacesTheParties) {
  AmbienteImpressao a({601});
  // Nine more rows make eleven, one more than a page holds, so the split is checked both in the
  // block of a break between rows and in the last block.
  teste::AcrescentaItensPedido(a, 601, 9);
  teste::Prepara(a, {601});
  a.form->desdobramento.marcado = true;
  a.form->remetente_transf.SetText("REMETENTE TRANSF");
  a.form->embarcador_transf.SetText("EMBARCADOR TRANSF");
  a.form->marca.SetText("MARCA TRANSF");
  a.form->estabelecimento_origem.SetText("ORIGEM TRANSF");
  a.form->ponto_embarque.SetText("PONTO TRANSF");
  teste::Roda(a, ImprimeCertificadoSanitarioZembra);
  ASSERT_EQ(teste::Paginas(a), 2);
  for (int p : {1, 2}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(a.Em(p, 27, 90), "REMETENTE TRANSF");
    EXPECT_EQ(a.Em(p, 28, 28), "MARCA TRANSF");
    EXPECT_EQ(a.Em(p, 29, 35), "ORIGEM TRANSF");
    EXPECT_EQ(a.Em(p, 29, 90), "EMBARCADOR TRANSF");
  }
  // Only the block of a break between rows takes the split's shipping point.
  EXPECT_EQ(a.Em(1, 35, 54), "PONTO TRANSF");
  EXPECT_EQ(a.Em(2, 35, 54), "PEMBORAL-MT");
  // The split's shipper must go through RDprint2 on whichever page it stands; the checks above
  // already prove that it was written on both.
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.texto == "EMBARCADOR TRANSF") {
      EXPECT_EQ(e.componente, "RDprint2");
    }
  }
}

TEST(CertificadoZembra, NothingForZeroCopiesOrSealTime) {
  struct Caso {
    const char* name;
    double vias, hora;
    const char* copias;
    const char* lacre;
  };
  // Zero means not filled in and prints as an empty text. Otherwise copies are padded to two
  // digits and the time is a fraction of a day: 0.25 is 06:00:00.
  const Caso casos[] = {{"zero", 0, 0, "", ""}, {"set", 2, 0.25, "02", "06:00:00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->vias.SetValue(c.vias);
    a.form->hora_lacre.hora = c.hora;
    teste::Roda(a, ImprimeCertificadoSanitarioZembra);
    EXPECT_EQ(a.Em(1, 33, 71), c.copias);
    EXPECT_EQ(a.Em(1, 31, 35), c.lacre);
  }
}

TEST(CertificadoZembra, PutsTheSecondComponentsPitchBack) {
  AmbienteImpressao a({601});
  // A pitch set by the test shows that the routine hands back the value it found.
  a.Form().RDprint2->SetFonteTamanhoPadrao(1);
  teste::Roda(a, ImprimeCertificadoSanitarioZembra);
  EXPECT_EQ(a.Form().RDprint2->FonteTamanhoPadrao(), 1);
}

}  // namespace
}  // namespace zumar::impressao
