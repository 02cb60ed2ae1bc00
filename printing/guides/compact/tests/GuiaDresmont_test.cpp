#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/compact/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using teste::AmbienteGuia;
using teste::Asteriscos;

const char* kValidade = "'FAB 01/11/2026 VAL 01/11/2027'";

TEST(GuiaDresmont, PageAsWritten) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("linha a\r\nlinha b");
  a.form->obs_geral.SetText("ignorada");
  a.form->hora_lacre.hora = 0.25;
  a.Imprime(&ImprimeGuiaTransitoDresmont);
  std::vector<std::string> esperado{
      "15,7:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "15,93:     20.000,000",
      "15,113: 1.000,00",
      "15,130:CAIXAS",
      // Memo1 alone.
      "16,7:OBS: linha a linha b" + Asteriscos(150 - 20),
  };
  for (int linha = 17; linha <= 36; ++linha) {
    esperado.push_back(std::to_string(linha) + ",7:" + Asteriscos(150));
  }
  const std::vector<std::string> rodape{
      "38,20:10452",
      "38,78:0",
      "38,93:     20.000,000",
      "38,130:0 GRAUS",
      "41,29:PEMBORAL-MT",
      "41,96:FRIGORÍFICO ZUMAR S.A.",
      "42,28:ZUMAR",
      "42,98:GULF FOOD IMPORTS LLC",
      "43,35:FRIGORÍFICO ZUMAR - MATRIZ",
      "43,95:FRIGORÍFICO ZUMAR S.A.",
      "44,28:RODOVIÁRIO",
      "44,93:DUBAI-EX",
      "46,25:LC-889120",
      "45,43:06:00:00",
      "47,94:03",
      "51,67:             PEMBORAL-MT",
      "51,115:05",
      "51,124:Dezembro",
      "51,152:2026",
  };
  esperado.insert(esperado.end(), rodape.begin(), rodape.end());
  EXPECT_EQ(a.Escritas(1), esperado);
  // The year past the design width is on the page the host opened.
  EXPECT_TRUE(a.erros.empty());
  EXPECT_EQ(a.Fonte(1, 51, 152), 16);
  EXPECT_EQ(a.Fonte(1, 46, 25), 64);
}

TEST(GuiaDresmont, PageBreaks) {
  struct Caso {
    const char* name;
    int linhas;
    bool validade;
    int paginas;
    int linha_continua;  // 0: none
  };
  const Caso casos[] = {
      {"21 rows fill the page", 21, false, 1, 0},
      {"22 rows: the 22nd line never takes a row", 22, false, 2, 36},
      {"21 rows with validity lines", 21, true, 2, 37},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    a.SemObservacaoPedido();
    if (c.validade) {
      a.DefineValidade(kValidade);
      a.form->imprime_validade.marcado = true;
    }
    a.Imprime(&ImprimeGuiaTransitoDresmont);
    EXPECT_EQ(a.Paginas(), c.paginas);
    for (int linha : {36, 37}) {
      EXPECT_EQ(a.Em(1, linha, 135), linha == c.linha_continua ? "CONTINUA..." : "");
    }
    // No product line below line 36.
    EXPECT_EQ(a.Em(1, 37, 7), "");
    EXPECT_EQ(a.Em(1, 37, 93), "");
  }
}

TEST(GuiaDresmont, ValidityLineUnderTheRow) {
  struct Caso {
    const char* name;
    std::string expressao;
    bool marcado;
    std::string linha16;
  };
  const std::string longa(160, 'V');
  const Caso casos[] = {
      {"ticked", kValidade, true, "FAB 01/11/2026 VAL 01/11/2027" + Asteriscos(150 - 29)},
      {"not ticked", kValidade, false, Asteriscos(150)},
      {"blank text", "'   '", true, Asteriscos(150)},
      {"150 characters or more print whole", "'" + longa + "'", true, longa},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.SemObservacaoPedido();
    a.DefineValidade(c.expressao);
    a.form->imprime_validade.marcado = c.marcado;
    a.Imprime(&ImprimeGuiaTransitoDresmont);
    EXPECT_EQ(a.Em(1, 16, 7), c.linha16);
    EXPECT_EQ(a.Em(1, 36, 7), Asteriscos(150));
  }
}

TEST(GuiaDresmont, RowOnThe21stLineWithValidityBreaksBeforeTheNext) {
  AmbienteGuia a(12);
  a.SemObservacaoPedido();
  // Rows with validity lines: row k on lines 15 + 2k and 16 + 2k.
  a.DefineValidade(kValidade);
  a.form->imprime_validade.marcado = true;
  a.Imprime(&ImprimeGuiaTransitoDresmont);
  EXPECT_EQ(a.Em(1, 35, 7), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(1, 36, 7).substr(0, 3), "FAB");
  EXPECT_EQ(a.Em(1, 37, 135), "CONTINUA...");
  EXPECT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(2, 15, 7), "SEBO BOVINO INDUSTRIAL");
}

TEST(GuiaDresmont, ObservationSlicesOf150) {
  for (int extra : {0, 1}) {
    SCOPED_TRACE(extra ? "W + 1" : "W");
    AmbienteGuia a(0);
    a.SemObservacaoPedido();
    const std::string texto(static_cast<std::size_t>(145 + extra), 'x');
    a.form->observacoes.SetText(texto.c_str());
    a.Imprime(&ImprimeGuiaTransitoDresmont);
    EXPECT_EQ(a.Em(1, 15, 7), "OBS: " + std::string(145, 'x'));
    EXPECT_EQ(a.Em(1, 16, 7), extra ? "x" + Asteriscos(149) : Asteriscos(150));
  }
}

TEST(GuiaDresmont, ObservationOnTheLastFreeLine) {
  AmbienteGuia a(21);
  a.SemObservacaoPedido();
  a.form->observacoes.SetText("NOTA");
  a.Imprime(&ImprimeGuiaTransitoDresmont);
  EXPECT_EQ(a.Em(1, 36, 7), "OBS: NOTA" + Asteriscos(141));
  EXPECT_EQ(a.Paginas(), 1);
}

TEST(GuiaDresmont, ObservationPastTheBodyOpensASecondPage) {
  AmbienteGuia a(22);
  a.SemObservacaoPedido();
  a.form->observacoes.SetText("NOTA");
  a.Imprime(&ImprimeGuiaTransitoDresmont);
  EXPECT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(2, 15, 7), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(2, 16, 7), "OBS: NOTA" + Asteriscos(141));
  EXPECT_EQ(a.Em(2, 38, 93), "         10,000");
}

TEST(GuiaDresmont, BillingMethodCLeavesTheOriginOut) {
  struct Caso {
    const char* name;
    const char* metodo;
    bool desdobramento;
    const char* origem;
  };
  const Caso casos[] = {
      {"method C", "METODO_C", false, ""},
      {"method C with transfer split", "METODO_C", true, "ORIGEM T"},
      {"other method", "METODO_A", false, "FRIGORÍFICO ZUMAR - MATRIZ"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.Configura(c.metodo);
    a.form->desdobramento.marcado = c.desdobramento;
    a.form->estabelecimento_origem.SetText("ORIGEM T");
    a.Imprime(&ImprimeGuiaTransitoDresmont);
    EXPECT_EQ(a.Em(1, 43, 35), c.origem);
    if (!c.desdobramento) EXPECT_EQ(a.Em(1, 43, 95), "FRIGORÍFICO ZUMAR S.A.");
  }
}

TEST(GuiaDresmont, QuantityIsSummedAndHandedOverButNotPrinted) {
  AmbienteGuia a(3);
  a.form->vias.SetValue(0);
  a.Imprime(&ImprimeGuiaTransitoDresmont);
  EXPECT_EQ(a.Form().QuantidadeAcumulada, 1002);
  EXPECT_EQ(a.Form().PesoAcumulado, 20020);
  for (const auto& e : a.Escritas(1)) EXPECT_EQ(e.find("1.002"), std::string::npos) << e;
  EXPECT_EQ(a.Em(1, 47, 94), "");
}

}  // namespace
}  // namespace zumar
