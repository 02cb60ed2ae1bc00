/*
 * Prints the stand-alone Calvora guide from a form over the demo database and compares what
 * reached the report, by page, line and column, with the expected text. Each test builds its own
 * AmbienteAvulso with a number of typed items, sets the form's texts, calls Imprime, and only then
 * reads the writes and the page count. The first test pins a whole page; the others look up single
 * positions to cover page breaks, the filling with "X" and the memo's text. The environment also
 * fixes the print clock and clears it on destruction, so the printed date stays the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/guides/standalone/GuiasAvulsas.h"
#include "printing/guides/standalone/tests/ApoioGuia.h"

namespace zumar {
namespace {

using teste::AmbienteAvulso;
using teste::Repete;
using teste::W;

void Imprime(AmbienteAvulso& a) {
  // The guide takes a reference to the host's form pointer, so it needs a named variable of the
  // base type; the result of get() cannot bind to it.
  TF_CertificadoInspecaoAvulsa* variavel = a.form.get();
  ImprimeGuiaTransitoAvulsoCalvora(variavel);
}

// A full observation slice once the text is used up.
const std::string kX = Repete('X', 126);

TEST(GuiaAvulsoCalvora, PageAsLaidOut) {
  AmbienteAvulso a(3);
  a.form->nota_fiscal.SetText("5501");
  a.form->consignatario.SetText("CONSIGNATÁRIO");
  a.form->destino.SetText("DESTINO - UF");
  a.form->remetente.SetText("REMETENTE");
  a.form->embarcador.SetText("EMBARCADOR");
  a.form->ponto_embarque.SetText("PONTO");
  a.form->estabelecimento_origem.SetText("SIF 1234");
  a.form->numero_lacre.SetText("L-77");
  std::vector<std::string> esperado{
      W(12, 5, "ITEM 1"),           W(12, 76, "         10,000"), W(12, 96, "     1,00"),
      W(12, 115, "CAIXAS"),         W(13, 5, "ITEM 2"),           W(13, 76, "         20,000"),
      W(13, 96, "     2,00"),       W(13, 115, "CAIXAS"),         W(14, 5, "ITEM 3"),
      W(14, 76, "         30,000"), W(14, 96, "     3,00"),       W(14, 115, "CAIXAS"),
      W(15, 5, Repete('*', 74), 16)};
  // With an empty memo the observation still fills its fourteen body lines, 12 to 25; items and
  // asterisks took 12 to 15 here.
  for (int l = 16; l <= 25; ++l) esperado.push_back(W(l, 5, kX));
  for (const auto& e : std::vector<std::string>{W(27, 18, "5501"),
                                                W(27, 58, "1"),
                                                W(27, 122, "0 GRAUS"),
                                                W(27, 76, "         60,000"),
                                                W(27, 96, "     6,00"),
                                                W(29, 28, "PONTO"),
                                                W(29, 84, "REMETENTE"),
                                                W(31, 28, "CARIMBO OFICIAL"),
                                                W(31, 84, "CONSIGNATÁRIO"),
                                                W(32, 35, "SIF 1234"),
                                                W(32, 86, "EMBARCADOR"),
                                                W(34, 33, "PLACA: "),
                                                W(34, 84, "DESTINO - UF"),
                                                W(35, 35, "00:00:00"),
                                                W(35, 84, "L-77 / SIF 1234"),
                                                W(37, 74, "03"),
                                                W(39, 72, "PEMBORAL-MT"),
                                                W(39, 98, "05", 16),
                                                W(39, 110, "Dezembro", 16),
                                                W(39, 128, "2026", 16)}) {
    esperado.push_back(e);
  }
  Imprime(a);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_EQ(a.Escritas(1), esperado);
  EXPECT_TRUE(a.erros.empty());
}

TEST(GuiaAvulsoCalvora, ItemsMemoAndPages) {
  struct Caso {
    const char* name;
    int itens;
    std::string memo;
    int paginas;
    int asteriscos;  // line on page 1; 0 none
    // The observation's first line: page, line, text; then X lines up to 25.
    int pagina_obs;
    int linha_obs;
    std::string primeira;
    bool cidade_pagina1;
  };
  const std::string m50 = Repete('M', 50);
  const std::string m300 = Repete('N', 300);
  const Caso casos[] = {
      {"3 items and a memo of 50", 3, m50, 1, 15, 1, 16, "OBS:" + m50 + Repete('X', 72), true},
      {"12 items and a memo of 300", 12, m300, 2, 24, 1, 25, "OBS:" + Repete('N', 122), true},
      {"13 items and a memo: the observation goes to the next page", 13, "TEXTO", 2, 25, 2, 12,
       "OBS:TEXTO" + Repete('X', 117), true},
      {"15 items and a memo: page 1 closed without the town", 15, "TEXTO", 2, 0, 2, 12,
       "OBS:TEXTO" + Repete('X', 117), false},
      {"15 items and an empty memo: one page", 15, "", 1, 0, 0, 0, "", true},
      {"no items", 0, "AB", 1, 0, 1, 12, "OBS:AB" + Repete('X', 120), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteAvulso a(c.itens);
    a.form->observacao.SetText(c.memo.c_str());
    Imprime(a);
    ASSERT_EQ(a.Paginas(), c.paginas);
    if (c.asteriscos > 0) {
      EXPECT_EQ(a.Em(1, c.asteriscos, 5), Repete('*', 74));
    }
    if (c.pagina_obs > 0) {
      EXPECT_EQ(a.Em(c.pagina_obs, c.linha_obs, 5), c.primeira);
      EXPECT_EQ(a.Em(c.paginas, 25, 5), kX);
      EXPECT_EQ(a.Em(c.paginas, 26, 5), "");
    }
    EXPECT_EQ(a.Em(1, 39, 72), c.cidade_pagina1 ? "PEMBORAL-MT" : "");
    EXPECT_EQ(a.Em(c.paginas, 39, 72), "PEMBORAL-MT");
    EXPECT_EQ(a.Em(c.paginas, 31, 28), "CARIMBO OFICIAL");
  }
}

// The label and memo make 304 characters, cut into 126, 126 and 52.
TEST(GuiaAvulsoCalvora, LongObservationGoesOnOnTheNextPage) {
  AmbienteAvulso a(12);
  a.form->observacao.SetText(Repete('N', 300).c_str());
  Imprime(a);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 24, 5), Repete('*', 74));
  EXPECT_EQ(a.Em(1, 25, 5), "OBS:" + Repete('N', 122));
  EXPECT_EQ(a.Em(1, 27, 76), "        780,000");
  EXPECT_EQ(a.Em(2, 12, 5), Repete('N', 126));
  EXPECT_EQ(a.Em(2, 13, 5), Repete('N', 52) + Repete('X', 74));
  EXPECT_EQ(a.Em(2, 14, 5), kX);
  // Totals start again on each page, and page 2 has no items.
  EXPECT_EQ(a.Em(2, 27, 76), "          0,000");
}

TEST(GuiaAvulsoCalvora, LineBreaksPrintAsBlanksAndTheMemoStays) {
  AmbienteAvulso a(1);
  a.form->observacao.SetText("UM\r\nDOIS");
  Imprime(a);
  // CR and LF each become one blank, so the width stays 126: 12 characters of text and 114 of "X".
  EXPECT_EQ(a.Em(1, 14, 5), "OBS:UM  DOIS" + Repete('X', 114));
  EXPECT_EQ(Texto(*a.form->Memo1), "UM\r\nDOIS");
}

}  // namespace
}  // namespace zumar
