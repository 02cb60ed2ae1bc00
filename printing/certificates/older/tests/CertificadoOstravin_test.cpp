/*
 * Runs the Ostravin routine on the demo database and checks the recorded writes by page, line and
 * column. The cases cover separate pages per invoice, the choice of orders by grid selection, an
 * empty selection, page breaks around the twelfth body line and the cutting of the observation.
 * The orders given to the environment prepare the form, but the grid's selected rows decide what
 * is printed. Tests that say nothing about the selection use the one the environment provides.
 */
#include "printing/certificates/older/CertificadoOstravin.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/certificates/older/tests/ApoioAntigos.h"
#include "printing/common/PassosImpressao.h"

namespace zumar::impressao {
namespace {

using teste::AmbienteImpressao;

const std::string kMeio = "CAMINHÃO FRIGORÍFICO SCANIA R450 PLACA: QBA1D23";

struct Escrita {
  int pagina, linha, coluna;
  std::string texto;
};

TEST(CertificadoOstravin, PrintsEachInvoiceOnItsOwnPages) {
  AmbienteImpressao a({601, 602});
  teste::Roda(a, ImprimeCertificadoSanitarioOstravin);
  ASSERT_EQ(teste::Paginas(a), 2);
  // The stars are expected on page 2 and not after the rows of page 1, since they follow the last
  // invoice. The block's quantity total stands at column 96, one to the left of the rows' column
  // 97.
  const Escrita casos[] = {
      {1, 11, 9, "CARNE BOVINA"},
      {1, 11, 76, "     24.000,000"},
      {1, 11, 97, "  1.200,00"},
      {1, 11, 110, "CAIXAS"},
      {1, 12, 97, "    800,00"},
      {1, 13, 9, ""},
      {1, 24, 22, "10451"},
      {1, 24, 52, "0"},
      {1, 24, 76, "     40.000,000"},
      {1, 24, 96, "  2.000,00"},
      {1, 24, 116, "0 GRAUS"},
      {1, 26, 86, "FRIGORÍFICO ZUMAR S.A."},
      {1, 27, 86, "ORIENT MEAT TRADING LTD"},
      {1, 28, 86, "FRIGORÍFICO ZUMAR S.A."},
      {1, 28, 30, ""},
      {1, 29, 29, kMeio},
      {1, 29, 86, "HONG KONG - EX"},
      {1, 30, 30, "00:00:00"},
      {1, 30, 86, "LC-889120"},
      {1, 31, 61, "03"},
      {1, 34, 76, "05"},
      {1, 34, 86, "Dezembro"},
      {1, 34, 126, "26"},
      {2, 11, 76, "     20.000,000"},
      {2, 12, 9, std::string(73, '*')},
      {2, 24, 22, "10452"},
      {2, 24, 76, "     20.000,000"},
      {2, 27, 86, "GULF FOOD IMPORTS LLC"},
      {2, 29, 86, "DUBAI - EX"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.pagina) + ":" + std::to_string(c.linha) + "," +
                 std::to_string(c.coluna));
    EXPECT_EQ(a.Em(c.pagina, c.linha, c.coluna), c.texto);
  }
  EXPECT_EQ(teste::Conta(a, "CONTINUA..."), 0);
  EXPECT_TRUE(a.erros.empty());
}

TEST(CertificadoOstravin, OrderListComesFromTheGridSelection) {
  AmbienteImpressao a({601, 602});
  // Selection numbers start at 1, so this picks the first order, 601. The routine must replace the
  // order list stored under key 0 with that order alone, and 602 must not print.
  a.form->grid_pedidos.selecionadas = {1};
  teste::Roda(a, ImprimeCertificadoSanitarioOstravin);
  EXPECT_EQ(a.fixture.Text("SELECT GROUP_CONCAT(NUMERO) FROM ZUMAR__CLAUSULA_IN WHERE CHAVE = 0"),
            "601");
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 24, 22), "10451");
}

TEST(CertificadoOstravin, NoSelectionPrintsTheObservationAndAnEmptyBlock) {
  AmbienteImpressao a({601, 602});
  a.form->grid_pedidos.selecionadas.clear();
  a.form->observacoes.SetText("OBSERVAÇÃO");
  teste::Roda(a, ImprimeCertificadoSanitarioOstravin);
  EXPECT_EQ(a.fixture.Real("SELECT COUNT(*) FROM ZUMAR__CLAUSULA_IN WHERE CHAVE = 0"), 0.0);
  EXPECT_EQ(teste::Paginas(a), 1);
  // With no rows there is no star line either, so the memo takes the first body line, 11.
  EXPECT_EQ(a.Em(1, 11, 9), "OBSERVAÇÃO");
  EXPECT_EQ(a.Em(1, 24, 22), "");
  EXPECT_EQ(a.Em(1, 24, 76), FormataPeso(0, 15));
  EXPECT_EQ(a.Em(1, 24, 96), FormataQuantidade(0, 10));
  EXPECT_EQ(a.Em(1, 29, 86), "");
}

TEST(CertificadoOstravin, BreaksAfterTwelveBodyLines) {
  struct Caso {
    const char* name;
    int produtos;  // of the one invoice
    const char* memo;
    int paginas;
    int linha_estrelas;    // on the last page, 0 none
    int linha_observacao;  // on the last page, 0 none
    bool empresa;          // the company beside the shipper on page 1
    int linha_continua;    // on page 1, 0 none
  };
  const Caso casos[] = {
      {"12 rows, empty memo", 12, "", 1, 0, 0, false, 0},
      {"13 rows", 13, "", 2, 12, 0, false, 22},
      {"12 rows and a memo", 12, "OBS", 2, 0, 11, true, 22},
      {"11 rows and a memo", 11, "OBS", 2, 0, 11, false, 21},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    // Invoice 701 already has two products, so 12 rows need 10 more.
    teste::AcrescentaProdutosNota(a, 701, c.produtos - 2);
    a.form->observacoes.SetText(c.memo);
    teste::Roda(a, ImprimeCertificadoSanitarioOstravin);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    // LinhaDe gives 0 when the text is absent, which matches the 0 used for "none" in the table.
    EXPECT_EQ(teste::LinhaDe(a, 1, 124, "CONTINUA..."), c.linha_continua);
    EXPECT_EQ(a.Em(1, 24, 22), "10451");
    EXPECT_EQ(teste::Conta(a, "CONTINUA..."), c.paginas - 1);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 9, std::string(73, '*')), c.linha_estrelas);
    EXPECT_EQ(teste::LinhaDe(a, c.paginas, 9, "OBS"), c.linha_observacao);
    EXPECT_EQ(a.Em(1, 28, 30), c.empresa ? "FRIGORÍFICO ZUMAR S.A." : "");
  }
}

TEST(CertificadoOstravin, ObservationInUpToThreeLinesOf126) {
  struct Caso {
    const char* name;
    int tamanho;
    int linhas;
  };
  // 253 is two full lines plus one character, hence three lines; 400 would need four and is cut to
  // three. The one-character limit applies to the whole text: the single character left over from
  // 127 still gets its line.
  const Caso casos[] = {{"one character is not printed", 1, 0},
                        {"126 characters", 126, 1},
                        {"127 characters", 127, 2},
                        {"253 characters", 253, 3},
                        {"400 characters", 400, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({602});
    a.form->observacoes.SetText(std::string(c.tamanho, 'A').c_str());
    teste::Roda(a, ImprimeCertificadoSanitarioOstravin);
    EXPECT_EQ(a.Em(1, 12, 9), std::string(73, '*'));
    for (int i = 0; i < c.linhas; ++i) EXPECT_NE(a.Em(1, 13 + i, 9), "") << i;
    // The line after the expected ones must be empty; this is what catches a fourth line in the
    // 400-character case.
    EXPECT_EQ(a.Em(1, 13 + c.linhas, 9), "");
  }
}

}  // namespace
}  // namespace zumar::impressao
