// The full-page engine through the base plant's certificate: page geometry
// by edibility, page breaks and totals, observation sizing and placement,
// filling lines, the lower block and the lot stamping.

#include "printing/certificates/fullpage/CertificadoPaginaCheia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "printing/certificates/fullpage/CertificadosPaginaCheia.h"
#include "printing/certificates/fullpage/LayoutsPaginaCheia.h"
#include "printing/certificates/fullpage/tests/CenarioPaginaCheia.h"
#include "printing/common/PassosImpressao.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Cenario;
using teste::Corpo;
using teste::Mapa;

// Prepares the form again on order 601, after a change to the database.
void Reprepara(AmbienteImpressao& a) {
  // The order and certificate number are the ones PreparaCenario uses; the kind of document stays
  // at its default. Cases that call this change the database first, prepare second and type into
  // the form last, so their edit is what the print finds.
  host::EscolhaImpressao escolha;
  escolha.pedidos = {601};
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
}

// The print routine takes the form pointer by reference, and the temporary returned by get()
// cannot bind to that, hence the named copy. The environment goes on owning the form.
void Imprime(AmbienteImpressao& a) {
  TF_CertificadoInspecao* form = a.form.get();
  ImprimeCertificadoSanitarioPemboral(form);
}

TEST(DimensionaObservacao, TakesOneLinePer120CharactersUpTo8) {
  struct Caso {
    const char* name;
    int comprimento;
    int linhas;
  };
  const Caso casos[] = {
      {"empty", 0, 0}, {"one character", 1, 1}, {"exactly 120", 120, 1}, {"121", 121, 2},
      {"240", 240, 2}, {"241", 241, 3},         {"960", 960, 8},         {"961 stays at 8", 961, 8},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto espaco = DimensionaObservacao(std::string(c.comprimento, 'a'), 16, 18);
    EXPECT_EQ(espaco.linhas, c.linhas);
    EXPECT_EQ(espaco.linha_inicio, 33 - c.linhas);
  }
}

TEST(DimensionaObservacao, CountsCharactersNotBytes) {
  EXPECT_EQ(DimensionaObservacao(std::string(60, 'a') + std::string(60, 'a') + "ÇÃ", 16, 18).linhas,
            2);
  // In UTF-8 each of these letters takes two bytes. The 120 letters are 240 bytes, which would
  // give 2 lines if bytes were counted; counted as characters they fill exactly one.
  std::string acentos;
  for (int i = 0; i < 120; ++i) acentos += "É";
  EXPECT_EQ(DimensionaObservacao(acentos, 16, 18).linhas, 1);
}

// The two vectors run in parallel, one entry a page, and the test indexes linhas_pagina by the
// position in corpos, so both need the same length. A body map has one letter for each body line
// of the sheet: 18 for edible goods, 14 for the others.
struct CasoPaginas {
  const char* name;
  Cenario cenario;
  std::vector<std::string> corpos;                 // body map of each page
  std::vector<std::pair<int, int>> linhas_pagina;  // rows [first, last] printed on each page
};

// Page by page, as the sheets come out: where the rows, the filling and the
// observation go, and the totals of each page's own rows.
TEST(CertificadoPaginaCheia, PagesRowsObservationAndTotals) {
  const auto& E = pagina_cheia::kPemboralComestivel;
  const auto& N = pagina_cheia::kPemboralOutros;
  // Page 1 gives up as many rows as the observation has lines, and page 2 has the whole body
  // again. With 34 edible rows and 200 characters, page 1 takes 18 - 2 = 16 rows and page 2 the
  // other 18, so no third page opens. Filling lines cover what lies between the last row and the
  // observation or the end of the body; a body that is exactly full has none.
  const CasoPaginas casos[] = {
      {"edible, 5 rows, no observation", {5}, {Mapa({{'B', 5}, {'x', 13}})}, {{1, 5}}},
      {"edible, 16 rows, observation of 2 lines right after the 16th",
       {16, true, 200},
       {Mapa({{'B', 16}, {'O', 2}})},
       {{1, 16}}},
      {"edible, 18 rows, no observation: one full page", {18}, {Mapa({{'B', 18}})}, {{1, 18}}},
      {"edible, 19 rows: the 19th row opens page 2",
       {19},
       {Mapa({{'B', 18}}), Mapa({{'B', 1}, {'x', 17}})},
       {{1, 18}, {19, 19}}},
      {"edible, 20 rows and 2 observation lines: the observation only on page 1",
       {20, true, 200},
       {Mapa({{'B', 16}, {'O', 2}}), Mapa({{'B', 4}, {'x', 14}})},
       {{1, 16}, {17, 20}}},
      {"edible, 34 rows and 2 observation lines: no third page",
       {34, true, 200},
       {Mapa({{'B', 16}, {'O', 2}}), Mapa({{'B', 18}})},
       {{1, 16}, {17, 34}}},
      {"edible, 3 rows, 1 observation line at the foot",
       {3, true, 1},
       {Mapa({{'B', 3}, {'x', 14}, {'O', 1}})},
       {{1, 3}}},
      {"edible, 3 rows, 120 characters take one line",
       {3, true, 120},
       {Mapa({{'B', 3}, {'x', 14}, {'O', 1}})},
       {{1, 3}}},
      {"edible, 3 rows, 121 characters take two lines",
       {3, true, 121},
       {Mapa({{'B', 3}, {'x', 13}, {'O', 2}})},
       {{1, 3}}},
      {"edible, 3 rows, 960 characters take eight lines",
       {3, true, 960},
       {Mapa({{'B', 3}, {'x', 7}, {'O', 8}})},
       {{1, 3}}},
      {"edible, 10 rows, 8 observation lines after the 10th row",
       {10, true, 960},
       {Mapa({{'B', 10}, {'O', 8}})},
       {{1, 10}}},
      {"other goods, 14 rows: one full page", {14, false}, {Mapa({{'B', 14}})}, {{1, 14}}},
      {"other goods, 15 rows: the 15th row opens page 2",
       {15, false},
       {Mapa({{'B', 14}}), Mapa({{'B', 1}, {'x', 13}})},
       {{1, 14}, {15, 15}}},
      {"other goods, 12 rows and 2 observation lines",
       {12, false, 200},
       {Mapa({{'B', 12}, {'O', 2}})},
       {{1, 12}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // PreparaCenario deletes, inserts and updates demo rows, so each case needs an environment of
    // its own.
    AmbienteImpressao a({601});
    teste::PreparaCenario(a, c.cenario);
    Imprime(a);
    const auto& g = c.cenario.comestivel ? E : N;
    // The loop below reads the pages by number, so a wrong page count ends the test here.
    ASSERT_EQ(a.form->relatorio.Paginas(), static_cast<int>(c.corpos.size()));
    for (std::size_t p = 0; p < c.corpos.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const int pagina = static_cast<int>(p) + 1;
      EXPECT_EQ(Corpo(a, pagina, g), c.corpos[p]);
      const auto [primeira, ultima] = c.linhas_pagina[p];
      // The totals start again on each page. For 20 rows with 2 observation lines, page 1 shows
      // rows 1 to 16, 24000 + 16000 + 14 x 10 = 40140 kg, and page 2 shows rows 17 to 20, 40 kg.
      EXPECT_EQ(a.Em(pagina, g.peso.linha, g.peso.coluna),
                FormataPeso(teste::PesoLinhas(primeira, ultima), 15));
      EXPECT_EQ(a.Em(pagina, g.quantidade.linha, g.quantidade.coluna),
                FormataQuantidade(teste::QuantidadeLinhas(primeira, ultima), 10));
    }
    EXPECT_TRUE(a.erros.empty());
  }
}

TEST(CertificadoPaginaCheia, ObservationSlicesAreTrimmedAndJoinTheMemo) {
  AmbienteImpressao a({601});
  // The blanks and the line break around the memo must vanish before the order's text is joined to
  // it with one blank. Two slices take the last two lines of the edible body, 32 and 33.
  teste::PreparaCenario(a, {3, true, 150, "  OBS MEMO\r\n"});
  Imprime(a);
  // "OBS MEMO" + " " + 150 characters = 159: two slices of 120 and 39.
  const auto texto = "OBS MEMO " + teste::TextoRepetido(150);
  EXPECT_EQ(a.Em(1, 32, 8), texto.substr(0, 120));
  EXPECT_EQ(a.Em(1, 33, 8), texto.substr(120));
}

TEST(CertificadoPaginaCheia, ObservationOfTheLastRowIsPrintedAtTheFootOfAOnePageCertificate) {
  AmbienteImpressao a({601, 602});
  // Order 602 keeps its own observation. PreparaCenario would not serve here, because it gives
  // every order the same observation and selects order 601 alone.
  a.fixture.Exec(
      "UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = NULL WHERE "
      "SEQUENCIAL_PEDIDO = 601");
  host::EscolhaImpressao escolha;
  escolha.pedidos = {601, 602};
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
  Imprime(a);
  // The first order has no observation; the space is sized from the text that
  // is printed, so the sheet ends instead of adding pages.
  EXPECT_EQ(a.form->relatorio.Paginas(), 1);
  EXPECT_EQ(Corpo(a, 1, pagina_cheia::kPemboralComestivel), Mapa({{'B', 3}, {'x', 14}, {'O', 1}}));
  EXPECT_EQ(a.Em(1, 33, 8), "HALAL.");
}

TEST(CertificadoPaginaCheia, ObservationLongerThanTheAreaGoesOnAtTheFootOfTheLastPage) {
  AmbienteImpressao a({601});
  // The space on page 1 stops at 8 lines, which hold 960 characters. The remaining 40 take one
  // line at the foot of page 2, so its 10 rows are followed by 7 filling lines instead of 8.
  teste::PreparaCenario(a, {20, true, 1000});
  Imprime(a);
  const auto texto = teste::TextoRepetido(1000);
  ASSERT_EQ(a.form->relatorio.Paginas(), 2);
  EXPECT_EQ(Corpo(a, 1, pagina_cheia::kPemboralComestivel), Mapa({{'B', 10}, {'O', 8}}));
  EXPECT_EQ(Corpo(a, 2, pagina_cheia::kPemboralComestivel), Mapa({{'B', 10}, {'x', 7}, {'O', 1}}));
  EXPECT_EQ(a.Em(2, 33, 8), texto.substr(960));
}

// Every value of the lower block at its place on the edible sheet.
TEST(CertificadoPaginaCheia, LowerBlockOfTheEdibleSheet) {
  AmbienteImpressao a({601});
  teste::PreparaCenario(a, {2});
  a.form->grau1.SetText("-18");
  a.form->hora_lacre.hora = 0.5;
  Imprime(a);
  // Consignee and destination are read from the demo customer, so the expected text follows the
  // data. If the customer were missing, the "?" would show up as a failed comparison.
  const auto cliente =
      a.fixture.Text("SELECT RAZAO_SOCIAL FROM ZUMAR_FIN__CLIENTE WHERE CODIGO_CLIENTE = 201");
  const auto destino = a.fixture.Text(
      "SELECT CIDADE || '-' || UF FROM ZUMAR_FIN__CLIENTE WHERE CODIGO_CLIENTE = 201");
  struct Escrita {
    int linha, coluna;
    std::string texto;
  };
  // Totals are right-aligned in a fixed width, 15 for the weight and 10 for the quantity, with a
  // point for thousands and a comma for decimals. The seal time is a fraction of a day, so 0.5
  // prints as 12:00:00.
  const Escrita esperadas[] = {
      {35, 30, "10451"},
      {35, 60, "0"},
      {35, 80, "     40.000,000"},
      {35, 103, "  2.000,00"},
      {35, 122, "-18 GRAUS"},
      {37, 37, "PEMBORAL-MT"},
      {37, 106, "FRIGORÍFICO ZUMAR S.A."},
      {39, 37, "ZUMAR"},
      {39, 106, cliente.value_or("?")},
      {41, 49, "FRIGORÍFICO ZUMAR - MATRIZ"},
      {41, 106, "FRIGORÍFICO ZUMAR S.A."},
      {43, 36, "ROD: QBA1D23"},
      {43, 106, destino.value_or("?")},
      {45, 49, "12:00:00"},
      {45, 106, "LC-889120"},
      {47, 99, "03"},
      {50, 64, std::string(19, ' ') + "PEMBORAL-MT"},
      {50, 101, "27"},
      {50, 115, "Novembro"},
      {50, 150, "2026"},
  };
  for (const auto& e : esperadas) {
    SCOPED_TRACE(std::to_string(e.linha) + "," + std::to_string(e.coluna));
    EXPECT_EQ(a.Em(1, e.linha, e.coluna), e.texto);
  }
  // Everything in font 64 on RDprint1.
  for (const auto& e : a.form->relatorio.Escritas()) {
    EXPECT_EQ(e.fonte, 64);
    EXPECT_EQ(e.componente, "RDprint1");
  }
  // The rendered page: the body line and the date line.
  EXPECT_EQ(a.Linha(1, 16).substr(7, 42), "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
  // Columns count from 1. The place is written at column 64 with 19 leading blanks, so its first
  // letter falls on column 83, after 82 blanks. It ends at column 93, and 7 more blanks lead to
  // the day at column 101.
  EXPECT_EQ(a.Linha(1, 50), std::string(82, ' ') + "PEMBORAL-MT" + std::string(7, ' ') + "27" +
                                std::string(12, ' ') + "Novembro" + std::string(27, ' ') + "2026");
}

TEST(CertificadoPaginaCheia, LowerBlockOfTheOtherSheet) {
  AmbienteImpressao a({601});
  teste::PreparaCenario(a, {2, false});
  Imprime(a);
  const auto& N = pagina_cheia::kPemboralOutros;
  EXPECT_EQ(a.Em(1, 19, 78), "     24.000,000");
  EXPECT_EQ(a.Em(1, 34, 78), "     40.000,000");
  EXPECT_EQ(a.Em(1, 34, 100), "  2.000,00");
  EXPECT_EQ(a.Em(1, 47, 95), "03");
  EXPECT_EQ(a.Em(1, 49, 62), std::string(19, ' ') + "PEMBORAL-MT");
  EXPECT_EQ(a.Em(1, 49, 150), "2026");
  EXPECT_EQ(a.Em(1, N.numero_lacre.linha, N.numero_lacre.coluna), "LC-889120");
}

struct CasoRodape {
  const char* name;
  // Runs after the form is prepared and before the print. It is a plain function pointer, so the
  // lambdas in the table cannot capture anything.
  void (*ajusta)(AmbienteImpressao&);
  int linha, coluna;
  std::string esperado;  // "" for no write
};

TEST(CertificadoPaginaCheia, LowerBlockRules) {
  // Empty and zero differ: temperature 0 leaves the place unwritten, while an empty edit still
  // prints the unit after a blank. Blanks are not treated alike either: two blanks typed as
  // consignee are printed, but two blanks in the SIF edit give way to the SIF of the row.
  const CasoRodape casos[] = {
      {"temperature 0 prints nothing", [](AmbienteImpressao&) {}, 35, 122, ""},
      {"empty temperature prints a blank and the unit",
       [](AmbienteImpressao& a) { a.form->grau1.SetText(""); }, 35, 122, " GRAUS"},
      {"seal time 0 prints nothing", [](AmbienteImpressao&) {}, 45, 49, ""},
      {"no copies print nothing", [](AmbienteImpressao& a) { a.form->vias.SetValue(0); }, 47, 99,
       ""},
      {"consignee typed wins over DIVERSOS",
       [](AmbienteImpressao& a) {
         // The flags that bring DIVERSOS are on as well, so the case fails if they are looked at
         // before the typed name.
         a.form->consignatario.SetText("CLIENTE DIGITADO");
         a.form->ImprimeDiversos = true;
         a.form->DiversosDefinido = true;
       },
       39, 106, "CLIENTE DIGITADO"},
      {"consignee DIVERSOS",
       [](AmbienteImpressao& a) {
         a.form->ImprimeDiversos = true;
         a.form->DiversosDefinido = true;
       },
       39, 106, "DIVERSOS"},
      {"destination DIVERSOS",
       [](AmbienteImpressao& a) {
         a.form->ImprimeDiversos = true;
         a.form->DiversosDefinido = true;
       },
       43, 106, "DIVERSOS"},
      {"blank consignee edit is printed as typed",
       [](AmbienteImpressao& a) { a.form->consignatario.SetText("  "); }, 39, 106, "  "},
      {"notes typed", [](AmbienteImpressao& a) { a.form->notas.SetText("1 a 9"); }, 35, 30,
       "1 a 9"},
      {"sender typed", [](AmbienteImpressao& a) { a.form->remetente.SetText("REM"); }, 37, 106,
       "REM"},
      {"shipper typed", [](AmbienteImpressao& a) { a.form->embarcador.SetText("EMB"); }, 41, 106,
       "EMB"},
      {"transfer split: sender, shipper, brand, origin, shipping point",
       [](AmbienteImpressao& a) {
         // With the split marked, the sender and the shipper come from the edits ending in
         // _transf, and the origin from the estabelecimento_origem edit instead of the company's
         // establishment.
         a.form->desdobramento.marcado = true;
         a.form->remetente_transf.SetText("REM T");
       },
       37, 106, "REM T"},
      {"transfer split: shipper",
       [](AmbienteImpressao& a) {
         a.form->desdobramento.marcado = true;
         a.form->embarcador.SetText("EMB");
         a.form->embarcador_transf.SetText("EMB T");
       },
       41, 106, "EMB T"},
      {"transfer split: origin",
       [](AmbienteImpressao& a) {
         a.form->desdobramento.marcado = true;
         a.form->estabelecimento_origem.SetText("ORIGEM T");
       },
       41, 49, "ORIGEM T"},
      {"no origin establishment: the SIF edit",
       [](AmbienteImpressao& a) {
         // The form was already prepared with the company's establishment, so it has to be
         // prepared again once the column is null. The SIF edit is typed after that.
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
         Reprepara(a);
         a.form->sif_edit.SetText("777");
       },
       41, 49, "SIF - 777"},
      {"no origin establishment, blank SIF edit: the row's SIF",
       [](AmbienteImpressao& a) {
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
         Reprepara(a);
         a.form->sif_edit.SetText("  ");
       },
       41, 49, "SIF - 1234"},
      {"issue date typed",
       [](AmbienteImpressao& a) { a.form->data_emissao.data = EncodeDate(2025, 3, 9).value; }, 50,
       115, "Março"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::PreparaCenario(a, {2});
    c.ajusta(a);
    Imprime(a);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.esperado);
  }
}

// Each page's block shows the load of the last row printed on that page,
// not that of the row opening the next page.
TEST(CertificadoPaginaCheia, PageBreakBlockReadsTheRowPrintedLast) {
  AmbienteImpressao a({601, 602});
  a.fixture.Exec("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = NULL");
  // The 2 demo items and these 16 make 18 rows, exactly one page of the edible sheet. The
  // observations were cleared above because their lines would move the break away from the
  // boundary between the two orders.
  for (int i = 0; i < 16; ++i) {
    a.fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 200 + i},
                                               {"SEQUENCIAL_PEDIDO", 601},
                                               {"SEQUENCIAL_PRODUTO", 2},
                                               {"QUANTIDADE", 1},
                                               {"PESO", 10}});
  }
  a.fixture.Exec(
      "UPDATE ZUMAR_VEN__PEDIDO SET SEQUENCIAL_ROMANEIO = 302 WHERE SEQUENCIAL_PEDIDO = 602");
  host::EscolhaImpressao escolha;
  escolha.pedidos = {601, 602};
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
  Imprime(a);
  // Rows 1..18 are order 601 (load 301); row 19 (order 602, load 302) opens page 2.
  ASSERT_EQ(a.form->relatorio.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 45, 106), "LC-889120");
  EXPECT_EQ(a.Em(2, 45, 106), "LC-889311");
}

TEST(CertificadoPaginaCheia, StampsEachPrintedRowsLotsWithTheDocument) {
  struct Caso {
    const char* name;
    int documento;
    std::string esperado;
  };
  const Caso casos[] = {
      {"transit guide", 0, "G4711 G4711 - - "},
      {"certificate", 1, "C4711 C4711 - - "},
      {"additional certificate", 2, "C4711 C4711 - - "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601}, c.documento);
    Imprime(a);
    std::string lotes;
    for (int id = 1; id <= 4; ++id) {
      // The letter follows the chosen document: G for 0, C for both 1 and 2. Lots 1 and 2 belong
      // to the printed rows; 3 and 4 must stay null and show as "-".
      lotes += a.fixture
                   .Text(
                       "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                       "WHERE ID_LOTE_ENTRADA = " +
                       std::to_string(id))
                   .value_or("-");
      lotes += ' ';
    }
    EXPECT_EQ(lotes, c.esperado);
  }
}

TEST(CertificadoPaginaCheia, LotsOfAnotherCompanysEstablishmentAreNotStamped) {
  AmbienteImpressao a({601});
  // Lot 2 is stamped in the test above, so its SIF is what keeps it out here. The form is not
  // prepared again: the lots are looked up while printing.
  a.fixture.Exec(
      "UPDATE ZUMAR_PCP__LOTE_ENTRADA SET CODIGO_SIF = '4321' WHERE ID_LOTE_ENTRADA = 2");
  Imprime(a);
  EXPECT_EQ(a.fixture.Text("SELECT TIPO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA WHERE "
                           "ID_LOTE_ENTRADA = 1"),
            std::optional<std::string>("C"));
  EXPECT_EQ(a.fixture.Text("SELECT TIPO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA WHERE "
                           "ID_LOTE_ENTRADA = 2"),
            std::nullopt);
}

TEST(CertificadoPaginaCheia, NoProductTellsTheUserAndPrintsNothing) {
  AmbienteImpressao a({604});
  // Without the items of its outgoing invoice, order 604 has no row to print. The user gets one
  // message, then EAbort ends the print before a line is written or a lot stamped.
  a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 704");
  TF_CertificadoInspecao* form = a.form.get();
  EXPECT_THROW(ImprimeCertificadoSanitarioPemboral(form), EAbort);
  EXPECT_EQ(a.usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
  EXPECT_EQ(a.fixture.Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS "
                           "NOT NULL"),
            std::optional<std::string>("0"));
}

TEST(CertificadoPaginaCheia, MissingColumnStopsThePrintWithTheDatasetsError) {
  AmbienteImpressao a({601});
  auto& q = a.form->verifica_imprime_dados.Dataset();
  // The new query lacks IMPRIME_DADOS_CERTIFICADO, so reading that column raises the error. By
  // then the rows have been printed and their two lots stamped, and the failure does not undo the
  // stamps.
  q.Close();
  q.SQL.Clear();
  q.SQL.Add("SELECT 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
  TF_CertificadoInspecao* form = a.form.get();
  EXPECT_ANY_THROW(ImprimeCertificadoSanitarioPemboral(form));
  // The lots of the rows printed before the failure stay stamped.
  EXPECT_EQ(
      a.fixture.Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA WHERE TIPO_DOCUMENTO = 'C'"),
      std::optional<std::string>("2"));
}

}  // namespace
}  // namespace zumar
