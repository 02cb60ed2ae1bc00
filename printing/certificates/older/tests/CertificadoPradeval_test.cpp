#include "printing/certificates/older/CertificadoPradeval.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/base/TDateTime.h"
#include "printing/certificates/older/tests/ApoioAntigos.h"

namespace zumar::impressao {
namespace {

using teste::AmbienteImpressao;

// LeNomePradeval reads ZUMAR_PRADEVAL_NOME from the environment at each call, so the variable must
// be set before Roda. It is removed at the end so that later tests in the same process don't
// inherit the name.
TEST(CertificadoPradeval, PrintsTheDemoOrderLineByLine) {
  ::setenv("ZUMAR_PRADEVAL_NOME", "PRADEVALE", 1);
  AmbienteImpressao a({601});
  teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
  EXPECT_EQ(teste::Paginas(a), 1);
  struct Caso {
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {12, 4, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
      {12, 55, "24.000,000"},
      {12, 66, "1.200,00"},
      {12, 78, "CAIXAS"},
      {13, 4, "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ"},
      {13, 55, "16.000,000"},
      {13, 66, " 800,00"},
      {14, 3, std::string(90, '*')},
      {15, 4, "PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C."},
      {24, 12, "10451"},
      {24, 45, "0"},
      {24, 75, "0 GRAUS"},
      {26, 18, "FRIGORÍFICO ZUMAR S.A."},
      {26, 56, "ORIENT MEAT TRADING LTD"},
      {27, 17, "PRADEVALE - SIF 1234"},
      {28, 23, "PRADEVALE"},
      {28, 56, "FRIGORÍFICO ZUMAR S.A."},
      {29, 18, "QBA1D23"},
      {29, 53, "HONG KONG-EX"},
      {30, 24, ""},
      {31, 13, "LC-889120"},
      {32, 55, "3"},
      {34, 47, "PEMBORAL-MT"},
      {34, 66, "27"},
      {34, 71, "Novembro"},
      {34, 89, "26"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.linha) + "," + std::to_string(c.coluna));
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
  EXPECT_EQ(a.Linha(1, 16), "");
  EXPECT_TRUE(a.erros.empty());
  ::unsetenv("ZUMAR_PRADEVAL_NOME");
}

TEST(CertificadoPradeval, BreaksAfterTenBodyLines) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int paginas;
    int linha_estrelas;    // on the last page, 0 none
    int linha_observacao;  // first observation line on the last page, 0 none
  };
  const Caso casos[] = {
      {"23 rows", 23, "OBS", 3, 15, 16},
      {"10 rows and an observation", 10, "OBS", 2, 0, 12},
      {"10 rows without observation", 10, "", 1, 0, 0},
      {"9 rows without observation", 9, "", 1, 21, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::SemObservacaoPedidos(a);
    // The demo order already has two rows, so only the difference is added.
    teste::AcrescentaItensPedido(a, 601, c.linhas - 2);
    teste::Prepara(a, {601});
    a.form->observacoes.SetText(c.memo);
    teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    for (int p = 1; p < c.paginas; ++p) {
      EXPECT_EQ(a.Em(p, 22, 4), "CONTINUA...") << p;
      EXPECT_EQ(a.Em(p, 24, 12), "10451") << p;
    }
    // Together with the loop above, this count shows that the last page carries no continuation
    // mark.
    EXPECT_EQ(teste::Conta(a, "CONTINUA..."), c.paginas - 1);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 3, std::string(90, '*')), c.linha_estrelas);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 4, "OBS"), c.linha_observacao);
    EXPECT_EQ(a.Em(c.paginas, 24, 12), "10451");
  }
}

TEST(CertificadoPradeval, ObservationTakesUpToThreeLinesOf86) {
  struct Caso {
    const char* name;
    int tamanho;
    int linhas;
    std::size_t ultima;  // characters on the last line
  };
  // The lengths sit around multiples of 86: 87 is 86 + 1 and 173 is 2 * 86 + 1, each leaving one
  // character on a new line. Of 300 characters, 3 * 86 = 258 are printed and 42 dropped.
  const Caso casos[] = {
      {"one character is not printed", 1, 0, 0},
      {"two characters", 2, 1, 2},
      {"87 characters", 87, 2, 1},
      {"173 characters", 173, 3, 1},
      {"300 characters, the rest dropped", 300, 3, 86},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::SemObservacaoPedidos(a);
    teste::Prepara(a, {601});
    a.form->observacoes.SetText(std::string(c.tamanho, 'A').c_str());
    teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
    for (int i = 0; i < c.linhas; ++i) EXPECT_NE(a.Em(1, 15 + i, 4), "") << i;
    EXPECT_EQ(a.Em(1, 15 + c.linhas, 4), "");
    // With no observation line, 14 + linhas would point at the asterisk line, so the length is
    // checked only when there is one.
    if (c.linhas > 0) {
      EXPECT_EQ(a.Em(1, 14 + c.linhas, 4).size(), c.ultima);
    }
  }
}

TEST(CertificadoPradeval, DiversosReplacesConsigneeAndDestination) {
  for (bool diversos : {false, true}) {
    SCOPED_TRACE(diversos);
    AmbienteImpressao a({601});
    a.form->consignatario.SetText("CONSIGNATARIO DIGITADO");
    a.Form().ImprimeDiversos = diversos;
    // VerificaDiversos leaves ImprimeDiversos alone once DiversosDefinido is true, so the value
    // chosen here is not worked out again from the report.
    a.Form().DiversosDefinido = true;
    teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
    EXPECT_EQ(a.Em(1, 26, 56), diversos ? "DIVERSOS" : "CONSIGNATARIO DIGITADO");
    EXPECT_EQ(a.Em(1, 29, 53), diversos ? "DIVERSOS" : "HONG KONG-EX");
  }
}

TEST(CertificadoPradeval, CopiesSealTimeAndIssueDateFromTheForm) {
  AmbienteImpressao a({601});
  // Zero copies print as an empty text. The seal time is a fraction of a day, so 0.5 reads
  // 12:00:00, and 9 March 2025 is split into a two-digit day, the month's name and a two-digit
  // year.
  a.form->vias.SetValue(0);
  a.form->hora_lacre.hora = 0.5;
  a.form->data_emissao.data = EncodeDate(2025, 3, 9).value;
  teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
  EXPECT_EQ(a.Em(1, 32, 55), "");
  EXPECT_EQ(a.Em(1, 30, 24), "12:00:00");
  EXPECT_EQ(a.Em(1, 34, 66), "09");
  EXPECT_EQ(a.Em(1, 34, 71), "Março");
  EXPECT_EQ(a.Em(1, 34, 89), "25");
}

// The stored description has 53 characters, five runs of A to J and then XYZ; the cut at 50 drops
// just the XYZ. Prepara runs after the UPDATE so that the report is prepared on the changed
// product.
TEST(CertificadoPradeval, DescriptionIsCutTo50Characters) {
  AmbienteImpressao a({601});
  a.fixture.Exec(
      "UPDATE ZUMAR_VEN__PRODUTO SET DESCRICAO_CERTIFICADO = "
      "'ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJXYZ' WHERE SEQUENCIAL_PRODUTO = 1");
  teste::Prepara(a, {601});
  teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
  EXPECT_EQ(a.Em(1, 12, 4), "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
}

// The narrow page holds only while the certificate prints.
TEST(CertificadoPradeval, PutsThePageSettingsBack) {
  AmbienteImpressao a({601});
  auto& rd = *a.Form().RDprint1;
  // The settings are read before the print and compared with themselves afterwards, so the test
  // holds whatever values the environment starts with.
  const auto linhas = rd.TamanhoQteLinhas();
  const auto colunas = rd.TamanhoQteColunas();
  const auto fonte = rd.FonteTamanhoPadrao();
  teste::Roda(a, ImprimeCertificadoSanitarioPradeval);
  EXPECT_EQ(rd.TamanhoQteLinhas(), linhas);
  EXPECT_EQ(rd.TamanhoQteColunas(), colunas);
  EXPECT_EQ(rd.FonteTamanhoPadrao(), fonte);
  EXPECT_TRUE(a.erros.empty());
}

}  // namespace
}  // namespace zumar::impressao
