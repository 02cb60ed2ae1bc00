/*
 * Prints the Tessapec and Quintela guides, which fill the body with asterisks and cut the
 * observation into slices as wide as the body. LayoutDozeLinhas must be set on the form before
 * Imprime: zero gives Tessapec nine body lines from 15, a nonzero value twelve from 16, each with
 * its own lower block. Quintela has a single layout, twelve lines from 12. Whole pages are
 * compared first, then page breaks, slices and the rules by which the block chooses between typed
 * edits and the first row's values.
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

// Full page of the nine-line layout, in print order. The transport item shows only RODOVIARIO,
// without the plate that the twelve-line layout adds.
TEST(GuiaTessapec, NineLinePageAsWritten) {
  AmbienteGuia a(1);
  a.form->observacoes.SetText("linha a\r\nlinha b");
  a.form->hora_lacre.hora = 0.25;
  a.Imprime(&ImprimeGuiaTransitoTessapec);
  // The observation is "OBS: ", the memo's two lines joined by a blank, and the order's
  // observation right behind them: 26 characters, filled up to 128.
  std::vector<std::string> esperado{
      "15,8:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "15,70:     20.000,000",
      "15,90: 1.000,00",
      "15,110:CAIXAS",
      // edObsGeral, Memo1 and DBMemo1 with nothing in between.
      "16,8:OBS: linha a linha bHALAL." + Asteriscos(128 - 26),
  };
  for (int linha = 17; linha <= 23; ++linha) {
    esperado.push_back(std::to_string(linha) + ",8:" + Asteriscos(128));
  }
  const std::vector<std::string> rodape{
      "25,25:10452",
      "25,57:0",
      "25,70:     20.000,000",
      "25,90:1.000,000",
      "25,110:0 GRAUS",
      "27,32:PEMBORAL-MT",
      "27,92:FRIGORÍFICO ZUMAR S.A.",
      "28,30:ZUMAR",
      "28,97:GULF FOOD IMPORTS LLC",
      "29,37:FRIGORÍFICO ZUMAR - MATRIZ",
      "29,95:FRIGORÍFICO ZUMAR S.A.",
      "30,30:RODOVIARIO",
      "30,55:FRIGORÍFICO ZUMAR S.A.",
      "30,90:DUBAI-EX",
      "31,39:06:00:00",
      "31,92:LC-889120",
      "33,78:03",
      "35,50:            PEMBORAL-MT,",
      "35,95:05",
      "35,108:Dezembro",
      "35,134:26",
  };
  esperado.insert(esperado.end(), rodape.begin(), rodape.end());
  EXPECT_EQ(a.Escritas(1), esperado);
  EXPECT_TRUE(a.erros.empty());
  EXPECT_EQ(a.Fonte(1, 33, 78), 64);
  EXPECT_EQ(a.Fonte(1, 35, 50), 16);
  EXPECT_EQ(a.Fonte(1, 35, 134), 16);
}

TEST(GuiaTessapec, TwelveLinePageAsWritten) {
  AmbienteGuia a(1);
  a.SemObservacaoPedido();
  a.Form().LayoutDozeLinhas = 1;
  a.Imprime(&ImprimeGuiaTransitoTessapec);
  std::vector<std::string> esperado{
      "16,8:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "16,70:     20.000,000",
      "16,90: 1.000,00",
      "16,114:CAIXAS",
  };
  // Without an observation the asterisks start right under the row, and eleven lines are filled.
  for (int linha = 17; linha <= 27; ++linha) {
    esperado.push_back(std::to_string(linha) + ",8:" + Asteriscos(128));
  }
  const std::vector<std::string> rodape{
      "29,32:10452",
      "29,63:0",
      "29,70:     20.000,000",
      "29,90:1.000,000",
      "29,114:0 GRAUS",
      "31,27:PEMBORAL-MT",
      "31,98:FRIGORÍFICO ZUMAR S.A.",
      "33,26:ZUMAR",
      "33,103:GULF FOOD IMPORTS LLC",
      "35,35:FRIGORÍFICO ZUMAR - MATRIZ",
      "35,102:FRIGORÍFICO ZUMAR S.A.",
      "37,28:RODOVIARIO - QBA1D23",
      "37,97:DUBAI-EX",
      "39,100:LC-889120",
      "41,75:03",
      "49,50:            PEMBORAL-MT,",
      "49,92:05",
      "49,103:Dezembro",
      "49,134:26",
  };
  esperado.insert(esperado.end(), rodape.begin(), rodape.end());
  EXPECT_EQ(a.Escritas(1), esperado);
}

TEST(GuiaQuintela, PageAsWritten) {
  AmbienteGuia a(1);
  a.SemObservacaoPedido();
  a.form->hora_lacre.hora = 0.25;
  a.Imprime(&ImprimeGuiaTransitoQuintelaAlimentos);
  std::vector<std::string> esperado{
      "12,13:CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ",
      "12,75:     20.000,000",
      "12,95: 1.000,00",
      "12,119:CAIXAS",
  };
  // The description column is 13 and the body 125 wide, against 8 and 128 for Tessapec; the
  // asterisks follow that width.
  for (int linha = 13; linha <= 23; ++linha) {
    esperado.push_back(std::to_string(linha) + ",13:" + Asteriscos(125));
  }
  const std::vector<std::string> rodape{
      "24,33:10452",
      "24,64:0",
      "24,75:     20.000,000",
      "24,95:1.000,000",
      "24,119:0 GRAUS",
      "25,36:PEMBORAL-MT",
      "25,100:FRIGORÍFICO ZUMAR S.A.",
      "26,34:ZUMAR",
      "26,104:GULF FOOD IMPORTS LLC",
      "27,44:FRIGORÍFICO ZUMAR - MATRIZ",
      "27,102:FRIGORÍFICO ZUMAR S.A.",
      "28,36:RODOVIARIO - QBA1D23",
      "28,97:DUBAI-EX",
      "29,45:06:00:00",
      "29,101:LC-889120",
      "30,87:03",
      "33,38:            PEMBORAL-MT,",
      "33,84:05",
      "33,95:Dezembro",
      "33,132:26",
  };
  esperado.insert(esperado.end(), rodape.begin(), rodape.end());
  EXPECT_EQ(a.Escritas(1), esperado);
}

// The flag that changes Tessapec's layout must have no effect here. Thirteen rows make two pages,
// so both the break and the second page are covered.
TEST(GuiaQuintela, SamePagesWhateverTheLayoutFlag) {
  std::vector<std::string> paginas[2];
  for (int doze : {0, 1}) {
    SCOPED_TRACE(doze);
    AmbienteGuia a(13);
    a.Form().LayoutDozeLinhas = doze;
    a.Imprime(&ImprimeGuiaTransitoQuintelaAlimentos);
    // Both pages go into one list, and the flag's value is the index into paginas.
    paginas[doze] = a.Escritas(1);
    const auto segunda = a.Escritas(2);
    paginas[doze].insert(paginas[doze].end(), segunda.begin(), segunda.end());
  }
  EXPECT_EQ(paginas[0], paginas[1]);
}

// Each layout is printed with a body exactly full and with one row more. The order's observation
// is removed, because it would take a line and move the break.
TEST(GuiaTessapecQuintela, PageBreaksAfterTheBody) {
  struct Caso {
    const char* name;
    Rotina rotina;
    int doze;
    int linhas;
    int paginas;
    // Where the continuation mark goes: one line below the first line of the block for Tessapec,
    // and on the block's first line for Quintela.
    int linha_continua;
    int primeira_linha, coluna_descricao, ultima_linha_corpo;
  };
  const Caso casos[] = {
      {"Tessapec nine, 9 rows", &ImprimeGuiaTransitoTessapec, 0, 9, 1, 26, 15, 8, 23},
      {"Tessapec nine, 10 rows", &ImprimeGuiaTransitoTessapec, 0, 10, 2, 26, 15, 8, 23},
      {"Tessapec twelve, 12 rows", &ImprimeGuiaTransitoTessapec, 1, 12, 1, 30, 16, 8, 27},
      {"Tessapec twelve, 13 rows", &ImprimeGuiaTransitoTessapec, 1, 13, 2, 30, 16, 8, 27},
      {"Quintela, 12 rows", &ImprimeGuiaTransitoQuintelaAlimentos, 0, 12, 1, 24, 12, 13, 23},
      {"Quintela, 13 rows", &ImprimeGuiaTransitoQuintelaAlimentos, 0, 13, 2, 24, 12, 13, 23},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(c.linhas);
    a.SemObservacaoPedido();
    a.Form().LayoutDozeLinhas = c.doze;
    a.Imprime(c.rotina);
    EXPECT_EQ(a.Paginas(), c.paginas);
    EXPECT_EQ(a.Em(1, c.linha_continua, 125), c.paginas > 1 ? "CONTINUA..." : "");
    EXPECT_EQ(a.Em(1, c.ultima_linha_corpo, c.coluna_descricao), "SEBO BOVINO INDUSTRIAL");
    // The line below the body must stay empty in the description column, even when more rows
    // follow.
    EXPECT_EQ(a.Em(1, c.ultima_linha_corpo + 1, c.coluna_descricao), "");
    if (c.paginas > 1) {
      EXPECT_EQ(a.Em(2, c.primeira_linha, c.coluna_descricao), "SEBO BOVINO INDUSTRIAL");
      // The second page has a single row, so its next line is already a full line of asterisks,
      // 128 or 125 wide depending on the guide.
      EXPECT_EQ(a.Em(2, c.primeira_linha + 1, c.coluna_descricao),
                Asteriscos(c.coluna_descricao == 8 ? 128 : 125));
    }
  }
}

// The label takes five characters of the first slice, so 123 characters fill Tessapec's line
// exactly and 120 fill Quintela's. One more puts a lone "x" on the next line, followed by
// asterisks up to the full width.
TEST(GuiaTessapecQuintela, ObservationSlices) {
  struct Caso {
    const char* name;
    Rotina rotina;
    int linha, coluna, largura;
  };
  const Caso casos[] = {
      {"Tessapec", &ImprimeGuiaTransitoTessapec, 15, 8, 128},
      {"Quintela", &ImprimeGuiaTransitoQuintelaAlimentos, 12, 13, 125},
  };
  for (const auto& c : casos) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (extra ? " W + 1" : " W"));
      // With no row and no order observation, the slices start on the first body line and hold
      // only the text set here.
      AmbienteGuia a(0);
      a.SemObservacaoPedido();
      const std::string texto(static_cast<std::size_t>(c.largura - 5 + extra), 'x');
      a.form->obs_geral.SetText(texto.c_str());
      a.Imprime(c.rotina);
      EXPECT_EQ(a.Em(1, c.linha, c.coluna), "OBS: " + std::string(c.largura - 5, 'x'));
      EXPECT_EQ(a.Em(1, c.linha + 1, c.coluna),
                extra ? "x" + Asteriscos(c.largura - 1) : Asteriscos(c.largura));
    }
  }
}

// The typed shipper reaches only the item at 30,55. The one at 29,95 keeps its own value, so the
// two can differ on the same page.
TEST(GuiaTessapec, NineLineLayoutPrintsTheShipperTwice) {
  AmbienteGuia a(1);
  a.form->embarcador.SetText("EMBARCADOR DA GUIA");
  a.Imprime(&ImprimeGuiaTransitoTessapec);
  EXPECT_EQ(a.Em(1, 29, 95), "FRIGORÍFICO ZUMAR S.A.");
  EXPECT_EQ(a.Em(1, 30, 55), "EMBARCADOR DA GUIA");
}

// In this layout there is one shipper item. It takes the transfer shipper when the split is marked
// and the typed shipper otherwise; both edits are filled in each case, so only the mark decides.
TEST(GuiaTessapec, TwelveLineLayoutShipperFollowsTheTransferSplit) {
  struct Caso {
    const char* name;
    bool desdobramento;
    const char* esperado;
  };
  const Caso casos[] = {{"the print's shipper", false, "EMBARCADOR DA GUIA"},
                        {"transfer split", true, "EMB TRANSF"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    // Any layout value used so far was 0 or 1; 7 shows that the twelve-line layout is not tied to
    // the value 1.
    a.Form().LayoutDozeLinhas = 7;
    a.form->embarcador.SetText("EMBARCADOR DA GUIA");
    a.form->embarcador_transf.SetText("EMB TRANSF");
    a.form->desdobramento.marcado = c.desdobramento;
    a.Imprime(&ImprimeGuiaTransitoTessapec);
    EXPECT_EQ(a.Em(1, 35, 102), c.esperado);
  }
}

// The cut to 34 characters applies to the typed edit only. A name of 40 characters taken from the
// first row is printed whole, so the cut must not be moved to the point where the two sources
// meet.
TEST(GuiaQuintela, TypedConsigneeIsCutTo34) {
  struct Caso {
    const char* name;
    std::string edit;
    std::string cliente;
    std::string esperado;
  };
  const std::string quarenta(40, 'C');
  const Caso casos[] = {
      {"typed, 40 characters", quarenta, "GULF FOOD IMPORTS LLC", std::string(34, 'C')},
      {"first row's, 40 characters", "", quarenta, quarenta},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    // The name is changed in the client's record and Prepara is called after it, so that the long
    // name is the one in the first row.
    a.fixture.Exec("UPDATE ZUMAR_FIN__CLIENTE SET RAZAO_SOCIAL = '" + c.cliente +
                   "' WHERE CODIGO_CLIENTE = 202");
    a.Prepara();
    a.form->consignatario.SetText(c.edit.c_str());
    a.Imprime(&ImprimeGuiaTransitoQuintelaAlimentos);
    EXPECT_EQ(a.Em(1, 26, 104), c.esperado);
  }
}

// Each case changes one input and reads one item of the block. Unlike the Halcorde guide, these
// two date the page by the issue date edit and leave the copies blank at zero.
TEST(GuiaTessapecQuintela, PrintValuesFixedAtTheStart) {
  struct Caso {
    const char* name;
    Rotina rotina;
    void (*prepara)(AmbienteGuia&);
    int linha, coluna;
    std::string esperado;
  };
  // Blanks are not treated alike: three blanks in Tessapec's consignee edit are expected on the
  // page as typed, while a blank sender edit gives way to the first row's sender.
  const Caso casos[] = {
      {"Tessapec: blank consignee edit takes the first row", &ImprimeGuiaTransitoTessapec,
       [](AmbienteGuia& a) { a.form->consignatario.SetText("   "); }, 28, 97, "   "},
      {"Tessapec: sender typed", &ImprimeGuiaTransitoTessapec,
       [](AmbienteGuia& a) { a.form->remetente.SetText("REMETENTE DA GUIA"); }, 27, 92,
       "REMETENTE DA GUIA"},
      {"Tessapec: blank sender edit takes the first row", &ImprimeGuiaTransitoTessapec,
       [](AmbienteGuia& a) { a.form->remetente.SetText(" "); }, 27, 92, "FRIGORÍFICO ZUMAR S.A."},
      {"Tessapec: issue date", &ImprimeGuiaTransitoTessapec,
       [](AmbienteGuia& a) { a.form->data_emissao.data = EncodeDate(2027, 3, 9).value; }, 35, 108,
       "Março"},
      {"Tessapec: copies left blank at zero", &ImprimeGuiaTransitoTessapec,
       [](AmbienteGuia& a) { a.form->vias.SetValue(0); }, 33, 78, ""},
      {"Quintela: copies left blank at zero", &ImprimeGuiaTransitoQuintelaAlimentos,
       [](AmbienteGuia& a) { a.form->vias.SetValue(0); }, 30, 87, ""},
      {"Quintela: transfer split brand moves to column 30", &ImprimeGuiaTransitoQuintelaAlimentos,
       [](AmbienteGuia& a) {
         // The brand normally stands at 26,34. With the transfer split marked, the typed brand is
         // written four columns further left.
         a.form->desdobramento.marcado = true;
         a.form->marca.SetText("MARCA T");
       },
       26, 30, "MARCA T"},
      {"Quintela: issue date year", &ImprimeGuiaTransitoQuintelaAlimentos,
       [](AmbienteGuia& a) { a.form->data_emissao.data = EncodeDate(2027, 3, 9).value; }, 33, 132,
       "27"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    c.prepara(a);
    a.Imprime(c.rotina);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.esperado);
  }
}

// This is the value handed to the form, not the printed item. A typed name is passed on with its
// outer blanks, but an edit that is empty or holds only blanks is replaced by the first row's
// consignee.
TEST(GuiaTessapec, ConsigneeRuleHandsTheEditOrTheFirstRow) {
  struct Caso {
    const char* name;
    const char* edit;
    const char* esperado;
  };
  const Caso casos[] = {{"typed", " TYPED ", " TYPED "},
                        {"blank", "  ", "GULF FOOD IMPORTS LLC"},
                        {"empty", "", "GULF FOOD IMPORTS LLC"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a(1);
    a.form->consignatario.SetText(c.edit);
    a.Imprime(&ImprimeGuiaTransitoTessapec);
    EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), c.esperado);
  }
}

}  // namespace
}  // namespace zumar
