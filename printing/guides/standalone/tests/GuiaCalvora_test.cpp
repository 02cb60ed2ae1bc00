#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/guides/standalone/GuiasAvulsas.h"
#include "printing/guides/standalone/tests/ApoioGuia.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Repete;
using teste::W;

void Calvora(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeGuiaTransitoCalvora(variavel);
}

std::string ClausulaIn(AmbienteImpressao& a) {
  return a.fixture
      .Text(
          "SELECT GROUP_CONCAT(NUMERO, ',') FROM (SELECT NUMERO FROM ZUMAR__CLAUSULA_IN "
          "WHERE CHAVE = 0 ORDER BY NUMERO)")
      .value_or("");
}

// Order 601 with a second invoice (10455, to customer 202) of `linhas`
// products, after invoice 701's own `linhas_primeira`.
void DuasNotas(AmbienteImpressao& a, int linhas_primeira, int linhas) {
  a.fixture.Insert("ZUMAR_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 705},
                                            {"CODIGO_CLIENTE", 202},
                                            {"CODIGO_EMPRESA", 1},
                                            {"DATA_EMISSAO", "2026-11-27 00:00:00"},
                                            {"MARCA", "ZUMAR"},
                                            {"NOTA_SAIDA", 10455},
                                            {"SEQUENCIAL_PEDIDO", 601},
                                            {"SEQUENCIAL_ROMANEIO", 301},
                                            {"SITUACAO", "G"},
                                            {"SERIE", "1"}});
  teste::NotaComLinhas(a, linhas_primeira, 701, "PRODUTO A");
  teste::NotaComLinhas(a, linhas, 705, "PRODUTO B");
}

TEST(GuiaCalvora, InListHoldsTheSelectedOrdersOnly) {
  struct Caso {
    const char* name;
    std::vector<int> selecionadas;  // grid rows, from 1
    std::string lista;
    int paginas;
  };
  const Caso casos[] = {
      {"both orders", {2, 1}, "601,602", 2},
      {"the second order", {2}, "602", 1},
      {"none: an empty guide", {}, "", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601, 602});
    a.fixture.Exec("INSERT INTO ZUMAR__CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 999)");
    a.form->grid_pedidos.selecionadas = c.selecionadas;
    Calvora(a);
    EXPECT_EQ(ClausulaIn(a), c.lista);
    EXPECT_EQ(teste::Paginas(a), c.paginas);
  }
}

TEST(GuiaCalvora, InstallsItsReportQueryOneClauseALine) {
  AmbienteImpressao a({601});
  Calvora(a);
  auto& q = *a.Form().Q_Relatorio;
  ASSERT_GT(q.SQLCount(), 1);
  std::string sql;
  for (int i = 0; i < q.SQLCount(); ++i) sql += std::string(i ? " " : "") + q.SQLLine(i);
  EXPECT_EQ(sql.find("NOTA_INI"), std::string::npos);
  EXPECT_EQ(sql.find("EMPRESA.SIF"), std::string::npos);
  EXPECT_NE(sql.find("ROMANEIO.NUMERO_LACRE , NOTA.NOTA_SAIDA NOTAS , DECODE(NVL(C.QUANTIDADE"),
            std::string::npos);
  EXPECT_NE(sql.find(", NOTA.DATA_EMISSAO , PROD.SIF , PROD.CODIGO_PRODUTO , "
                     "PED.SEQUENCIAL_PEDIDO FROM ZUMAR_MAT.NOTA_SAIDA NOTA"),
            std::string::npos);
  EXPECT_NE(sql.find("GROUP BY PROD.DESCRICAO_CERTIFICADO , PROD.DESCRICAO_FATURAMENTO , "
                     "PROD.ESPECIE_VOLUME , PROD.CODIGO_PRODUTO ,"),
            std::string::npos);
  EXPECT_NE(sql.find(", NOTA.DATA_EMISSAO , NOTA.NOTA_SAIDA , PED.SEQUENCIAL_PEDIDO , PROD.SIF , "
                     "C.QUANTIDADE , C.PERCENTUAL , C.DESCRICAO ) TMP ORDER BY NOTAS, "
                     "SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO"),
            std::string::npos);
  EXPECT_EQ(std::string(q.SQLLine(0)), "SELECT TMP.*");
}

// Each invoice on its own page, closed by the invoice block with its own
// data, never the next invoice's.
TEST(GuiaCalvora, EveryInvoiceStartsAPage) {
  AmbienteImpressao a({601});
  DuasNotas(a, 3, 3);
  a.form->observacoes.SetText("");
  Calvora(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 12, 5), "PRODUTO A1");
  EXPECT_EQ(a.Em(1, 14, 5), "PRODUTO A3");
  EXPECT_EQ(
      teste::EscritasEntre(a, 1, 15, 39),
      (std::vector<std::string>{
          W(24, 22, "10451"), W(24, 52, "0"), W(24, 76, "        600,000"), W(24, 97, "      6,00"),
          W(24, 116, "0 GRAUS"), W(26, 86, "FRIGORÍFICO ZUMAR S.A."),
          W(27, 86, "ORIENT MEAT TRADING LTD"), W(28, 86, "FRIGORÍFICO ZUMAR S.A."),
          W(29, 29, "CAMINHÃO FRIGORÍFICO SCANIA R450 PLACA: QBA1D23"), W(29, 86, "HONG KONG - EX"),
          W(30, 30, "00:00:00"), W(30, 86, "LC-889120"), W(31, 61, "03"), W(34, 76, "05", 16),
          W(34, 86, "Dezembro", 16), W(34, 126, "26", 16)}));
  EXPECT_EQ(a.Em(2, 12, 5), "PRODUTO B1");
  EXPECT_EQ(a.Em(2, 15, 5), Repete('*', 74));
  EXPECT_EQ(
      teste::EscritasEntre(a, 2, 27, 39),
      (std::vector<std::string>{
          W(27, 18, "10455"), W(27, 58, "0"), W(27, 122, "0 GRAUS"), W(27, 76, "        600,000"),
          W(27, 96, "     6,00"), W(29, 28, "PEMBORAL - MT"), W(29, 84, "FRIGORÍFICO ZUMAR S.A."),
          W(31, 28, "CARIMBO OFICIAL"), W(31, 84, "ORIENT MEAT TRADING LTD"),
          W(32, 35, "FRIGORÍFICO ZUMAR - MATRIZ"), W(32, 86, "FRIGORÍFICO ZUMAR S.A."),
          W(34, 33, "CAMINHÃO FRIGORÍFICO SCANIA R450 PLACA: QBA1D23"), W(34, 84, "DUBAI - EX"),
          W(35, 35, "00:00:00"), W(35, 84, "LC-889120 / S.I.F 1234"), W(37, 74, "03"),
          W(39, 98, "05", 16), W(39, 110, "Dezembro", 16), W(39, 128, "2026", 16)}));
}

TEST(GuiaCalvora, SixteenProductsOfOneInvoice) {
  AmbienteImpressao a({601});
  teste::NotaComLinhas(a, 16);
  Calvora(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 26, 5), "PRODUTO 15");
  EXPECT_EQ(a.Em(1, 27, 18), "10451");
  EXPECT_EQ(a.Em(1, 27, 76), FormataPeso(100.0 * 15 * 16 / 2, 15));
  EXPECT_EQ(a.Em(1, 24, 22), "");  // no invoice block
  EXPECT_EQ(a.Em(2, 12, 5), "PRODUTO 16");
  EXPECT_EQ(a.Em(2, 27, 76), FormataPeso(1600, 15));
}

// The observation lines: "OBS:" at column 5 on the first and on the first of
// a new page, slices of the filled memo at column 9 while P < 631.
std::vector<std::string> Observacao(const AmbienteImpressao& a, int pagina) {
  std::vector<std::string> linhas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina && e.linha < 27 &&
        ((e.coluna == 5 && e.texto == "OBS:") || (e.coluna == 9 && e.fonte == 16))) {
      linhas.push_back(W(e.linha, e.coluna, e.texto.substr(0, 12), e.fonte));
    }
  }
  return linhas;
}

TEST(GuiaCalvora, ObservationLinesAndTheirPages) {
  struct Caso {
    const char* name;
    int linhas;
    std::string memo;
    int paginas;
    std::vector<std::string> pagina1;
    std::vector<std::string> pagina2;
  };
  const std::string memo200 = Repete('M', 200);
  const Caso casos[] = {
      {"empty memo: no observation", 3, "", 1, {}, {}},
      {"3 rows and a memo of 200: five slices, ten lines over two pages",
       3,
       memo200,
       2,
       {W(16, 5, "OBS:"), W(16, 9, "MMMMMMMMMMMM", 16), W(17, 9, "MMMMMMMMMMMM", 16),
        W(18, 9, "X X X X X X ", 16), W(19, 9, "X X X X X X ", 16), W(20, 9, "X X X X X X ", 16)},
       {W(12, 5, "OBS:")}},
      {"5 rows: page closed at line 24, the rest from line 12",
       5,
       "CURTO",
       2,
       {W(18, 5, "OBS:"), W(18, 9, "CURTO X X X ", 16), W(19, 9, "X X X X X X ", 16),
        W(20, 9, "X X X X X X ", 16), W(21, 9, "X X X X X X ", 16), W(22, 9, "X X X X X X ", 16)},
       {W(12, 5, "OBS:")}},
      {"13 rows: the observation does not print over the lower block",
       13,
       "CURTO",
       2,
       {},
       {W(12, 5, "OBS:"), W(12, 9, "CURTO X X X ", 16), W(13, 9, "X X X X X X ", 16),
        W(14, 9, "X X X X X X ", 16), W(15, 9, "X X X X X X ", 16), W(16, 9, "X X X X X X ", 16)}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::NotaComLinhas(a, c.linhas);
    a.form->observacoes.SetText(c.memo.c_str());
    Calvora(a);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    EXPECT_EQ(Observacao(a, 1), c.pagina1);
    if (c.paginas > 1) {
      EXPECT_EQ(Observacao(a, 2), c.pagina2);
    }
    // No observation line where the invoice block goes.
    for (const auto& e : a.form->relatorio.Escritas()) {
      if (e.linha >= 24 && e.linha <= 26) {
        EXPECT_FALSE(e.texto == "OBS:" || (e.coluna == 9 && e.fonte == 16)) << e.texto;
      }
    }
  }
}

TEST(GuiaCalvora, MemoIsLeftAsTypedAndASecondPrintIsTheSame) {
  AmbienteImpressao a({601});
  a.form->observacoes.SetText(" CARGA LACRADA\r\nSEM AVARIAS ");
  Calvora(a);
  EXPECT_EQ(Texto(*a.Form().Memo1), " CARGA LACRADA\r\nSEM AVARIAS ");
  EXPECT_EQ(a.Em(1, 15, 9).substr(0, 30), "CARGA LACRADA  SEM AVARIAS X X");
  const auto primeira = a.form->relatorio.Escritas();
  a.form->rdprint1.AbreRelatorio();
  Calvora(a);
  ASSERT_EQ(a.form->relatorio.Escritas().size(), primeira.size());
  for (std::size_t i = 0; i < primeira.size(); ++i) {
    EXPECT_EQ(a.form->relatorio.Escritas()[i].texto, primeira[i].texto);
  }
}

}  // namespace
}  // namespace zumar
