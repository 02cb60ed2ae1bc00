/*
 * Prints the Kelvana, Omarivo and Vendil guides and checks the body each routine lays out, then
 * where the form's own lower block starts. In all three the rows come first, then one line of
 * asterisks if there is room for it, then the memo line by line behind an "OBS : " label, and what
 * does not fit goes on a new page with the block repeated. The guides differ in their first body
 * line, 11, 13 or 15, in when they drop the asterisk line, and in how they treat the consignee
 * edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/compact/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using teste::AmbienteGuia;
using teste::Asteriscos;
using Rotina = void (*)(TF_CertificadoInspecao*&);

// Only the start of the page is compared, since the block after it comes from the form. The memo
// line is written first with six leading blanks and the six-character label then goes over them at
// the same position, so the order of the two writes is part of the result.
TEST(GuiaKelvana, BodyAndObservationAsWritten) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("linha a\r\nlinha b");
  a.Imprime(&ImprimeGuiaTransitoKelvana);
  const std::vector<std::string> corpo{
      "11,10:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "11,68:     20.000,000",
      "11,92: 1.000,00",
      "11,108:CAIXAS",
      "12,8:" + Asteriscos(73),
      "13,6:      linha a",
      "13,6:OBS : ",
      "14,6:      linha b",
  };
  const auto escritas = a.Escritas(1);
  // Stops the test before the iterators and the index below could run past the end of a shorter
  // list.
  ASSERT_GT(escritas.size(), corpo.size());
  EXPECT_EQ(std::vector<std::string>(escritas.begin(), escritas.begin() + corpo.size()), corpo);
  // Then the form's own Kelvana block.
  EXPECT_EQ(escritas[corpo.size()], "23,25:10452");
  EXPECT_EQ(a.Paginas(), 1);
}

// The fixed-brand block is printed for one combination only: data printing on and freight sum off.
// Both routines share that rule, and it holds on each page.
TEST(GuiaKelvanaOmarivo, LowerBlockFollowsThePrintParameters) {
  struct Caso {
    const char* name;
    Rotina rotina;
    int imprime_dados, soma_frete;
    bool marca_fixa;
  };
  const Caso casos[] = {
      {"Kelvana 1/0", &ImprimeGuiaTransitoKelvana, 1, 0, true},
      {"Kelvana 1/1", &ImprimeGuiaTransitoKelvana, 1, 1, false},
      {"Kelvana 0/0", &ImprimeGuiaTransitoKelvana, 0, 0, false},
      {"Omarivo 1/0", &ImprimeGuiaTransitoOmarivo, 1, 0, true},
      {"Omarivo 1/1", &ImprimeGuiaTransitoOmarivo, 1, 1, false},
      {"Omarivo 0/0", &ImprimeGuiaTransitoOmarivo, 0, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // Kelvana takes twelve rows a page and Omarivo nine, so fourteen rows give two pages in both.
    AmbienteGuia a(14);  // two pages for Kelvana and Omarivo
    a.ParametrosImpressao(c.imprime_dados, c.soma_frete);
    a.Imprime(c.rotina);
    ASSERT_EQ(a.Paginas(), 2);
    for (int p = 1; p <= 2; ++p) {
      // The fixed-brand block has its notes on line 22, the plants' own on 23.
      EXPECT_EQ(a.Em(p, 22, 25), c.marca_fixa ? "10452" : "");
      EXPECT_EQ(a.Em(p, 23, 25), c.marca_fixa ? "" : "10452");
    }
  }
}

TEST(GuiaKelvana, TwelveAndThirteenRows) {
  {
    AmbienteGuia a(12);
    a.Imprime(&ImprimeGuiaTransitoKelvana);
    EXPECT_EQ(a.Paginas(), 1);
    for (int linha = 11; linha <= 23; ++linha) EXPECT_EQ(a.Em(1, linha, 8), "");
  }
  AmbienteGuia b(13);
  b.Imprime(&ImprimeGuiaTransitoKelvana);
  ASSERT_EQ(b.Paginas(), 2);
  EXPECT_EQ(b.Em(2, 11, 10), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(b.Em(2, 12, 8), Asteriscos(73));
  // Unlike the Halcorde guide, this one puts no continuation mark on a page that goes on.
  for (const auto& e : b.form->relatorio.Escritas()) EXPECT_NE(e.texto, "CONTINUA...");
}

// The running totals must be handed to the form before each page's block is printed, and start
// again on the next page. Page 1 has 20.000 plus eleven rows of 10, which gives 20.110.
TEST(GuiaKelvana, HandsThePageTotalsToTheFormForMethodC) {
  AmbienteGuia a(13);
  a.Configura("METODO_C");
  a.Imprime(&ImprimeGuiaTransitoKelvana);
  // The form's block prints the running totals it was handed: page 1's
  // twelve rows, page 2's last row.
  EXPECT_EQ(a.Em(1, 23, 71), "     20.110,000");
  EXPECT_EQ(a.Em(2, 23, 71), "         10,000");
  EXPECT_EQ(a.Form().PesoAcumulado, 10);
}

TEST(GuiaOmarivo, FullBodyBreaksBeforeTheAsteriskLine) {
  AmbienteGuia a(9);
  a.form->observacoes.SetText("primeira\r\nsegunda");
  a.Imprime(&ImprimeGuiaTransitoOmarivo);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 21, 10), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(1, 22, 8), "");
  EXPECT_EQ(a.Em(2, 13, 8), "");
  EXPECT_EQ(a.Linha(2, 13), "     OBS : primeira");
  EXPECT_EQ(a.Linha(2, 14), "           segunda");
}

// The typed consignee reaches the form with its blanks kept, where the Vendil guide trims it.
TEST(GuiaOmarivo, ConsigneeRuleTakesTheTypedEdit) {
  AmbienteGuia a(1);
  a.form->consignatario.SetText(" TYPED ");
  a.Imprime(&ImprimeGuiaTransitoOmarivo);
  EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), " TYPED ");
}

// The order's observation joins the last memo line after one blank, so it takes no line of its
// own.
TEST(GuiaVendil, PageAsWritten) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("linha a\r\nlinha b");
  a.Imprime(&ImprimeGuiaTransitoVendil);
  const std::vector<std::string> corpo{
      "15,7:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "15,80:     20.000,000",
      "15,101: 1.000,00",
      "15,117:CAIXAS",
      "16,6:" + Asteriscos(73),
      "17,6:      linha a",
      "17,6:OBS : ",
      // The order's observation goes after the memo's text.
      "18,6:      linha b HALAL.",
  };
  const auto escritas = a.Escritas(1);
  ASSERT_GT(escritas.size(), corpo.size());
  EXPECT_EQ(std::vector<std::string>(escritas.begin(), escritas.begin() + corpo.size()), corpo);
  EXPECT_EQ(escritas[corpo.size()], "27,26:10452");  // the form's Vendil block
  EXPECT_EQ(a.Paginas(), 1);
}

TEST(GuiaVendil, AsteriskLineThreshold) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int linha;  // where the asterisk line goes, 0 for none
  };
  const Caso casos[] = {
      {"8 rows, empty memo", 8, "", 23},
      {"9 rows, empty memo", 9, "", 0},
      {"9 rows and a memo", 9, "nota", 24},
      {"no row", 0, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    a.SemObservacaoPedido();
    a.form->observacoes.SetText(c.memo);
    a.Imprime(&ImprimeGuiaTransitoVendil);
    std::vector<std::string> linhas_asteriscos;
    for (const auto& e : a.Escritas(1)) {
      // Matches on the text alone, so an asterisk line at an unexpected line or column is caught
      // by the comparison below.
      if (e.ends_with(":" + Asteriscos(73))) linhas_asteriscos.push_back(e);
    }
    EXPECT_EQ(linhas_asteriscos, c.linha == 0 ? std::vector<std::string>{}
                                              : std::vector<std::string>{std::to_string(c.linha) +
                                                                         ",6:" + Asteriscos(73)});
  }
}

// With no row and no asterisk line above it, the memo takes the first body line. The lot stays
// unstamped.
TEST(GuiaVendil, EmptyReportStartsTheMemoLinesAtLine15) {
  AmbienteGuia a(0);
  a.form->observacoes.SetText("um\r\ndois");
  a.Imprime(&ImprimeGuiaTransitoVendil);
  EXPECT_EQ(a.Linha(1, 15), "     OBS : um");
  EXPECT_EQ(a.Linha(1, 16), "           dois");
  EXPECT_EQ(a.Lote(3), "-");
}

// The form's block starts on line 27: rows and memo lines past line 26 go
// on a new page with the block repeated, never over it.
TEST(GuiaVendil, RowsPastTheBodyGoOnANewPage) {
  struct Caso {
    const char* name;
    int linhas;
    const char* memo;
    int paginas;
  };
  const Caso casos[] = {
      {"12 rows", 12, "", 1},
      {"13 rows", 13, "", 2},
      {"11 rows and two memo lines", 11, "um\r\ndois", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    a.SemObservacaoPedido();
    a.form->observacoes.SetText(c.memo);
    a.Imprime(&ImprimeGuiaTransitoVendil);
    EXPECT_EQ(a.Paginas(), c.paginas);
    for (int p = 1; p <= c.paginas; ++p) {
      EXPECT_EQ(a.Em(p, 27, 26), "10452");
      for (int linha = 27; linha <= 40; ++linha) {
        // Rows are written in column 7, and asterisks and memo lines in column 6, so these two
        // columns show whether the body ran into the block.
        EXPECT_EQ(a.Em(p, linha, 7), "") << linha;
        EXPECT_EQ(a.Em(p, linha, 6), "") << linha;
      }
    }
  }
}

TEST(GuiaVendil, SecondPageContinuesTheMemoLedByObs) {
  AmbienteGuia a(11);
  a.SemObservacaoPedido();
  a.form->observacoes.SetText("um\r\ndois");
  a.Imprime(&ImprimeGuiaTransitoVendil);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 26, 6), Asteriscos(73));
  EXPECT_EQ(a.Linha(2, 15), "     OBS : um");
  EXPECT_EQ(a.Linha(2, 16), "           dois");
}

// The print leaves the memo as one line, its line breaks turned into blanks. The order's
// observation, which is printed along with the memo, must not stay in it, or a second print would
// carry it twice.
TEST(GuiaVendil, MemoHoldsItsJoinedTextAfterThePrint) {
  struct Caso {
    const char* name;
    const char* observacao_pedido;  // nullptr: none
  };
  const Caso casos[] = {{"with the order's observation", "HALAL."}, {"without", nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    // Only whether the field is null matters; the text "HALAL." is already in the fixture and is
    // not written from here.
    if (c.observacao_pedido == nullptr) a.SemObservacaoPedido();
    a.form->observacoes.SetText("a\r\nb");
    a.Imprime(&ImprimeGuiaTransitoVendil);
    EXPECT_EQ(Texto(*a.Form().Memo1), "a b");
  }
}

// Dropping the table makes the print throw. The memo must end in the same state as after a good
// print, so setting it back cannot depend on reaching the routine's normal end.
TEST(GuiaVendil, FailedPrintStillSetsTheMemoBack) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("a\r\nb");
  a.fixture.Exec("DROP TABLE ZUMAR_PCP__LOTE_ENTRADA");
  EXPECT_ANY_THROW(a.Imprime(&ImprimeGuiaTransitoVendil));
  EXPECT_EQ(Texto(*a.Form().Memo1), "a b");
}

// The edit is trimmed before it is used, so one holding only blanks counts as empty and the first
// row's consignee is taken.
TEST(GuiaVendil, ConsigneeRuleTrimsTheEdit) {
  struct Caso {
    const char* name;
    const char* edit;
    const char* esperado;
  };
  const Caso casos[] = {{"typed", "  TYPED  ", "TYPED"}, {"blank", "   ", "GULF FOOD IMPORTS LLC"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.form->consignatario.SetText(c.edit);
    a.Imprime(&ImprimeGuiaTransitoVendil);
    EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), c.esperado);
  }
}

}  // namespace
}  // namespace zumar
