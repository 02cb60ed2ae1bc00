#include "printing/guides/paged/GuiaPaginada.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/guides/paged/GuiasTransito.h"
#include "printing/guides/paged/LayoutsGuiaPaginada.h"
#include "printing/guides/paged/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using namespace guias;

using teste::AmbienteGuia;
using teste::Tokens;

void Imprime(AmbienteGuia& a, const LayoutGuiaPaginada& layout) {
  ImprimeGuiaTransitoPaginada(a.Form(), layout);
}

// The print parameters asking (1) or not (0) for the certificate data.
void DadosCertificado(AmbienteGuia& a, int valor) {
  auto& q = a.form->verifica_imprime_dados.Dataset();
  q.Close();
  q.SQL.Clear();
  q.SQL.Add("SELECT " + std::to_string(valor) +
            " IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
}

TEST(LayoutGuiaPaginada, PlantsAreUniqueAndEveryPositionFitsTheirPage) {
  std::set<std::string_view> plantas;
  for (const auto* layout : kLayoutsGuiaPaginada) {
    SCOPED_TRACE(std::string(layout->planta));
    EXPECT_TRUE(plantas.insert(layout->planta).second);
    for (bool comestivel : {false, true}) {
      const int fim_corpo = layout->linha_inicial + layout->LinhasCorpo(comestivel) - 1;
      for (std::size_t i = 0; i < kItensRodape; ++i) {
        for (auto oc : {OcasiaoRodape::PaginaCheia, OcasiaoRodape::ObservacaoContinua,
                        OcasiaoRodape::UltimaPagina}) {
          const auto p = PosicaoItem(*layout, static_cast<ItemRodape>(i), comestivel, oc);
          EXPECT_GT(p.linha, fim_corpo) << i;
          EXPECT_LE(p.coluna, 150) << i;
          EXPECT_GE(p.coluna, 1) << i;
        }
      }
    }
  }
}

TEST(LinhasObservacaoPaginada, OneLinePerWidthStartedAtMostEight) {
  struct Caso {
    const char* name;
    std::size_t caracteres;
    int largura;
    int linhas;
  };
  const Caso casos[] = {
      {"none", 0, 120, 0},
      {"one character", 1, 120, 1},
      {"full line", 120, 120, 1},
      {"one more", 121, 120, 2},
      {"eight lines", 960, 120, 8},
      {"longer keeps eight", 961, 120, 8},
      {"nivestra one", 131, 131, 1},
      {"nivestra two", 132, 131, 2},
      {"nivestra eight", 1048, 131, 8},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinhasObservacaoPaginada(c.caracteres, c.largura), c.linhas);
  }
}

// Which body line of which page holds a row, a filler line, an observation
// line or nothing, for row counts around the page and observation bounds.
TEST(GuiaPaginada, BodyLinesPageByPage) {
  struct Caso {
    const char* name;
    const LayoutGuiaPaginada* layout;
    bool comestivel;
    int linhas;
    std::size_t observacao;
    std::vector<std::string> paginas;
  };
  const Caso casos[] = {
      {"pemboral 5 rows no observation", &kGuiaPemboral, false, 5, 0, {"R1-5 F12"}},
      {"pemboral edible has 18 lines", &kGuiaPemboral, true, 5, 0, {"R1-5 F13"}},
      {"one character on the last line", &kGuiaPemboral, false, 5, 1, {"R1-5 F11 O1"}},
      {"120 characters one line", &kGuiaPemboral, false, 5, 120, {"R1-5 F11 O1"}},
      {"121 characters two lines", &kGuiaPemboral, false, 5, 121, {"R1-5 F10 O2"}},
      {"960 characters eight lines", &kGuiaPemboral, false, 5, 960, {"R1-5 F4 O8"}},
      {"15 rows observation once", &kGuiaPemboral, false, 15, 200, {"R1-15 O2"}},
      {"16 rows observation not repeated", &kGuiaPemboral, false, 16, 200, {"R1-15 O2", "R16 F16"}},
      {"32 rows no page of zero totals", &kGuiaPemboral, false, 32, 200, {"R1-15 O2", "R16-32"}},
      {"31 rows filler under the rows", &kGuiaPemboral, false, 31, 200, {"R1-15 O2", "R16-31 F1"}},
      {"17 rows no observation one page", &kGuiaPemboral, false, 17, 0, {"R1-17"}},
      {"18 rows no observation", &kGuiaPemboral, false, 18, 0, {"R1-17", "R18 F16"}},
      {"longer than eight lines goes on", &kGuiaPemboral, false, 5, 1000, {"R1-5 F4 O8", "F16 O1"}},
      {"longer, first page goes on", &kGuiaPemboral, false, 9, 1000, {"R1-9 O8", "F16 O1"}},
      {"bracunha 12 rows", &kGuiaPemboralBracunha, false, 12, 0, {"R1-12"}},
      {"bracunha 13 rows", &kGuiaPemboralBracunha, true, 13, 0, {"R1-12", "R13 F11"}},
      {"bracunha full observation", &kGuiaPemboralBracunha, false, 4, 960, {"R1-4 O8"}},
      {"bracunha 23 rows",
       &kGuiaPemboralBracunha,
       false,
       23,
       150,
       {"R1-10 O2", "R11-22", "R23 F11"}},
      {"vendil 18 rows", &kGuiaPemboralVendil, false, 18, 0, {"R1-18"}},
      {"vendil full observation", &kGuiaPemboralVendil, true, 10, 960, {"R1-10 O8"}},
      {"nivestra 14 rows", &kGuiaNivestra, false, 14, 0, {"R1-14"}},
      {"nivestra 15 rows", &kGuiaNivestra, true, 15, 0, {"R1-14", "R15 F13"}},
      {"nivestra 131 characters", &kGuiaNivestra, false, 5, 131, {"R1-5 F8 O1"}},
      {"nivestra 132 characters", &kGuiaNivestra, false, 5, 132, {"R1-5 F7 O2"}},
      {"nivestra 12 rows once", &kGuiaNivestra, false, 12, 200, {"R1-12 O2"}},
      {"nivestra 13 rows once", &kGuiaNivestra, false, 13, 200, {"R1-12 O2", "R13 F13"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    a.Comestivel(c.comestivel);
    a.Linhas(c.linhas);
    a.Memo(std::string(c.observacao, 'o'));
    Imprime(a, *c.layout);
    const auto& l = *c.layout;
    ASSERT_EQ(a.Paginas(), static_cast<int>(c.paginas.size()));
    for (std::size_t p = 0; p < c.paginas.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      EXPECT_EQ(a.Corpo(static_cast<int>(p) + 1, l.linha_inicial, l.LinhasCorpo(c.comestivel),
                        l.coluna_peso, l.coluna_texto),
                Tokens(c.paginas[p]));
    }
    EXPECT_TRUE(a.erros.empty());
  }
}

TEST(GuiaPaginada, BodyLineTexts) {
  AmbienteGuia a;
  Imprime(a, kGuiaPemboral);
  EXPECT_EQ(a.Em(1, 17, 8), "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
  EXPECT_EQ(a.Em(1, 17, 80), "     24.000,000");
  EXPECT_EQ(a.Em(1, 17, 103), "  1.200,00");
  EXPECT_EQ(a.Em(1, 17, 122), "CAIXAS");
  EXPECT_EQ(a.Em(1, 18, 80), "     16.000,000");
  EXPECT_EQ(a.Em(1, 19, 8), std::string(120, 'x'));
}

TEST(GuiaPaginada, ObservationIsMemoAndOrderTrimmedLineBreaksBlank) {
  AmbienteGuia a;
  a.Memo("  LINHA UM\r\nLINHA DOIS  ");
  Imprime(a, kGuiaPemboral);
  // Edible: the body ends on line 34, one observation line.
  EXPECT_EQ(a.Em(1, 34, 8),
            "LINHA UM  LINHA DOIS PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.");
}

TEST(GuiaPaginada, EachPageTotalsItsOwnRows) {
  AmbienteGuia a;
  a.Comestivel(false);
  a.Linhas(20);
  Imprime(a, kGuiaPemboral);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 35, 80), "        153,000");  // 1 + … + 17
  EXPECT_EQ(a.Em(1, 35, 103), "     17,00");
  EXPECT_EQ(a.Em(2, 35, 80), "         57,000");  // 18 + 19 + 20
  EXPECT_EQ(a.Em(2, 35, 103), "      3,00");
}

// The observation printed under the first page's rows is not printed again:
// a guide whose rows end on a full page gets no further page.
TEST(GuiaPaginada, ObservationIsPrintedOnceAndNoPageOfZeroTotals) {
  AmbienteGuia a;
  a.Comestivel(false);
  a.Linhas(32);
  a.Memo(std::string(200, 'o'));
  Imprime(a, kGuiaPemboral);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 32, 8), std::string(120, 'o'));
  EXPECT_EQ(a.Em(2, 33, 80), "         32,000");
  EXPECT_EQ(a.Em(2, 35, 80), "        408,000");  // 16 + … + 32
  EXPECT_EQ(a.Em(2, 35, 103), "     17,00");
}

// The lower block of a page shows the data of the rows on that page, not of
// the order whose row opens the next page.
TEST(GuiaPaginada, LowerBlockOfAFullPageShowsItsOwnLastRow) {
  AmbienteGuia a({601, 603});
  a.Linhas(18);
  Imprime(a, kGuiaPemboral);  // edible by the first order: 18 body lines
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 47, 107), "LC-889120");
  EXPECT_EQ(a.Em(1, 44, 37), "ROD: QBA1D23");
  EXPECT_EQ(a.Em(2, 17, 8), "SEBO BOVINO INDUSTRIAL");
  EXPECT_EQ(a.Em(2, 47, 107), "LC-889311");
  EXPECT_EQ(a.Em(2, 44, 37), "ROD: QBB2E34");
}

TEST(GuiaPaginada, FirstPagesObservationIsTheFirstRowsAndNotRepeated) {
  AmbienteGuia a({601, 602});
  a.Comestivel(false);
  a.Linhas(17, "PRIMEIRO");
  Imprime(a, kGuiaPemboral);  // 18 rows, b = 1: page 1 takes 16 rows
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 33, 8), "PRIMEIRO");
  EXPECT_EQ(a.Em(2, 33, 8), std::string(120, 'x'));
}

// A guide that ends on its first page shows the observation of the order
// printed last.
TEST(GuiaPaginada, OnePageObservationComesFromTheLastRow) {
  AmbienteGuia a({601, 602});
  a.Comestivel(false);
  a.Linhas(2, "PRIMEIRO");
  Imprime(a, kGuiaPemboral);
  ASSERT_EQ(a.Paginas(), 1);
  EXPECT_EQ(a.Em(1, 33, 8), "HALAL.");
}

// A first order without observation keeps no line for it; the last order's
// observation then takes the lines it needs instead of never ending.
TEST(GuiaPaginada, LastOrdersObservationWithoutKeptLinesEnds) {
  AmbienteGuia a({601, 602});
  a.ObservacaoPedido(601, nullptr);
  Imprime(a, kGuiaPemboral);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_EQ(a.Em(1, 34, 8), "HALAL.");
  EXPECT_EQ(a.Em(1, 33, 8), std::string(120, 'x'));
}

TEST(GuiaPaginada, OrdersWithoutProductsAbortWithoutPrintingOrStamping) {
  AmbienteGuia a({999});
  EXPECT_THROW(Imprime(a, kGuiaPemboral), EAbort);
  EXPECT_EQ(a.usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
  EXPECT_EQ(a.fixture.Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA WHERE TIPO_DOCUMENTO "
                           "IS NOT NULL"),
            "0");
}

TEST(GuiaPaginada, StampsTheLotsOfEveryPrintedRow) {
  struct Caso {
    const char* name;
    int documento;
    const char* carimbo;
  };
  const Caso casos[] = {{"transit guide", 0, "G4711"}, {"certificate", 1, "C4711"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a({601, 602}, c.documento);
    Imprime(a, kGuiaPemboralVendil);
    std::string lotes;
    for (int id = 1; id <= 4; ++id) {
      lotes += a.fixture
                   .Text(
                       "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                       "WHERE ID_LOTE_ENTRADA = " +
                       std::to_string(id))
                   .value_or("-") +
               " ";
    }
    EXPECT_EQ(lotes, std::string(c.carimbo) + " " + c.carimbo + " " + c.carimbo + " - ");
  }
}

TEST(GuiaPaginada, LowerBlockLinesFollowTheVariant) {
  struct Caso {
    const char* name;
    bool comestivel;
    int linha_notas, linha_placa, coluna_placa, linha_data;
  };
  const Caso casos[] = {{"inedible", false, 35, 44, 36, 50}, {"edible", true, 36, 44, 37, 51}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    a.Comestivel(c.comestivel);
    Imprime(a, kGuiaPemboral);
    EXPECT_EQ(a.Em(1, c.linha_notas, 30), "10451");
    EXPECT_EQ(a.Em(1, c.linha_placa, c.coluna_placa), "ROD: QBA1D23");
    EXPECT_EQ(a.Em(1, c.linha_data, 64), "                   PEMBORAL-MT");
    EXPECT_EQ(a.Em(1, c.linha_data, 101), "05");
    EXPECT_EQ(a.Em(1, c.linha_data, 115), "Dezembro");
    EXPECT_EQ(a.Em(1, c.linha_data, 150), "2026");
  }
}

// The plate's column of the Bracunha guide by occasion: a two-page guide
// whose observation, longer than the eight lines kept on the first page,
// continues onto a third page.
TEST(GuiaPaginada, BracunhaPlateColumnByOccasion) {
  struct Caso {
    const char* name;
    bool comestivel;
    std::vector<int> colunas;  // page 1 (page full), 2 (observation continued), 3 (last)
  };
  const Caso casos[] = {{"inedible", false, {37, 34, 37}}, {"edible", true, {34, 34, 34}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a({603});
    a.Comestivel(c.comestivel);
    a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 603");
    for (int i = 1; i <= 16; ++i) {  // 4 rows over the observation, 12 on page 2
      a.fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 1000 + i},
                                                 {"SEQUENCIAL_PEDIDO", 603},
                                                 {"SEQUENCIAL_PRODUTO", 3},
                                                 {"QUANTIDADE", 1},
                                                 {"PESO", i}});
    }
    a.Prepara();
    a.Memo(std::string(1000, 'o'));
    Imprime(a, kGuiaPemboralBracunha);
    ASSERT_EQ(a.Paginas(), 3);
    for (int p = 1; p <= 3; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(a.Em(p, 39, c.colunas[p - 1]), "ROD: QBB2E34");
    }
  }
}

TEST(GuiaPaginada, VendilDateLineMovesDownOnlyWhenAnEdibleObservationContinues) {
  struct Caso {
    const char* name;
    bool comestivel;
    std::vector<int> linhas;
  };
  const Caso casos[] = {{"edible", true, {50, 51, 50}}, {"inedible", false, {50, 50, 50}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    a.Comestivel(c.comestivel);
    a.Linhas(28);  // b = 8: 10 rows on page 1, 18 on page 2, the rest of the text on page 3
    a.Memo(std::string(1000, 'o'));
    Imprime(a, kGuiaPemboralVendil);
    ASSERT_EQ(a.Paginas(), 3);
    for (int p = 1; p <= 3; ++p) {
      SCOPED_TRACE(p);
      const int l = c.linhas[p - 1];
      EXPECT_EQ(a.Em(p, l, 64), "                   PEMBORAL-MT");
      EXPECT_EQ(a.Em(p, l, 101), "05");
      EXPECT_EQ(a.Em(p, l, 115), "Dezembro");
      EXPECT_EQ(a.Em(p, l, 150), "2026");
      EXPECT_EQ(a.Em(p, 43, 36), "ROD: QBA1D23");
    }
  }
}

TEST(GuiaPaginada, YearMovesOnlyOnTheLastPageOfAnEdibleGuideWithCertificateData) {
  struct Caso {
    const char* name;
    const LayoutGuiaPaginada* layout;
    bool comestivel;
    int dados;
    int linhas;
    std::vector<std::pair<int, int>> ano;  // line, column per page
  };
  const Caso casos[] = {
      {"pemboral edible with data", &kGuiaPemboral, true, 1, 19, {{51, 150}, {51, 148}}},
      {"pemboral edible without data", &kGuiaPemboral, true, 0, 19, {{51, 150}, {51, 150}}},
      {"pemboral inedible with data", &kGuiaPemboral, false, 1, 18, {{50, 150}, {50, 150}}},
      {"bracunha edible with data", &kGuiaPemboralBracunha, true, 1, 13, {{47, 150}, {47, 148}}},
      {"bracunha inedible with data", &kGuiaPemboralBracunha, false, 1, 13, {{47, 150}, {47, 150}}},
      {"vendil edible with data", &kGuiaPemboralVendil, true, 1, 19, {{50, 150}, {50, 148}}},
      {"nivestra never moves it", &kGuiaNivestra, true, 1, 15, {{49, 123}, {49, 123}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    a.Comestivel(c.comestivel);
    a.Linhas(c.linhas);
    a.Memo("");
    a.ObservacaoPedido(601, nullptr);
    DadosCertificado(a, c.dados);
    a.form->data_emissao.data = EncodeDate(2026, 3, 9).value;
    Imprime(a, *c.layout);
    ASSERT_EQ(a.Paginas(), 2);
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(a.Em(p, c.ano[p - 1].first, c.ano[p - 1].second), "2026");
      EXPECT_EQ(a.Em(p, c.ano[p - 1].first, c.layout == &kGuiaNivestra ? 73 : 101), "09");
    }
  }
}

// What the edits do to the lower block of a one-page edible Pemboral guide.
TEST(GuiaPaginada, LowerBlockTextsFromTheEdits) {
  struct Caso {
    const char* name;
    std::function<void(AmbienteGuia&)> prepara;
    int linha, coluna;
    const char* texto;  // "" when nothing is written there
  };
  const Caso casos[] = {
      {"temperature 0 prints nothing", [](AmbienteGuia&) {}, 36, 122, ""},
      {"empty figure keeps the blank", [](AmbienteGuia& a) { a.form->grau1.SetText(""); }, 36, 122,
       " GRAUS"},
      {"temperature", [](AmbienteGuia& a) { a.form->grau1.SetText("-18"); }, 36, 122, "-18 GRAUS"},
      {"notes from the report", [](AmbienteGuia&) {}, 36, 30, "10451"},
      {"notes edit wins", [](AmbienteGuia& a) { a.form->notas.SetText("NF 9"); }, 36, 30, "NF 9"},
      {"series", [](AmbienteGuia& a) { a.form->serie.SetText("U"); }, 36, 60, "U"},
      {"blank consignee edit prints its blanks",
       [](AmbienteGuia& a) { a.form->consignatario.SetText("   "); }, 40, 107, "   "},
      {"consignee from the first row", [](AmbienteGuia&) {}, 40, 107, "ORIENT MEAT TRADING LTD"},
      {"sender edit", [](AmbienteGuia& a) { a.form->remetente.SetText("REM"); }, 38, 107, "REM"},
      {"copies 0 print nothing", [](AmbienteGuia& a) { a.form->vias.SetValue(0); }, 49, 104, ""},
      {"copies 3", [](AmbienteGuia& a) { a.form->vias.SetValue(3); }, 49, 104, "03"},
      {"seal time zero prints nothing", [](AmbienteGuia&) {}, 47, 49, ""},
      {"seal time", [](AmbienteGuia& a) { a.form->hora_lacre.hora = 0.5; }, 47, 49, "12:00:00"},
      {"seal number", [](AmbienteGuia&) {}, 47, 107, "LC-889120"},
      {"origin establishment", [](AmbienteGuia&) {}, 42, 49, "FRIGORÍFICO ZUMAR - MATRIZ"},
      {"origin falls back to the product's SIF",
       [](AmbienteGuia& a) {
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
         a.Prepara();
       },
       42, 49, "SIF - 1234"},
      {"origin takes the SIF edit",
       [](AmbienteGuia& a) {
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
         a.Prepara();
         a.form->sif_edit.SetText("777");
       },
       42, 49, "SIF - 777"},
      {"transfer split origin",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->estabelecimento_origem.SetText("ORIGEM T");
       },
       42, 49, "ORIGEM T"},
      {"transfer split shipping point",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->ponto_embarque.SetText("PONTO T");
       },
       38, 37, "PONTO T"},
      {"transfer split empty brand", [](AmbienteGuia& a) { a.form->desdobramento.marcado = true; },
       40, 37, ""},
      {"brand from the report", [](AmbienteGuia&) {}, 40, 37, "ZUMAR"},
      {"transfer split shipper",
       [](AmbienteGuia& a) {
         a.form->desdobramento.marcado = true;
         a.form->embarcador_transf.SetText("EMB T");
       },
       42, 107, "EMB T"},
      {"destination edit", [](AmbienteGuia& a) { a.form->destino.SetText("SANTOS"); }, 44, 107,
       "SANTOS"},
      {"date edit",
       [](AmbienteGuia& a) { a.form->data_emissao.data = EncodeDate(2026, 7, 1).value; }, 51, 115,
       "Julho"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    c.prepara(a);
    Imprime(a, kGuiaPemboral);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
}

TEST(GuiaPaginada, NivestraSetsItsPageWhilePrintingAndPutsTheHostsBack) {
  AmbienteGuia a;
  a.Linhas(15);
  std::vector<int> durante;
  a.form->rdprint1.OnNewPage = [&](int) {
    const auto& rd = a.form->rdprint1;
    durante = {rd.TamanhoQteLinhas(), rd.TamanhoQteColunas(), rd.TamanhoQteLPP(),
               rd.FonteTamanhoPadrao()};
  };
  const std::vector<int> antes = {
      a.form->rdprint1.TamanhoQteLinhas(), a.form->rdprint1.TamanhoQteColunas(),
      a.form->rdprint1.TamanhoQteLPP(), a.form->rdprint1.FonteTamanhoPadrao()};
  ImprimeGuiaTransitoPaginada(a.Form(), kGuiaNivestra);
  EXPECT_EQ(durante, (std::vector<int>{48, 136, 1, 3}));
  const std::vector<int> depois = {
      a.form->rdprint1.TamanhoQteLinhas(), a.form->rdprint1.TamanhoQteColunas(),
      a.form->rdprint1.TamanhoQteLPP(), a.form->rdprint1.FonteTamanhoPadrao()};
  EXPECT_EQ(depois, antes);
}

TEST(GuiaPaginada, NivestraEmptyDateIsTheFirstRowsIssueDate) {
  AmbienteGuia a;
  Imprime(a, kGuiaNivestra);
  EXPECT_EQ(a.Em(1, 49, 73), "27");
  EXPECT_EQ(a.Em(1, 49, 83), "Novembro");
  EXPECT_EQ(a.Em(1, 49, 123), "2026");
  EXPECT_EQ(a.Em(1, 42, 25), "ROD: QBA1D23");
  EXPECT_EQ(a.Em(1, 49, 33), "                   PEMBORAL-MT");
}

TEST(GuiaPaginada, NivestraPrintsEdibleAndInedibleAlike) {
  std::vector<host::EscritaRelatorio> escritas[2];
  for (int comestivel = 0; comestivel < 2; ++comestivel) {
    AmbienteGuia a;
    a.Comestivel(comestivel == 1);
    a.Linhas(16);
    Imprime(a, kGuiaNivestra);
    escritas[comestivel] = a.form->relatorio.Escritas();
  }
  EXPECT_EQ(escritas[0], escritas[1]);
}

TEST(GuiaPaginada, BracunhaPrintsTheVehiclePlate) {
  AmbienteGuia a({603});
  a.fixture.Exec("UPDATE ZUMAR_VEN__ROMANEIO SET PLACA_VEICULO = 'AAA1111'");
  a.Prepara();
  Imprime(a, kGuiaPemboralBracunha);
  EXPECT_EQ(a.Em(1, 39, 37), "ROD: AAA1111");
}

TEST(GuiaPaginada, PrintingTwiceGivesTheSameGuide) {
  AmbienteGuia a({601, 602});
  a.Memo("OBSERVAÇÃO DO USUÁRIO");
  Imprime(a, kGuiaPemboral);
  const auto primeira = a.form->relatorio.Escritas();
  a.Prepara();
  Imprime(a, kGuiaPemboral);
  EXPECT_EQ(a.form->relatorio.Escritas(), primeira);
  EXPECT_EQ(Texto(*a.form->Memo1), "OBSERVAÇÃO DO USUÁRIO");
}

// The Vendil statements carry the plant's program tag (the edibility query
// and the stamping of the lots of order 601's one page); the others none.
TEST(GuiaPaginada, VendilStatementsCarryTheProgramTag) {
  struct Caso {
    const char* name;
    const LayoutGuiaPaginada* layout;
    int com_tag;
  };
  const Caso casos[] = {{"vendil", &kGuiaPemboralVendil, 2}, {"pemboral", &kGuiaPemboral, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    int com_tag = 0;
    a.biblioteca.OnTrace = [&](const TTraceEntry& e) {
      if (e.sql.find("/*PRG# 8273*/") != std::string::npos) ++com_tag;
    };
    Imprime(a, *c.layout);
    EXPECT_EQ(com_tag, c.com_tag);
  }
}

}  // namespace
}  // namespace zumar
