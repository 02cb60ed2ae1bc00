// Each plant's full-page certificate: its sheets, its own rules, and the
// print through the host's print path on the demo database.

#include "printing/certificates/fullpage/CertificadosPaginaCheia.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/certificate/PrintCommand.h"
#include "platform/base/FormatDateTime.h"
#include "printing/certificates/fullpage/LayoutsPaginaCheia.h"
#include "printing/certificates/fullpage/tests/CenarioPaginaCheia.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Cenario;
using teste::Corpo;
using teste::Mapa;
using Rotina = void (*)(TF_CertificadoInspecao*&);

// The routines take the form pointer by reference, so they get a local copy; whatever they do to
// the pointer itself does not reach the environment, which owns the form.
void Imprime(AmbienteImpressao& a, Rotina rotina) {
  TF_CertificadoInspecao* form = a.form.get();
  rotina(form);
}

// The company's "print certificate data" parameter as the host reads it.
void ImprimeDadosCertificado(AmbienteImpressao& a, int valor) {
  // The query is replaced as a whole, so SOMA_FRETE_NOTA has to be selected too, or a print that
  // reads it would fail on a missing column. The dataset is closed before its SQL changes and
  // opened again after, and the next print reads the new value. The tests call this once the form
  // is prepared.
  auto& q = a.form->verifica_imprime_dados.Dataset();
  q.Close();
  q.SQL.Clear();
  q.SQL.Add("SELECT " + std::to_string(valor) +
            " IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
}

TEST(LayoutsPaginaCheia, PlantsAreUniqueAndEveryBodyFitsAboveItsLowerBlock) {
  // A set refuses a second entry with the same name, so insert reports false for a plant that is
  // listed twice.
  std::set<std::string_view> plantas;
  for (const auto* layout : pagina_cheia::kLayoutsPaginaCheia) {
    SCOPED_TRACE(std::string(layout->planta));
    EXPECT_TRUE(plantas.insert(layout->planta).second);
    for (const auto* g : {&layout->comestivel, &layout->outros}) {
      EXPECT_LT(g->linha_inicial + g->linhas_corpo - 1, g->notas.linha);
      EXPECT_GT(g->linhas_corpo, 8);  // room for the 8 observation lines and a row
    }
  }
}

// The routine picks its sheet from the goods; geometria is the sheet the test expects and reads
// the page with. The two vectors again run in parallel, one entry a page, and each body map must
// be as long as that sheet's body.
struct CasoPlanta {
  const char* name;
  Rotina rotina;
  const GeometriaPaginaCheia* geometria;
  Cenario cenario;
  std::vector<std::string> corpos;
  std::vector<std::pair<int, int>> linhas_pagina;
};

// Each plant's sheets around its page boundary and its observation space.
TEST(CertificadosPaginaCheia, PagesOfEachPlant) {
  using namespace pagina_cheia;
  // The full pages in the table give the body sizes: 12 lines for Bracunha, 16 for Estorvil and 18
  // for Vendil, whatever the goods; 16 edible and 14 other for Orlequim; 16 and 11 for Sapirol. An
  // observation takes its lines from page 1 alone. In the last case 11 rows would just fit, but
  // 100 characters need one line, so page 1 keeps 10 rows and the 11th opens page 2.
  const CasoPlanta casos[] = {
      {"Bracunha, 12 rows: one page",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.comestivel,
       {12},
       {Mapa({{'B', 12}})},
       {{1, 12}}},
      {"Bracunha, 13 rows",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.comestivel,
       {13},
       {Mapa({{'B', 12}}), Mapa({{'B', 1}, {'x', 11}})},
       {{1, 12}, {13, 13}}},
      {"Bracunha, 10 rows, 2 observation lines",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.comestivel,
       {10, true, 200},
       {Mapa({{'B', 10}, {'O', 2}})},
       {{1, 10}}},
      {"Bracunha, 14 rows, observation on page 1 only",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.comestivel,
       {14, true, 200},
       {Mapa({{'B', 10}, {'O', 2}}), Mapa({{'B', 4}, {'x', 8}})},
       {{1, 10}, {11, 14}}},
      {"Bracunha, 22 rows, observation: two pages",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.comestivel,
       {22, true, 200},
       {Mapa({{'B', 10}, {'O', 2}}), Mapa({{'B', 12}})},
       {{1, 10}, {11, 22}}},
      {"Bracunha, other goods: the same sheet",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       &kPemboralBracunha.outros,
       {13, false},
       {Mapa({{'B', 12}}), Mapa({{'B', 1}, {'x', 11}})},
       {{1, 12}, {13, 13}}},
      {"Estorvil, edible, 5 rows",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       &kPemboralEstorvil.comestivel,
       {5},
       {Mapa({{'B', 5}, {'x', 11}})},
       {{1, 5}}},
      {"Estorvil, other goods, 16 rows",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       &kPemboralEstorvil.outros,
       {16, false},
       {Mapa({{'B', 16}})},
       {{1, 16}}},
      {"Estorvil, 17 rows",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       &kPemboralEstorvil.comestivel,
       {17},
       {Mapa({{'B', 16}}), Mapa({{'B', 1}, {'x', 15}})},
       {{1, 16}, {17, 17}}},
      {"Estorvil, 10 rows, 2 observation lines",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       &kPemboralEstorvil.outros,
       {10, false, 200},
       {Mapa({{'B', 10}, {'x', 4}, {'O', 2}})},
       {{1, 10}}},
      {"Vendil, other goods print on the edible sheet",
       &ImprimeCertificadoSanitarioPemboralVendil,
       &kPemboralVendil.outros,
       {19, false},
       {Mapa({{'B', 18}}), Mapa({{'B', 1}, {'x', 17}})},
       {{1, 18}, {19, 19}}},
      {"Orlequim, edible, 16 rows",
       &ImprimeCertificadoSanitarioOrlequim,
       &kOrlequim.comestivel,
       {16},
       {Mapa({{'B', 16}})},
       {{1, 16}}},
      {"Orlequim, edible, 17 rows",
       &ImprimeCertificadoSanitarioOrlequim,
       &kOrlequim.comestivel,
       {17},
       {Mapa({{'B', 16}}), Mapa({{'B', 1}, {'x', 15}})},
       {{1, 16}, {17, 17}}},
      {"Orlequim, other goods, 15 rows",
       &ImprimeCertificadoSanitarioOrlequim,
       &kOrlequim.outros,
       {15, false},
       {Mapa({{'B', 14}}), Mapa({{'B', 1}, {'x', 13}})},
       {{1, 14}, {15, 15}}},
      {"Orlequim, edible, 14 rows, 2 observation lines",
       &ImprimeCertificadoSanitarioOrlequim,
       &kOrlequim.comestivel,
       {14, true, 200},
       {Mapa({{'B', 14}, {'O', 2}})},
       {{1, 14}}},
      {"Orlequim, empty observation",
       &ImprimeCertificadoSanitarioOrlequim,
       &kOrlequim.outros,
       {3, false},
       {Mapa({{'B', 3}, {'x', 11}})},
       {{1, 3}}},
      {"Sapirol, edible, 14 rows, 2 observation lines",
       &ImprimeCertificadoSanitarioSapirol,
       &kSapirol.comestivel,
       {14, true, 200},
       {Mapa({{'B', 14}, {'O', 2}})},
       {{1, 14}}},
      {"Sapirol, edible, 17 rows",
       &ImprimeCertificadoSanitarioSapirol,
       &kSapirol.comestivel,
       {17},
       {Mapa({{'B', 16}}), Mapa({{'B', 1}, {'x', 15}})},
       {{1, 16}, {17, 17}}},
      {"Sapirol, other goods, 12 rows",
       &ImprimeCertificadoSanitarioSapirol,
       &kSapirol.outros,
       {12, false},
       {Mapa({{'B', 11}}), Mapa({{'B', 1}, {'x', 10}})},
       {{1, 11}, {12, 12}}},
      {"Sapirol, other goods, 3 rows",
       &ImprimeCertificadoSanitarioSapirol,
       &kSapirol.outros,
       {3, false},
       {Mapa({{'B', 3}, {'x', 8}})},
       {{1, 3}}},
      {"Sapirol, other goods, 11 rows and one observation line",
       &ImprimeCertificadoSanitarioSapirol,
       &kSapirol.outros,
       {11, false, 100},
       {Mapa({{'B', 10}, {'O', 1}}), Mapa({{'B', 1}, {'x', 10}})},
       {{1, 10}, {11, 11}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // A new environment for each case, since the scenario rewrites products, items and
    // observations in the demo database.
    AmbienteImpressao a({601});
    teste::PreparaCenario(a, c.cenario);
    Imprime(a, c.rotina);
    // The sheet's own lines and columns are used for the lookups, so a routine that chose the
    // wrong sheet fails where the positions or the body length differ.
    const auto& g = *c.geometria;
    // Stops the case on a wrong page count, because the lookups below go page by page.
    ASSERT_EQ(a.form->relatorio.Paginas(), static_cast<int>(c.corpos.size()));
    for (std::size_t p = 0; p < c.corpos.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const int pagina = static_cast<int>(p) + 1;
      EXPECT_EQ(Corpo(a, pagina, g), c.corpos[p]);
      const auto [primeira, ultima] = c.linhas_pagina[p];
      // Weight and quantity cover the rows of this page and carry nothing over. In the last
      // Sapirol case page 1 shows 24000 + 16000 + 8 x 10 = 40080 kg and 1200 + 800 + 8 = 2008
      // volumes; page 2 shows 10 kg and 1 volume.
      EXPECT_EQ(a.Em(pagina, g.peso.linha, g.peso.coluna),
                FormataPeso(teste::PesoLinhas(primeira, ultima), 15));
      EXPECT_EQ(a.Em(pagina, g.quantidade.linha, g.quantidade.coluna),
                FormataQuantidade(teste::QuantidadeLinhas(primeira, ultima), 10));
    }
    EXPECT_TRUE(a.erros.empty());
  }
}

struct CasoEscrita {
  const char* name;
  Rotina rotina;
  Cenario cenario;
  // Applied after the scenario is prepared and before the print. It is called without a null
  // check, so a case with nothing to change passes Nada.
  void (*ajusta)(AmbienteImpressao&);
  // The page matters where the block at a page break differs from the one at the end. Estorvil
  // holds 16 rows, so 17 rows of other goods give both blocks in one print: the seal number is at
  // column 115 on page 1 and 112 on page 2, while DIVERSOS as consignee is at 112 on page 1 and
  // 115 on page 2.
  int pagina, linha, coluna;
  std::string esperado;  // "" for no write
};

void Nada(AmbienteImpressao&) {}

// The orders' consignees and destinations differ: "DIVERSOS".
void Diversos(AmbienteImpressao& a) {
  // The cases print order 601 alone, so there is no second order to differ from and the two flags
  // are set by hand.
  a.form->ImprimeDiversos = true;
  a.form->DiversosDefinido = true;
}

// Single writes that the plants' own rules decide.
TEST(CertificadosPaginaCheia, PlantRules) {
  // Two dates are in play, and they differ in day and month so that a case shows which one was
  // used. The environment's today is 5 December 2026, giving "05" and "Dezembro"; the issue date
  // of the prepared form is 27 November 2026, giving "Novembro". Cases on the two-digit year type
  // a 2025 date instead, since both of these end in 26. Columns are checked exactly, as some
  // plants shift a value by two or three columns with the goods or the block.
  const CasoEscrita casos[] = {
      // Bracunha
      {"Bracunha: plates of the vehicle",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       {},
       &Nada,
       1,
       39,
       34,
       "ROD: QBA1D23"},
      {"Bracunha: no issue date typed prints today",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       {},
       &Nada,
       1,
       47,
       117,
       "Dezembro"},
      {"Bracunha: today's day",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       {},
       &Nada,
       1,
       47,
       101,
       "05"},
      {"Bracunha: edible place at 64",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       {},
       &Nada,
       1,
       47,
       64,
       std::string(19, ' ') + "PEMBORAL-MT"},
      {"Bracunha: other goods place at 62",
       &ImprimeCertificadoSanitarioPemboralBracunha,
       {2, false},
       &Nada,
       1,
       47,
       62,
       std::string(19, ' ') + "PEMBORAL-MT"},
      // Estorvil
      {"Estorvil: zero seal time prints XXXXXX",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       &Nada,
       1,
       48,
       49,
       "XXXXXX"},
      {"Estorvil: seal time",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       [](AmbienteImpressao& a) { a.form->hora_lacre.hora = 0.75; },
       1,
       48,
       49,
       "18:00:00"},
      {"Estorvil: two-digit year of today",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       &Nada,
       1,
       53,
       150,
       "26"},
      {"Estorvil: two-digit year of the issue date",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       [](AmbienteImpressao& a) { a.form->data_emissao.data = EncodeDate(2025, 6, 1).value; },
       1,
       53,
       150,
       "25"},
      {"Estorvil: consignee typed cut to 36",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       [](AmbienteImpressao& a) { a.form->consignatario.SetText(std::string(50, 'C').c_str()); },
       1,
       42,
       112,
       std::string(36, 'C')},
      {"Estorvil: copies",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       &Nada,
       1,
       50,
       90,
       "03"},
      {"Estorvil: edible temperature at 132",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       [](AmbienteImpressao& a) { a.form->grau1.SetText("5"); },
       1,
       38,
       132,
       "5 GRAUS"},
      {"Estorvil: other goods temperature at 130",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {2, false},
       [](AmbienteImpressao& a) { a.form->grau1.SetText("5"); },
       1,
       38,
       130,
       "5 GRAUS"},
      {"Estorvil: edible, last block, destination at 115",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       &Diversos,
       1,
       46,
       115,
       "DIVERSOS"},
      {"Estorvil: edible, last block, typed destination stays at 112",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       [](AmbienteImpressao& a) { a.form->destino.SetText("PORTO"); },
       1,
       46,
       112,
       "PORTO"},
      {"Estorvil: edible, last block, seal number at 115",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {},
       &Nada,
       1,
       48,
       115,
       "LC-889120"},
      {"Estorvil: other goods, page-break block, seal number at 115",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {17, false},
       &Nada,
       1,
       48,
       115,
       "LC-889120"},
      {"Estorvil: other goods, last block, seal number at 112",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {17, false},
       &Nada,
       2,
       48,
       112,
       "LC-889120"},
      {"Estorvil: other goods, page-break block, DIVERSOS at 112",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {17, false},
       &Diversos,
       1,
       42,
       112,
       "DIVERSOS"},
      {"Estorvil: other goods, last block, DIVERSOS at 115",
       &ImprimeCertificadoSanitarioPemboralEstorvil,
       {17, false},
       &Diversos,
       2,
       42,
       115,
       "DIVERSOS"},
      // Vendil
      {"Vendil: other goods weight total on line 35",
       &ImprimeCertificadoSanitarioPemboralVendil,
       {2, false},
       &Nada,
       1,
       35,
       80,
       "     40.000,000"},
      {"Vendil: other goods year on line 50",
       &ImprimeCertificadoSanitarioPemboralVendil,
       {2, false},
       &Nada,
       1,
       50,
       150,
       "2026"},
      {"Vendil: no issue date typed prints today",
       &ImprimeCertificadoSanitarioPemboralVendil,
       {},
       &Nada,
       1,
       50,
       101,
       "05"},
      {"Vendil: issue date typed",
       &ImprimeCertificadoSanitarioPemboralVendil,
       {},
       [](AmbienteImpressao& a) { a.form->data_emissao.data = EncodeDate(2026, 1, 20).value; },
       1,
       50,
       115,
       "Janeiro"},
      // Orlequim
      {"Orlequim: observation at column 12",
       &ImprimeCertificadoSanitarioOrlequim,
       {3, true, 5},
       &Nada,
       1,
       33,
       12,
       "01234"},
      {"Orlequim: no certificate data: today",
       &ImprimeCertificadoSanitarioOrlequim,
       {},
       &Nada,
       1,
       49,
       112,
       "Dezembro"},
      {"Orlequim: certificate data: issue date",
       &ImprimeCertificadoSanitarioOrlequim,
       {},
       [](AmbienteImpressao& a) { ImprimeDadosCertificado(a, 1); },
       1,
       49,
       112,
       "Novembro"},
      {"Orlequim: other goods year at 154",
       &ImprimeCertificadoSanitarioOrlequim,
       {2, false},
       &Nada,
       1,
       49,
       154,
       "2026"},
      {"Orlequim: memo line break kept between the parts",
       &ImprimeCertificadoSanitarioOrlequim,
       {2, true, 3},
       [](AmbienteImpressao& a) { a.form->observacoes.SetText("ABC\r\n"); },
       1,
       33,
       12,
       "ABC   012"},
      // Sapirol
      {"Sapirol: sender is the plant's name",
       &ImprimeCertificadoSanitarioSapirol,
       {},
       [](AmbienteImpressao& a) { a.form->remetente.SetText("OUTRO"); },
       1,
       40,
       106,
       "FRIGORIFICO SAPIROL LTDA"},
      {"Sapirol: transfer split sender",
       &ImprimeCertificadoSanitarioSapirol,
       {},
       [](AmbienteImpressao& a) {
         // Without the split, Sapirol prints its own name and ignores the sender edit, as the case
         // above shows. Marking the split makes the sender come from remetente_transf.
         a.form->desdobramento.marcado = true;
         a.form->remetente_transf.SetText("REM T");
       },
       1,
       40,
       106,
       "REM T"},
      {"Sapirol: other goods temperature on the sender's line",
       &ImprimeCertificadoSanitarioSapirol,
       {2, false},
       [](AmbienteImpressao& a) { a.form->grau1.SetText("5"); },
       1,
       39,
       120,
       "5 GRAUS"},
      {"Sapirol: other goods sender",
       &ImprimeCertificadoSanitarioSapirol,
       {2, false},
       &Nada,
       1,
       39,
       106,
       "FRIGORIFICO SAPIROL LTDA"},
      {"Sapirol: plates of the vehicle",
       &ImprimeCertificadoSanitarioSapirol,
       {},
       &Nada,
       1,
       44,
       36,
       "ROD: QBA1D23"},
      {"Sapirol: memo line break kept between the parts",
       &ImprimeCertificadoSanitarioSapirol,
       {2, true, 3},
       [](AmbienteImpressao& a) { a.form->observacoes.SetText("ABC\r\n"); },
       1,
       35,
       8,
       "ABC   012"},
      {"Sapirol: other goods, issue date",
       &ImprimeCertificadoSanitarioSapirol,
       {2, false},
       &Nada,
       1,
       53,
       105,
       "Novembro"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    teste::PreparaCenario(a, c.cenario);
    // The adjustment has to follow PreparaCenario, which overwrites the memo and prepares the
    // form; a memo set earlier would be lost.
    c.ajusta(a);
    Imprime(a, c.rotina);
    // In the memo cases of Orlequim and Sapirol the text is not trimmed before it is joined. The
    // two characters of the line break come out as two blanks, and the joining blank makes three:
    // "ABC", three blanks, "012". The base plant trims the memo and keeps just the joining blank.
    EXPECT_EQ(a.Em(c.pagina, c.linha, c.coluna), c.esperado);
  }
}

TEST(CertificadoOrlequim, NonEdibleSheetOfCompany2PrintsItsLegalNameAsShipper) {
  struct Caso {
    const char* name;
    bool comestivel;
    bool desdobramento;
    int linha;
    std::string esperado;
  };
  // The legal name replaces the typed shipper on the sheet for other goods, but a marked split
  // still wins over it. Edible goods print the typed shipper, one line lower, at 41 instead of 40.
  const Caso casos[] = {
      {"other goods", false, false, 40, "FRIGORIFICO VARDENA S/A"},
      {"other goods, transfer split", false, true, 40, "EMB T"},
      {"edible goods", true, false, 41, "EMB DIGITADO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({603});
    // The goods of order 603 are not edible in the demo data, so just the edible case needs the
    // update.
    if (c.comestivel) a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '1'");
    // Both edits are filled in each case, with different texts, so the printed value tells which
    // source was taken.
    a.form->embarcador.SetText("EMB DIGITADO");
    a.form->embarcador_transf.SetText("EMB T");
    a.form->desdobramento.marcado = c.desdobramento;
    Imprime(a, &ImprimeCertificadoSanitarioOrlequim);
    EXPECT_EQ(a.Em(1, c.linha, 110), c.esperado);
  }
}

TEST(CertificadoSapirol, OriginWithoutEstablishmentIsTheRowsSifNeverTheEdit) {
  AmbienteImpressao a({601});
  // The company is changed before PreparaCenario, so one preparation is enough for the form to see
  // the null establishment.
  a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
  teste::PreparaCenario(a, {});
  // With the same edit the base plant prints "SIF - 777". Sapirol must pass over it and take 1234
  // from the row.
  a.form->sif_edit.SetText("777");
  Imprime(a, &ImprimeCertificadoSanitarioSapirol);
  EXPECT_EQ(a.Em(1, 43, 49), "SIF - 1234");
}

TEST(CertificadoSapirol, EdibleContinuedPagesTakeTodayUnlessTheCompanyPrintsItsData) {
  struct Caso {
    const char* name;
    int imprime_dados;
    const char* mes_pagina1;
  };
  const Caso casos[] = {{"no certificate data", 0, "Dezembro"},
                        {"certificate data", 1, "Novembro"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    // The edible sheet of Sapirol holds 16 rows, so the 17th forces a page break and the print has
    // both a continued page and a last one.
    teste::PreparaCenario(a, {17});
    // Set after the scenario, so that the print reads this value of the parameter.
    ImprimeDadosCertificado(a, c.imprime_dados);
    Imprime(a, &ImprimeCertificadoSanitarioSapirol);
    ASSERT_EQ(a.form->relatorio.Paginas(), 2);
    // The parameter decides the date of the continued page: 0 gives today, in December, and 1 the
    // issue date, in November. The last page takes the issue date in both cases, so a print with 0
    // carries two different months.
    EXPECT_EQ(a.Em(1, 53, 115), c.mes_pagina1);
    EXPECT_EQ(a.Em(2, 53, 115), "Novembro");
  }
}

TEST(CertificadoSapirol, PrintsOnA155ColumnPageAt20CpiAndGivesTheSettingsBack) {
  AmbienteImpressao a({601});
  auto& rd = a.form->rdprint1;
  // These settings live in the form's print component, which outlasts the routine. If Sapirol left
  // its own page size behind, a later print from the same form would start with it.
  const auto linhas = rd.TamanhoQteLinhas();
  const auto colunas = rd.TamanhoQteColunas();
  const auto lpp = rd.TamanhoQteLPP();
  const auto fonte = rd.FonteTamanhoPadrao();
  Imprime(a, &ImprimeCertificadoSanitarioSapirol);
  // Without a write the loop below would pass without checking anything.
  ASSERT_FALSE(a.form->relatorio.Escritas().empty());
  for (const auto& e : a.form->relatorio.Escritas()) EXPECT_EQ(e.cpi_colunas, 20.0);
  // The year takes columns 150 to 153, close to the right edge of the 155-column page that the
  // routine sets for itself.
  EXPECT_EQ(a.Em(1, 53, 150), "2026");
  EXPECT_EQ(rd.TamanhoQteLinhas(), linhas);
  EXPECT_EQ(rd.TamanhoQteColunas(), colunas);
  EXPECT_EQ(rd.TamanhoQteLPP(), lpp);
  EXPECT_EQ(rd.FonteTamanhoPadrao(), fonte);
}

TEST(CertificadoSapirol, SettingsComeBackWhenThePrintFails) {
  AmbienteImpressao a({601});
  const auto colunas = a.form->rdprint1.TamanhoQteColunas();
  // The replaced query has no IMPRIME_DADOS_CERTIFICADO column, so the print throws after it has
  // put its own page settings in place. They have to be given back on the way out through the
  // exception too, not just at the normal end.
  auto& q = a.form->verifica_imprime_dados.Dataset();
  q.Close();
  q.SQL.Clear();
  q.SQL.Add("SELECT 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
  EXPECT_ANY_THROW(Imprime(a, &ImprimeCertificadoSanitarioSapirol));
  EXPECT_EQ(a.form->rdprint1.TamanhoQteColunas(), colunas);
  // Compared with the literal 44, the line count the form has outside the Sapirol print.
  EXPECT_EQ(a.form->rdprint1.TamanhoQteLinhas(), 44);
}

TEST(CertificadoSapirol, NoProductLeavesTheSettingsAlone) {
  // Order 999 yields no product row, so the routine throws before anything is written, and the
  // column count must be what it was before the call.
  AmbienteImpressao a({999});
  const auto colunas = a.form->rdprint1.TamanhoQteColunas();
  EXPECT_ANY_THROW(Imprime(a, &ImprimeCertificadoSanitarioSapirol));
  EXPECT_EQ(a.form->rdprint1.TamanhoQteColunas(), colunas);
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
}

TEST(CertificadoPemboralVendil, StampingBlockCarriesItsTagTwice) {
  AmbienteImpressao a({601});
  std::vector<std::string> blocos;
  // The trace hook sees each SQL statement sent; the ones naming LOTE_ENTRADA are kept. The hook
  // holds a reference to blocos, which is destroyed before the environment, so it is taken off
  // right after the print.
  a.biblioteca.OnTrace = [&](const TTraceEntry& e) {
    if (e.sql.find("LOTE_ENTRADA") != std::string::npos) blocos.push_back(e.sql);
  };
  Imprime(a, &ImprimeCertificadoSanitarioPemboralVendil);
  a.biblioteca.OnTrace = nullptr;
  // The check on the tag loops over the collected statements and would prove nothing if there were
  // none.
  ASSERT_FALSE(blocos.empty());
  for (const auto& bloco : blocos) {
    const auto primeira = bloco.find("/*PRG# 8274*/");
    ASSERT_NE(primeira, std::string::npos) << bloco;
    // The second search starts one character after the first hit, so it cannot find the same tag
    // again. The statement text is added to the message, which shows the block that failed.
    EXPECT_NE(bloco.find("/*PRG# 8274*/", primeira + 1), std::string::npos) << bloco;
  }
}

// Shared by the two tests below. The first hands the routine itself to the host along with the
// name; the second passes just the name, so nome has to match the exported one letter for letter,
// including the one in mixed case.
struct Exportacao {
  const char* nome;
  Rotina rotina;
  const char* produto;  // a product description of the plant's demo orders
};

// Bracunha expects another product than the rest because the text looked for comes from the orders
// the host prints for that plant. A new plant needs a description that appears on its own orders.
const Exportacao kExportacoes[] = {
    {"ex_impressao_certificado_sanitario_pemboral", &ImprimeCertificadoSanitarioPemboral,
     "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"ex_impressao_certificado_sanitario_pemboral_bracunha",
     &ImprimeCertificadoSanitarioPemboralBracunha, "SEBO BOVINO INDUSTRIAL"},
    {"ex_impressao_certificado_sanitario_pemboral_estorvil",
     &ImprimeCertificadoSanitarioPemboralEstorvil, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"ex_ImpressaoCertificadoSanitarioPemboralVendil", &ImprimeCertificadoSanitarioPemboralVendil,
     "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"ex_impressao_certificado_sanitario_orlequim", &ImprimeCertificadoSanitarioOrlequim,
     "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"ex_impressao_certificado_sanitario_sapirol", &ImprimeCertificadoSanitarioSapirol,
     "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
};

// Each plant's certificate through the host's print path: the form prepared
// in the host's transaction, the pages written to text and PDF, the lots
// stamped and committed.
TEST(CertificadosPaginaCheia, EachExportPrintsThroughTheHost) {
  for (const auto& e : kExportacoes) {
    SCOPED_TRACE(e.nome);
    // A host of its own for each plant, so stamps made by one print cannot satisfy the check of
    // the next.
    teste::ImpressaoNoProcesso host;
    const auto impressa = host.Imprime(e.nome, {e.rotina, nullptr}, 31);
    EXPECT_EQ(impressa.paginas, 1);
    EXPECT_NE(impressa.texto.find(e.produto), std::string::npos);
    EXPECT_TRUE(impressa.pdf);
    EXPECT_TRUE(host.caixas.empty());
    // Counting the lots that carry document number 31, the number given to the print, shows that
    // the stamping reached the database. How many there are depends on the plant's orders, so the
    // test asks for more than none. The count is compared as text, as the fixture returns it.
    EXPECT_NE(host.fixture.Text(
                  "SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = 31"),
              std::optional<std::string>("0"));
  }
}

// `zumar-host print` with the built certpatch, as a user runs it.
TEST(CertificadosPaginaCheia, EachExportPrintsThroughZumarHost) {
  for (const auto& e : kExportacoes) {
    SCOPED_TRACE(e.nome);
    // The routine is found by its exported name in the built binaries, so a name that is missing
    // or misspelt in the export fails here, though the test above, which passes the function
    // pointer, could still succeed.
    const auto impressao = teste::ImprimePeloHost(ZUMAR_BIN_DIR, e.nome);
    // The messages of the run are attached to both checks, since a failure inside the other
    // program leaves no other trace in the test's output.
    EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
    EXPECT_NE(impressao.paginas.find(e.produto), std::string::npos) << impressao.mensagens;
  }
}

}  // namespace
}  // namespace zumar
