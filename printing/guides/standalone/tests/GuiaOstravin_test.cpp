#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/guides/standalone/GuiasAvulsas.h"
#include "printing/guides/standalone/tests/ApoioGuia.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Repete;
using teste::W;

void Ostravin(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeGuiaTransitoOstravin(variavel);
}

// The observation lines of a page: line -> text at column 9.
std::vector<int> LinhasObservacao(const AmbienteImpressao& a, int pagina) {
  std::vector<int> linhas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina && e.coluna == 9 && e.fonte == 16 && e.texto.rfind(" ", 0) == 0) {
      linhas.push_back(e.linha);
    }
  }
  return linhas;
}

TEST(GuiaOstravin, RowsMemoAndPages) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int paginas;
    int linha_asteriscos;  // on page 1; 0 none
    std::vector<int> observacao_1;
    std::vector<int> observacao_2;
    int origem_1;  // column of the origin establishment on page 1
  };
  const Caso casos[] = {
      {"3 rows, empty memo: eight X lines fill the page",
       3,
       "",
       1,
       14,
       {15, 16, 17, 18, 19, 20, 21, 22},
       {},
       30},
      {"12 rows and a memo: the observation on page 2",
       12,
       "OBSERVAÇÃO",
       2,
       0,
       {},
       {11, 12, 13, 14, 15, 16, 17, 18},
       30},
      {"12 rows, empty memo: the first X line closes page 1",
       12,
       "",
       2,
       0,
       {},
       {11, 12, 13, 14, 15, 16, 17, 18},
       30},
      {"20 rows: page 1 closed among the products", 20, "", 3, 0, {}, {20, 21, 22}, 24},
      {"no rows", 0, "ABC", 1, 0, {11, 12, 13, 14, 15, 16, 17, 18}, {}, 30},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({604});
    a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = 'ORIGEM'");
    teste::PedidoHostComLinhas(a, c.linhas);
    a.form->observacoes.SetText(c.memo);
    Ostravin(a);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    if (c.linha_asteriscos > 0) {
      EXPECT_EQ(teste::EscritasEntre(a, 1, c.linha_asteriscos, c.linha_asteriscos).back(),
                W(c.linha_asteriscos, 9, Repete('*', 74), 16));
    }
    EXPECT_EQ(LinhasObservacao(a, 1), c.observacao_1);
    if (c.paginas > 1) {
      EXPECT_EQ(LinhasObservacao(a, 2), c.observacao_2);
    }
    EXPECT_EQ(a.Em(1, 28, c.origem_1), c.linhas > 0 ? "ORIGEM" : "");
    EXPECT_EQ(a.Em(c.paginas, 28, 30), c.linhas > 0 ? "ORIGEM" : "");
  }
}

TEST(GuiaOstravin, PageAsLaidOut) {
  AmbienteImpressao a({604});
  teste::PedidoHostComLinhas(a, 2);
  a.form->observacoes.SetText("CARGA LACRADA");
  a.form->hora_lacre.hora = 0.5;
  Ostravin(a);
  ASSERT_EQ(teste::Paginas(a), 1);
  const auto escritas = teste::Escritas(a, 1);
  const std::vector<std::string> inicio(escritas.begin(), escritas.begin() + 11);
  EXPECT_EQ(inicio, (std::vector<std::string>{
                        W(11, 9, "ITEM 1"), W(11, 76, "         10,000"), W(11, 97, "     1,00"),
                        W(11, 110, "CAIXAS"), W(12, 9, "ITEM 2"), W(12, 76, "         20,000"),
                        W(12, 97, "     2,00"), W(12, 110, "CAIXAS"), W(13, 9, Repete('*', 74), 16),
                        W(14, 5, "OBS:", 16),
                        W(14, 9,
                          " " + JustificaTexto("CARGA LACRADA X X X X X X X X X X X X X X "
                                               "X X X X X X X X X X X X X X X X X X X X X "
                                               "X X X X X X X X",
                                               74),
                          16)}));
  EXPECT_EQ(a.Em(1, 24, 76), "         30,000");
  EXPECT_EQ(a.Em(1, 24, 96), "      3,00");
  EXPECT_EQ(a.Em(1, 30, 30), "12:00:00");
  EXPECT_EQ(a.Em(1, 31, 61), "03");
  EXPECT_EQ(a.Em(1, 34, 78), "05");
  EXPECT_EQ(a.Em(1, 34, 88), "Dezembro");
  EXPECT_EQ(a.Em(1, 34, 128), "26");
  // The label only on the first observation line.
  int rotulos = 0;
  for (const auto& e : a.form->relatorio.Escritas()) rotulos += e.texto == "OBS:";
  EXPECT_EQ(rotulos, 1);
}

TEST(GuiaOstravin, LabelAgainOnAContinuationPage) {
  AmbienteImpressao a({604});
  teste::PedidoHostComLinhas(a, 5);
  a.form->observacoes.SetText("TEXTO");
  Ostravin(a);
  // Rows on 11 to 15, stars on 16, observation lines 17 to 22 and then 11, 12.
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 17, 5), "OBS:");
  EXPECT_EQ(a.Em(2, 11, 5), "OBS:");
  EXPECT_EQ(LinhasObservacao(a, 2), (std::vector<int>{11, 12}));
}

// The memo keeps what the user typed: a second print gives the same guide.
TEST(GuiaOstravin, MemoIsLeftAsTypedAndASecondPrintIsTheSame) {
  AmbienteImpressao a({604});
  teste::PedidoHostComLinhas(a, 3);
  a.form->observacoes.SetText("  CARGA LACRADA  ");
  Ostravin(a);
  EXPECT_EQ(Texto(*a.Form().Memo1), "  CARGA LACRADA  ");
  const auto primeira = a.form->relatorio.Escritas().size();
  const auto pagina1 = teste::Escritas(a, 1);
  a.form->rdprint1.AbreRelatorio();
  Ostravin(a);
  EXPECT_EQ(a.form->relatorio.Escritas().size(), primeira);
  EXPECT_EQ(teste::Escritas(a, 1), pagina1);
}

TEST(GuiaOstravin, ObservationLinesAreCutOrWidenedTo74) {
  AmbienteImpressao a({604});
  teste::PedidoHostComLinhas(a, 1);
  const std::string longa = Repete('L', 90);
  a.form->observacoes.SetText(longa.c_str());
  Ostravin(a);
  EXPECT_EQ(a.Em(1, 13, 9), " " + Repete('L', 74));
}

}  // namespace
}  // namespace zumar
