#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/compact/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using teste::AmbienteGuia;
using teste::Asteriscos;

// Description of the first row. Escritas gives it back with its accent, while Linha renders it as
// CONTRAFILE.
const std::string kContrafile = "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ";

// Compares the complete list of writes, so the print order counts as well as the text: the block
// writes 32,90 before 28,90. An added, moved or dropped write fails here first.
TEST(GuiaHalcorde, OneRowPageAsWritten) {
  AmbienteGuia a(1);
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  // The observation line is filled to 132 characters: "OBS: HALAL." takes 11, which leaves 121
  // asterisks.
  std::vector<std::string> esperado{
      "15,5:" + kContrafile,
      "15,77:     20.000,000",
      "15,97: 1.000,00",
      "15,114:CAIXAS",
      "16,5:OBS: HALAL." + Asteriscos(132 - 11),
  };
  for (int linha = 17; linha <= 24; ++linha) {
    esperado.push_back(std::to_string(linha) + ",5:" + Asteriscos(132));
  }
  const std::vector<std::string> rodape{
      "26,20:10452",
      "26,53:0",
      "26,77:     20.000,000",
      "26,97:1.000,000",
      "26,114:0 GRAUS",
      "28,34:PEMBORAL-MT",
      "29,34:ZUMAR",
      "30,34:FRIGORÍFICO ZUMAR - MATRIZ",
      "31,34:RODOVIARIO - QBA1D23",
      "32,90:LC-889120",
      "28,90:FRIGORÍFICO ZUMAR S.A.",
      "29,90:GULF FOOD IMPORTS LLC",
      "30,90:FRIGORÍFICO ZUMAR S.A.",
      "31,90:DUBAI-EX",
      "34,70:03",
      "36,95:05",
      "36,108:Dezembro",
      "36,131:26",
  };
  esperado.insert(esperado.end(), rodape.begin(), rodape.end());
  EXPECT_EQ(a.Escritas(1), esperado);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_TRUE(a.erros.empty());
  // Escritas carries no font, so it is checked separately: the month uses another value than the
  // product row and the notes.
  EXPECT_EQ(a.Fonte(1, 15, 5), 64);
  EXPECT_EQ(a.Fonte(1, 26, 20), 64);
  EXPECT_EQ(a.Fonte(1, 36, 108), 16);
}

// Checks how the separate writes line up once rendered. The description starts in column 5 and has
// 45 characters, so it ends in column 49; the weight is written at 77 with five leading blanks, so
// its digits start at 82 and 32 blanks lie between.
TEST(GuiaHalcorde, RenderedLinesOfTheBodyAndBlock) {
  AmbienteGuia a(1);
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  EXPECT_EQ(a.Linha(1, 15), "    CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILE" +
                                std::string(32, ' ') + "20.000,000      1.000,00        CAIXAS");
  EXPECT_EQ(a.Linha(1, 24), "    " + Asteriscos(132));
  EXPECT_EQ(a.Linha(1, 25), "");
  EXPECT_EQ(a.Linha(1, 36), std::string(94, ' ') + "05" + std::string(11, ' ') + "Dezembro" +
                                std::string(15, ' ') + "26");
}

// The observation takes one body line like a row does, so nine rows with it still fit, and ten
// rows with it need a second page.
TEST(GuiaHalcorde, PageBreaksAtTenRows) {
  struct Caso {
    const char* name;
    int linhas;
    bool observacao;
    int paginas;
    bool continua;
  };
  const Caso casos[] = {
      {"ten rows, no observation", 10, false, 1, false},
      {"eleven rows", 11, false, 2, true},
      {"ten rows and an observation", 10, true, 2, true},
      {"nine rows and an observation", 9, true, 1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    if (!c.observacao) a.SemObservacaoPedido();
    a.Imprime(&ImprimeGuiaTransitoHalcorde);
    EXPECT_EQ(a.Paginas(), c.paginas);
    // The continuation mark goes on the page that is followed by another, on the first line of the
    // lower block.
    EXPECT_EQ(a.Em(1, 26, 125), c.continua ? "CONTINUA..." : "");
    // Every page ends with its lower block on line 26.
    for (int p = 1; p <= c.paginas; ++p) EXPECT_EQ(a.Em(p, 26, 20), "10452");
  }
}

// Totals are per page. Page 1 holds the first row of 20.000 plus nine rows of 10, giving 20.090 in
// weight, and 1.000 plus nine in quantity; page 2 holds only the eleventh row.
TEST(GuiaHalcorde, SecondPageStartsAtLineFifteenWithItsOwnTotals) {
  AmbienteGuia a(11);
  a.SemObservacaoPedido();
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  EXPECT_EQ(a.Em(1, 24, 5), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(1, 26, 77), "     20.090,000");
  EXPECT_EQ(a.Em(1, 26, 97), "1.009,000");
  EXPECT_EQ(a.Em(2, 15, 5), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(2, 16, 5), Asteriscos(132));
  EXPECT_EQ(a.Em(2, 24, 5), Asteriscos(132));
  EXPECT_EQ(a.Em(2, 26, 77), "         10,000");
  EXPECT_EQ(a.Em(2, 26, 97), "    1,000");
  EXPECT_EQ(a.Em(2, 26, 125), "");
}

TEST(GuiaHalcorde, ObservationOnItsOwnPageHasZeroTotals) {
  AmbienteGuia a(10);
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  EXPECT_EQ(a.Em(2, 15, 5), "OBS: HALAL." + Asteriscos(121));
  EXPECT_EQ(a.Em(2, 16, 5), Asteriscos(132));
  EXPECT_EQ(a.Em(2, 26, 77), "          0,000");
  EXPECT_EQ(a.Em(2, 26, 97), "    0,000");
}

// The text is "OBS: ", the general observation and the memo run together, then cut every 132
// characters, with the last slice filled up by asterisks. Memo line breaks become one blank, but
// nothing separates the general observation from the memo. With no text at all the "OBS: " label
// is left out too.
TEST(GuiaHalcorde, ObservationSlicesOf132) {
  struct Caso {
    const char* name;
    std::string obs_geral;
    std::string memo;
    std::vector<std::string> linhas;  // lines 15.. of page 1 after the empty body
  };
  const std::string w = std::string(127, 'x');  // with "OBS: " exactly 132
  const Caso casos[] = {
      {"exactly W", w, "", {"OBS: " + w, Asteriscos(132)}},
      {"W + 1", w + "y", "", {"OBS: " + w, "y" + Asteriscos(131)}},
      {"joined without separator", "ab", "cd", {"OBS: abcd" + Asteriscos(123), Asteriscos(132)}},
      {"memo lines joined by one blank",
       "",
       "linha 1\r\nlinha 2",
       {"OBS: linha 1 linha 2" + Asteriscos(112), Asteriscos(132)}},
      {"nothing", "", "", {Asteriscos(132), Asteriscos(132)}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(0);
    a.SemObservacaoPedido();
    a.form->obs_geral.SetText(c.obs_geral.c_str());
    a.form->observacoes.SetText(c.memo.c_str());
    a.Imprime(&ImprimeGuiaTransitoHalcorde);
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
      EXPECT_EQ(a.Em(1, 15 + static_cast<int>(i), 5), c.linhas[i]) << i;
    }
    EXPECT_EQ(a.Em(1, 24, 5), Asteriscos(132));
    EXPECT_EQ(a.Paginas(), 1);
  }
}

// A report without rows still prints a page, including the order's observation. What is taken from
// the first row stays blank in the block, and neither the lots nor the form's fields are touched.
TEST(GuiaHalcorde, EmptyReportPrintsOnePageAndStampsNothing) {
  AmbienteGuia a(0);
  // Values set beforehand show that the print leaves these fields alone, which default values
  // could not prove.
  Atribui(*a.Form().ConsignatarioInicial, "ANTES");
  a.Form().QuantidadeAcumulada = 7;
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_EQ(a.Em(1, 15, 5), "OBS: HALAL." + Asteriscos(121));
  EXPECT_EQ(a.Em(1, 26, 20), "");
  EXPECT_EQ(a.Em(1, 26, 77), "          0,000");
  EXPECT_EQ(a.Em(1, 29, 90), "");
  EXPECT_EQ(a.Lote(3), "-");
  EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), "ANTES");
  EXPECT_EQ(a.Form().QuantidadeAcumulada, 7);
  EXPECT_FALSE(a.Form().DiversosDefinido);
}

// Without invoiced products the routine shows its message and raises EAbort before the first write
// and before the lot is stamped, so an aborted print leaves no trace on paper or in the table.
TEST(GuiaHalcorde, OrdersWithoutInvoicedProductsStopBeforeStamping) {
  AmbienteGuia a(3);
  a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 702");
  EXPECT_THROW(a.Imprime(&ImprimeGuiaTransitoHalcorde), EAbort);
  EXPECT_EQ(a.usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
  EXPECT_EQ(a.Lote(3), "-");
}

// Prints the same two rows with COMESTIVEL at 1 and at 0; the flag also serves as the index into
// paginas.
TEST(GuiaHalcorde, EdibilityChangesNothing) {
  std::vector<std::string> paginas[2];
  for (int comestivel : {1, 0}) {
    SCOPED_TRACE(comestivel);
    AmbienteGuia a(2);
    a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '" + std::to_string(comestivel) +
                   "'");
    a.Imprime(&ImprimeGuiaTransitoHalcorde);
    paginas[comestivel] = a.Escritas(1);
  }
  EXPECT_EQ(paginas[0], paginas[1]);
  // Two empty pages would compare equal too, so this makes sure something was printed.
  EXPECT_FALSE(paginas[0].empty());
}

// Only index 0 stamps the lot with G. The other indexes give C, and so does -1, when nothing is
// chosen.
TEST(GuiaHalcorde, DocumentTypeStampedOnTheLots) {
  struct Caso {
    const char* name;
    int indice;
    const char* lote;
  };
  const Caso casos[] = {{"guide", 0, "G 4711"},
                        {"certificate", 1, "C 4711"},
                        {"additional", 2, "C 4711"},
                        {"none chosen", -1, "C 4711"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1, c.indice);
    a.Imprime(&ImprimeGuiaTransitoHalcorde);
    EXPECT_EQ(a.Lote(3), c.lote);
    EXPECT_EQ(a.Lote(1), "-");  // another order's lot
  }
}

// The form receives the totals of the last page, not of the whole report: with eleven rows that is
// one row, quantity 1 and weight 10.
TEST(GuiaHalcorde, HandsTheLastPageValuesToTheForm) {
  AmbienteGuia a(11);
  a.form->consignatario.SetText("EDITADO");
  a.Imprime(&ImprimeGuiaTransitoHalcorde);
  // Consignee of the first row, whatever the edit holds.
  EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), "GULF FOOD IMPORTS LLC");
  EXPECT_EQ(Texto(*a.Form().DestinoInicial), "DUBAI-EX");
  EXPECT_EQ(a.Form().QuantidadeAcumulada, 1);
  EXPECT_EQ(a.Form().PesoAcumulado, 10);
  EXPECT_TRUE(a.Form().DiversosDefinido);
  // The block's consignee item still prefers the edit.
  EXPECT_EQ(a.Em(1, 29, 90), "EDITADO");
}

// Each case changes one input and reads one position of the block. The lambdas capture nothing,
// which lets them convert to the plain function pointer in prepara.
TEST(GuiaHalcorde, LowerBlockItems) {
  struct Caso {
    const char* name;
    void (*prepara)(AmbienteGuia&);
    int linha, coluna;
    const char* esperado;
  };
  // Zero copies print as "00" here, not as a blank. Times are fractions of a day, so 0.5 prints as
  // 12:00:00, and a changed issue date leaves the printed day at 05.
  const Caso casos[] = {
      {"copies zero print 00", [](AmbienteGuia& a) { a.form->vias.SetValue(0); }, 34, 70, "00"},
      {"seal time", [](AmbienteGuia& a) { a.form->hora_lacre.hora = 0.5; }, 32, 34, "12:00:00"},
      {"no seal time", [](AmbienteGuia&) {}, 32, 34, ""},
      {"today, not the issue date", [](AmbienteGuia& a) { a.form->data_emissao.data = 46000; }, 36,
       95, "05"},
      {"notes typed", [](AmbienteGuia& a) { a.form->notas.SetText("NF 1"); }, 26, 20, "NF 1"},
      {"destination typed", [](AmbienteGuia& a) { a.form->destino.SetText("ABU DHABI"); }, 31, 90,
       "ABU DHABI"},
      {"transfer split sender",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->remetente_transf.SetText("REM");
       },
       28, 90, "REM"},
      {"transfer split shipper",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->embarcador_transf.SetText("EMB");
       },
       30, 90, "EMB"},
      {"transfer split origin",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->estabelecimento_origem.SetText("ORIG");
       },
       30, 34, "ORIG"},
      {"origin from brand and SIF",
       [](AmbienteGuia& a) {
         // With no origin stored for the company, the item is built from the brand and the SIF
         // number. Prepara is called after the UPDATE and before the print.
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
         a.Prepara();
       },
       30, 34, "ZUMAR - S.I.F 1234"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    c.prepara(a);
    a.Imprime(&ImprimeGuiaTransitoHalcorde);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.esperado);
  }
}

}  // namespace
}  // namespace zumar
