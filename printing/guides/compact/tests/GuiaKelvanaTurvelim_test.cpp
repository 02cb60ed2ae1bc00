/*
 * Prints the Kelvana Turvelim guide, whose lower block has two forms: one for billing method C and
 * one for the other method tried here. Configura picks the method before Imprime runs. The body is
 * the same for both: twelve lines from 11 to 22, with rows, a line of asterisks if one fits, and
 * the memo behind its label. The two blocks differ in the list of SIF numbers, the order's
 * observation, the date lines and the totals of a page without rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/compact/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using teste::AmbienteGuia;
using teste::Asteriscos;

// The complete page of the block used when method C is not set. The brand, the origin and the list
// of numbers are all present, and the year is printed with four digits.
TEST(GuiaKelvanaTurvelim, PageAsWritten) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("linha a\r\nlinha b");
  a.form->hora_lacre.hora = 0.25;
  a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
  // The origin is cut to 24 characters, columns 22 to 45, which leaves column 46 blank before the
  // first number at 47. The seal time of 0.25 is a quarter of a day, 06:00:00.
  const std::vector<std::string> esperado{
      "11,2:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "11,68:     20.000,000",
      "11,92: 1.000,00",
      "11,108:CAIXAS",
      "12,2:" + Asteriscos(76),
      "13,6:      linha a",
      "13,6:OBS : ",
      "14,6:      linha b",
      "24,20:10452",
      "24,50:0",
      "24,68:     20.000,000",
      "24,91: 1.000,00",
      "24,107:0 GRAUS",
      "26,21:PEMBORAL-MT",
      "26,84:FRIGORÍFICO ZUMAR S.A.",
      "27,20:ZUMAR",
      "27,85:GULF FOOD IMPORTS LLC",
      // The origin ends a blank before the list of numbers.
      "28,22:FRIGORÍFICO ZUMAR - MATR",
      "28,47:,1234",
      "28,84:FRIGORÍFICO ZUMAR S.A.",
      "29,20:RODOVIÁRIO",
      "29,79:DUBAI-EX",
      "30,83:LC-889120",
      "30,31:06:00:00",
      "31,59:03",
      "35,40:             PEMBORAL-MT",
      "35,81:05",
      "35,91:Dezembro",
      "36,120:2026",
  };
  EXPECT_EQ(a.Escritas(1), esperado);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_EQ(a.Fonte(1, 12, 2), 16);
  EXPECT_EQ(a.Fonte(1, 13, 6), 16);
  EXPECT_EQ(a.Fonte(1, 35, 40), 16);
  // The label stays visible over the line's leading blanks.
  EXPECT_EQ(a.Linha(1, 13), "     OBS : linha a");
}

TEST(GuiaKelvanaTurvelim, BillingMethodCBlock) {
  AmbienteGuia a(1);
  a.Configura("METODO_C");
  a.SegundoSif();
  a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
  const std::vector<std::string> esperado{
      "11,2:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "11,68:     20.000,000",
      "11,92: 1.000,00",
      "11,108:CAIXAS",
      "12,2:" + Asteriscos(76),  // fewer than twelve body lines used
      "24,20:10452",
      "24,50:0",
      "24,68:     20.000,000",
      "24,91: 1.000,00",
      "24,107:0 GRAUS",
      "26,21:PEMBORAL-MT",
      "26,84:FRIGORÍFICO ZUMAR S.A.",
      "27,20:ZUMAR",
      "27,85:GULF FOOD IMPORTS LLC",
      "28,28:S.I.F.",
      "28,33: 1234",
      "28,38: 4321",
      "28,84:FRIGORÍFICO ZUMAR S.A.",
      "29,20:RODOVIÁRIO",
      "29,79:DUBAI-EX",
      "30,83:LC-889120",
      "31,55:03",
      "32,10:HALAL.",
      "34,20:             PEMBORAL-MT",
      "34,70:05",
      "34,90:Dezembro",
      "34,115:26",
  };
  EXPECT_EQ(a.Escritas(1), esperado);
}

// Each number is written with one leading character, a comma or, under method C, a blank. That
// makes five characters, so the second number starts five columns after the first: 47 and 52 here,
// 33 and 38 under method C.
TEST(GuiaKelvanaTurvelim, SifListByMethod) {
  struct Caso {
    const char* name;
    const char* metodo;
    bool dois, vazio;
    std::vector<std::pair<int, std::string>> esperado;  // column, text on line 28
  };
  const Caso casos[] = {
      {"other method, two numbers", "METODO_A", true, false, {{47, ",1234"}, {52, ",4321"}}},
      {"other method, none", "METODO_A", false, true, {{47, ""}, {28, ""}}},
      {"method C, none", "METODO_C", false, true, {{28, "S.I.F."}, {33, ""}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.Configura(c.metodo);
    if (c.dois) a.SegundoSif();
    if (c.vazio) {
      // The numbers come from the lot entries, so emptying the table empties the list. Prepara
      // follows the DELETE, before the print.
      a.fixture.Exec("DELETE FROM ZUMAR_PCP__LOTE_ENTRADA");
      a.Prepara();
    }
    a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
    for (const auto& [coluna, texto] : c.esperado) EXPECT_EQ(a.Em(1, 28, coluna), texto);
  }
}

TEST(GuiaKelvanaTurvelim, PagesOfTwelveLinesWithoutContinua) {
  struct Caso {
    const char* name;
    int linhas;
    int paginas;
    int linha_asteriscos;  // on the last page, 0 for none
  };
  const Caso casos[] = {{"12 rows", 12, 1, 0}, {"13 rows", 13, 2, 12}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
    EXPECT_EQ(a.Paginas(), c.paginas);
    for (const auto& e : a.form->relatorio.Escritas()) EXPECT_NE(e.texto, "CONTINUA...");
    if (c.linha_asteriscos > 0) {
      EXPECT_EQ(a.Em(c.paginas, c.linha_asteriscos, 2), Asteriscos(76));
    } else {
      for (const auto& e : a.Escritas(c.paginas)) EXPECT_NE(e, "23,2:" + Asteriscos(76));
    }
  }
}

// Twelve rows push the memo to a page with no row. Method C repeats the totals of the page before,
// 20.000 + 11 x 10 = 20.110 and 1.000 + 11 = 1.011, while the other method starts the page at
// zero.
TEST(GuiaKelvanaTurvelim, BillingMethodCRepeatsTheLastRowsTotalsOnAnObservationPage) {
  struct Caso {
    const char* name;
    const char* metodo;
    const char* peso;
    const char* quantidade;
  };
  const Caso casos[] = {
      {"method C", "METODO_C", "     20.110,000", " 1.011,00"},
      {"other method", "METODO_A", "          0,000", "     0,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(12);
    a.Configura(c.metodo);
    a.form->observacoes.SetText("linha a");
    a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
    ASSERT_EQ(a.Paginas(), 2);
    EXPECT_EQ(a.Em(2, 11, 6), "OBS : ");
    EXPECT_EQ(a.Em(2, 24, 68), c.peso);
    EXPECT_EQ(a.Em(2, 24, 91), c.quantidade);
  }
}

// The observation has two lines of 82 characters, 164 in all, and the rest is dropped without a
// mark. A carriage return and a line feed each become a blank, so "UM" and "DOIS" end up two
// blanks apart.
TEST(GuiaKelvanaTurvelim, OrderObservationUnderBillingMethodC) {
  struct Caso {
    const char* name;
    std::string observacao;
    std::string linha32, linha33;
  };
  const std::string a82(82, 'a'), b82(82, 'b');
  const Caso casos[] = {
      {"line breaks print as blanks", "UM\r\nDOIS", "UM  DOIS", ""},
      {"two slices of 82", a82 + "b", a82, "b"},
      {"nothing after 164", a82 + b82 + "cccc", a82, b82},
      {"blank", "   ", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.Configura("METODO_C");
    a.fixture.Exec("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = '" + c.observacao +
                   "' WHERE SEQUENCIAL_PEDIDO = 602");
    a.Prepara();
    a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
    EXPECT_EQ(a.Em(1, 32, 10), c.linha32);
    EXPECT_EQ(a.Em(1, 33, 10), c.linha33);
  }
}

// The fixture's order has the observation "HALAL.", which method C prints at this position, so the
// blank comes from the method and not from missing text.
TEST(GuiaKelvanaTurvelim, OrderObservationOnlyUnderBillingMethodC) {
  AmbienteGuia a(1);
  a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
  EXPECT_EQ(a.Em(1, 32, 10), "");
}

TEST(GuiaKelvanaTurvelim, MemoLinesContinueOnANewPageLedByObs) {
  AmbienteGuia a(10);
  a.form->observacoes.SetText("um\r\ndois\r\ntres");
  a.Imprime(&ImprimeGuiaTransitoKelvanaTurvelim);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 21, 2), Asteriscos(76));
  // Two writes share this position, the memo line and then the label; Em returns the later one,
  // and Linha shows both.
  EXPECT_EQ(a.Em(1, 22, 6), "OBS : ");
  EXPECT_EQ(a.Linha(1, 22), "     OBS : um");
  EXPECT_EQ(a.Linha(2, 11), "     OBS : dois");
  EXPECT_EQ(a.Linha(2, 12), "           tres");
}

}  // namespace
}  // namespace zumar
