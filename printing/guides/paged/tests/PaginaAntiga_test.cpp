/*
 * Prints transit guides through the four plant routines (Lustrano, Zembra, Zembra Para, Grovetta)
 * and compares what they write with literal text at a given page, line and column. A test builds
 * an AmbienteGuia, changes its rows, memo, edits or tables, prints through Imprime and reads the
 * recorded writes back with Em, Coluna or Escritas. For paging, Linhas reduces a page's body to
 * one token per line. The inspection numbers are environment variables shared by the whole
 * process, so the test that removes them has to put them back. Further tests check that the memo
 * and the printer settings are restored, also when an exception passes.
 */
#include "printing/guides/paged/PaginaAntiga.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/guides/paged/GuiasTransito.h"
#include "printing/guides/paged/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using namespace guias;

// The plants' inspection numbers, as a deployment sets them.
const bool kSifsDefinidos = [] {
  // This runs while the globals are initialized, before any test body. The last argument, 1,
  // replaces a value already in the environment, so the expected 2875 and 3318 do not depend on
  // the machine.
  setenv("ZUMAR_LUSTRANO_SIF", "2875", 1);
  setenv("ZUMAR_GROVETTA_SIF", "3318", 1);
  return true;
}();

using teste::AmbienteGuia;
using teste::Tokens;

using Rotina = void (*)(TF_CertificadoInspecao*&);

// The routines take the form pointer by reference, so they need a variable to bind to. The local
// copy serves for that, and whatever a routine assigns to it leaves `a.form` as it was.
void Imprime(AmbienteGuia& a, Rotina rotina) {
  TF_CertificadoInspecao* form = a.form.get();
  rotina(form);
}

// Where each plant's body lines go.
struct Corpo {
  Rotina rotina;
  int inicio, linhas, coluna_peso, coluna_fechamento, coluna_rotulo, coluna_observacao;
};
const Corpo kLustrano{&ImprimeGuiaTransitoLustrano, 14, 10, 70, 6, 6, 12};
const Corpo kZembra{&ImprimeGuiaTransitoZembra, 15, 10, 70, 6, 6, 12};
const Corpo kZembraPara{&ImprimeGuiaTransitoZembraPara, 15, 14, 66, 4, 4, 10};
const Corpo kGrovetta{&ImprimeGuiaTransitoGrovetta, 19, 19, 73, 2, 4, 8};

// The body lines of a page as tokens: "R<kg>" a row, "*" the closing line,
// "L" an observation line with "OBS:", "O" one without, "-" nothing.
std::string Linhas(const AmbienteGuia& a, const Corpo& c, int pagina) {
  // Each map goes from line number to the text written in that column. A line without an entry had
  // nothing written there, which is how the loop below recognizes empty lines.
  const auto pesos = a.Coluna(pagina, c.coluna_peso);
  const auto fechamento = a.Coluna(pagina, c.coluna_fechamento);
  const auto rotulos = a.Coluna(pagina, c.coluna_rotulo);
  const auto observacoes = a.Coluna(pagina, c.coluna_observacao);
  std::string corpo;
  for (int l = c.inicio; l < c.inicio + c.linhas; ++l) {
    if (!corpo.empty()) corpo += ' ';
    // The weight is looked up first because a product's description stands in the same column as
    // the "OBS:" label; only a product row has a weight, so this settles the matter before the
    // other columns are looked at.
    if (auto p = pesos.find(l); p != pesos.end()) {
      const auto peso = Trim(p->second);
      // The text is cut at the decimal comma, so "1,000" gives "R1"; a dot for thousands would
      // stay, as in "R24.000". Rows prepared with weights 1, 2, 3 and so on can thus be told apart
      // by their token.
      corpo += "R" + peso.substr(0, peso.find(','));
    } else if (auto f = fechamento.find(l); f != fechamento.end() && f->second[0] == '*') {
      corpo += "*";
    } else if (observacoes.count(l) != 0) {
      // The label counts only beside an observation text. "OBS:" alone on a line gives "-", not
      // "L".
      auto r = rotulos.find(l);
      corpo += r != rotulos.end() && r->second == "OBS:" ? "L" : "O";
    } else {
      corpo += "-";
    }
  }
  // Every pass adds exactly one token, so the result has `c.linhas` tokens and an expected string
  // must account for the whole body.
  return corpo;
}

// Builds a memo text of numbered lines, with a line break between lines but none after the last: 2
// gives "LINHA 1", a break, "LINHA 2", and 0 gives an empty text.
std::string LinhasMemo(int quantas) {
  std::string texto;
  for (int i = 1; i <= quantas; ++i)
    texto += (i > 1 ? "\r\n" : "") + ("LINHA " + std::to_string(i));
  return texto;
}

// The closing line is printed only if the page still has a free line after the last row. With 10
// rows Lustrano's page is full and has no closing line; with 11 the last row goes to page 2 and
// the closing line follows it. Observation lines fill what is left, and "OBS:" is repeated at the
// top of a new page.
TEST(PaginaAntiga, BodyLinesPageByPage) {
  struct Caso {
    const char* name;
    const Corpo* corpo;
    int linhas;
    int memo;
    std::vector<std::string> paginas;
  };
  // Each page's tokens add up to the body's height. For 3 rows and 9 memo lines on Lustrano, page
  // 1 has 3 rows, 1 closing line and 6 observation lines, which is 10; page 2 has the other 3
  // observation lines and 7 empty ones.
  const Caso casos[] = {
      {"lustrano 10 rows", &kLustrano, 10, 0, {"R1-10"}},
      {"lustrano 11 rows", &kLustrano, 11, 0, {"R1-10", "R11 *1 -8"}},
      {"lustrano 3 rows", &kLustrano, 3, 0, {"R1-3 *1 -6"}},
      {"lustrano 10 rows 2 memo lines", &kLustrano, 10, 2, {"R1-10", "L1 O1 -8"}},
      {"lustrano 3 rows 9 memo lines", &kLustrano, 3, 9, {"R1-3 *1 L1 O5", "L1 O2 -7"}},
      {"lustrano 9 rows 1 memo line", &kLustrano, 9, 1, {"R1-9 *1", "L1 -9"}},
      {"zembra 10 rows", &kZembra, 10, 0, {"R1-10"}},
      {"zembra 3 rows 9 memo lines", &kZembra, 3, 9, {"R1-3 *1 L1 O5", "L1 O2 -7"}},
      {"zembra para 14 rows", &kZembraPara, 14, 0, {"R1-14"}},
      {"zembra para 15 rows", &kZembraPara, 15, 0, {"R1-14", "R15 *1 -12"}},
      {"zembra para 3 rows 12 memo lines", &kZembraPara, 3, 12, {"R1-3 *1 L1 O9", "L1 O1 -12"}},
      {"grovetta 19 rows", &kGrovetta, 19, 0, {"R1-19"}},
      {"grovetta 20 rows", &kGrovetta, 20, 0, {"R1-19", "R20 *1 -17"}},
      {"grovetta 5 rows", &kGrovetta, 5, 0, {"R1-5 *1 -13"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    a.Linhas(c.linhas);
    a.Memo(LinhasMemo(c.memo));
    Imprime(a, c.corpo->rotina);
    // The page count is asserted because the loop below reads pages by number. A wrong count ends
    // the whole test, so the cases after it are not run.
    ASSERT_EQ(a.Paginas(), static_cast<int>(c.paginas.size()));
    for (std::size_t p = 0; p < c.paginas.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      EXPECT_EQ(Linhas(a, *c.corpo, static_cast<int>(p) + 1), Tokens(c.paginas[p]));
    }
    EXPECT_TRUE(a.erros.empty());
  }
}

TEST(PaginaAntiga, BodyLineAndClosingTexts) {
  AmbienteGuia a;
  Imprime(a, &ImprimeGuiaTransitoLustrano);
  EXPECT_EQ(a.Em(1, 14, 6), "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
  EXPECT_EQ(a.Em(1, 14, 70), "     24.000,000");
  EXPECT_EQ(a.Em(1, 14, 90), " 1.200,00");
  EXPECT_EQ(a.Em(1, 14, 110), "CAIXAS");
  EXPECT_EQ(a.Em(1, 16, 6), std::string(74, '*'));
  const auto& escritas = a.form->relatorio.Escritas();
  bool fechamento_expandido = false;
  // Em gives only the text, so the font has to be looked up in the list of writes. The flag starts
  // as false, so a closing line that was not written at this position fails the test too.
  for (const auto& e : escritas) {
    if (e.linha == 16 && e.coluna == 6) fechamento_expandido = e.fonte == 16;
  }
  EXPECT_TRUE(fechamento_expandido);
  // The order's observation joins the memo for the observation lines.
  EXPECT_EQ(a.Em(1, 17, 6), "OBS:");
  // The text at the observation column begins with a blank, so the words themselves start one
  // column further, at 13.
  EXPECT_EQ(a.Em(1, 17, 12), " PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.");
}

TEST(PaginaAntiga, GrovettaBodyUsesVolumesAndPackaging) {
  AmbienteGuia a;
  Imprime(a, &ImprimeGuiaTransitoGrovetta);
  EXPECT_EQ(a.Em(1, 19, 4), "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
  EXPECT_EQ(a.Em(1, 19, 95), " 1.200,00");
  EXPECT_EQ(a.Em(1, 19, 115), "KG");
  EXPECT_EQ(a.Em(1, 21, 2), std::string(78, '*'));
  EXPECT_EQ(a.Em(1, 39, 95), "  2.000,00");  // the page total is 10 wide
}

// Lustrano prints a short line as it is, while Zembra and Grovetta widen it by stretching the
// blanks between words. "A B" becomes A, 70 blanks and B on Zembra, which is 72 characters, and 74
// on Grovetta; the leading blank is not counted. A line without blanks has nothing to stretch and
// stays short.
TEST(PaginaAntiga, ObservationLineTexts) {
  const std::string longa =
      "PALAVRA1 PALAVRA2 PALAVRA3 PALAVRA4 PALAVRA5 PALAVRA6 PALAVRA7 PALAVRA8 PALAVRA9 FIM";
  struct Caso {
    const char* name;
    Rotina rotina;
    std::string memo;
    // The observation starts after two rows and the closing line, so three lines below the body's
    // first: 17 for Lustrano, 18 for Zembra and 22 for Grovetta.
    int linha, coluna;
    std::string esperado;
  };
  const Caso casos[] = {
      {"lustrano keeps a short line", &ImprimeGuiaTransitoLustrano, "CURTA E SIMPLES", 17, 12,
       " CURTA E SIMPLES"},
      {"zembra widens a short line", &ImprimeGuiaTransitoZembra, "A B", 18, 12,
       " A" + std::string(70, ' ') + "B"},
      {"zembra keeps a line without blanks", &ImprimeGuiaTransitoZembra, "SEMBRANCO", 18, 12,
       " SEMBRANCO"},
      {"lustrano wraps a wide line, first part", &ImprimeGuiaTransitoLustrano, longa, 17, 12,
       " PALAVRA1 PALAVRA2 PALAVRA3 PALAVRA4 PALAVRA5 PALAVRA6 PALAVRA7 PALAVRA8"},
      {"lustrano wraps a wide line, rest", &ImprimeGuiaTransitoLustrano, longa, 18, 12,
       " PALAVRA9 FIM"},
      {"grovetta widens to 74", &ImprimeGuiaTransitoGrovetta, "A B", 22, 8,
       " A" + std::string(72, ' ') + "B"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    // The order's own observation is taken away because it would join the memo and change the
    // expected text.
    a.ObservacaoPedido(601, nullptr);
    a.Memo(c.memo);
    Imprime(a, c.rotina);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.esperado);
  }
}

// Three rows, the closing line and ten observation lines fill the 14 body lines of page 1, and the
// last two memo lines go to page 2. Under the page filled by observations the notes and the series
// stand in columns 27 and 50; under the other page they are in 23 and 53.
TEST(PaginaAntiga, ZembraParaBlockUnderAFullObservationPageMovesNotesAndSeries) {
  AmbienteGuia a;
  a.Linhas(3);
  a.Memo(LinhasMemo(12));
  Imprime(a, &ImprimeGuiaTransitoZembraPara);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 30, 27), "10451");
  EXPECT_EQ(a.Em(1, 30, 50), "0");
  // Checks that the notes have moved and are not printed twice.
  EXPECT_EQ(a.Em(1, 30, 23), "");
  EXPECT_EQ(a.Em(2, 30, 23), "10451");
  EXPECT_EQ(a.Em(2, 30, 53), "0");
  EXPECT_EQ(a.Em(2, 15, 4), "OBS:");
  EXPECT_EQ(a.Em(2, 15, 10), " LINHA" + std::string(65, ' ') + "11");
}

// Each page's lower block shows its own last row and its own totals.
TEST(PaginaAntiga, LowerBlockOfAFullPageShowsItsOwnRows) {
  AmbienteGuia a({601, 603});
  a.Linhas(10);
  Imprime(a, &ImprimeGuiaTransitoLustrano);
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Em(1, 31, 90), "LC-889120 / S.I.F 1234");
  // The rows of page 1 weigh 1 to 10, so its total is 55. A total over the whole guide would be
  // 16.055 on both pages.
  EXPECT_EQ(a.Em(1, 24, 70), "         55,000");
  EXPECT_EQ(a.Em(2, 31, 90), "LC-889311 / S.I.F 4321");
  EXPECT_EQ(a.Em(2, 24, 70), "     16.000,000");
}

TEST(PaginaAntiga, LustranoLowerBlock) {
  struct Caso {
    const char* name;
    // Runs on a fresh environment before the print, so a case sees only its own changes. An empty
    // lambda means the values come from the prepared data alone.
    std::function<void(AmbienteGuia&)> prepara;
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {"notes", [](AmbienteGuia&) {}, 24, 25, "10451"},
      {"temperature", [](AmbienteGuia&) {}, 24, 110, "Temp.: 0 GRAUS"},
      {"shipping point cut to 21", [](AmbienteGuia&) {}, 27, 31, "PEMBORAL-MT"},
      {"sender from the row", [](AmbienteGuia&) {}, 27, 90, "FRIGORÍFICO ZUMAR S.A."},
      {"fixed brand", [](AmbienteGuia&) {}, 28, 25, "LUSTRANO - S.I.F.: 2875"},
      {"consignee of the first row", [](AmbienteGuia&) {}, 28, 90, "ORIENT MEAT TRADING LTD"},
      {"consignee edit is not read",
       [](AmbienteGuia& a) { a.form->consignatario.SetText("OUTRO"); }, 28, 90,
       "ORIENT MEAT TRADING LTD"},
      {"split with empty edits keeps the row",
       [](AmbienteGuia& a) { a.form->desdobramento.marcado = true; }, 28, 25,
       "LUSTRANO - S.I.F.: 2875"},
      {"split with a filled edit",
       [](AmbienteGuia& a) {
         // With the split marked, a filled edit replaces the row's value, while an empty one, as
         // in the case before, leaves it. The 26 characters typed are cut to 21, which is why the
         // expected text ends in a blank.
         a.form->desdobramento.marcado = true;
         a.form->ponto_embarque.SetText("UM PONTO DE EMBARQUE LONGO");
       },
       27, 31, "UM PONTO DE EMBARQUE "},
      {"plate", [](AmbienteGuia&) {}, 30, 50, "QBA1D23"},
      {"seal time zero prints nothing", [](AmbienteGuia&) {}, 31, 39, ""},
      {"seal time", [](AmbienteGuia& a) { a.form->hora_lacre.hora = 0.25; }, 31, 39, "06:00:00"},
      {"copies as typed", [](AmbienteGuia&) {}, 32, 80, "3"},
      {"town", [](AmbienteGuia&) {}, 35, 33, "                   PEMBORAL-MT"},
      {"billing date day", [](AmbienteGuia&) {}, 35, 88, "27"},
      {"billing date month", [](AmbienteGuia&) {}, 35, 99, "Novembro"},
      {"billing date year in two digits", [](AmbienteGuia&) {}, 35, 126, "26"},
      {"date edit is not read",
       [](AmbienteGuia& a) { a.form->data_emissao.data = EncodeDate(2026, 1, 2).value; }, 35, 99,
       "Novembro"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    c.prepara(a);
    Imprime(a, &ImprimeGuiaTransitoLustrano);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
}

// Takes the plants' inspection numbers out of the settings for one test.
struct SemSifs {
  SemSifs() {
    unsetenv("ZUMAR_LUSTRANO_SIF");
    unsetenv("ZUMAR_GROVETTA_SIF");
  }
  // The values must be the same as those set at program start, because later tests expect them. As
  // a destructor this also runs when an assertion ends the test early.
  ~SemSifs() {
    setenv("ZUMAR_LUSTRANO_SIF", "2875", 1);
    setenv("ZUMAR_GROVETTA_SIF", "3318", 1);
  }
};

TEST(PaginaAntiga, InspectionNumbersComeFromTheSettings) {
  const SemSifs sem_sifs;
  {
    AmbienteGuia a;
    Imprime(a, &ImprimeGuiaTransitoLustrano);
    // Without a setting the label is still printed, with nothing after it. Numbers kept from an
    // earlier print would show here.
    EXPECT_EQ(a.Em(1, 28, 25), "LUSTRANO - S.I.F.: ");
  }
  AmbienteGuia a;
  Imprime(a, &ImprimeGuiaTransitoGrovetta);
  EXPECT_EQ(a.Em(1, 46, 33), "S.I.F.: ");
}

TEST(PaginaAntiga, LustranoBillingDateFailureIsReported) {
  AmbienteGuia a;
  // Lustrano takes its billing date from this table, so dropping it makes the print fail.
  a.fixture.Exec("DROP TABLE ZUMAR_MAT__NOTA_SAIDA");
  a.Memo("MEU TEXTO");
  EXPECT_THROW(Imprime(a, &ImprimeGuiaTransitoLustrano), Exception);
  // No write at all means that the date is read before the first line is printed, so a failure
  // leaves no half guide behind.
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
  EXPECT_EQ(Texto(*a.form->Memo1), "MEU TEXTO");
}

// Zembra differs from Lustrano in where it takes its values: the consignee edit is read, the
// sender has the SIF in front, and a marked split prints an edit even when it is empty.
TEST(PaginaAntiga, ZembraLowerBlock) {
  struct Caso {
    const char* name;
    std::function<void(AmbienteGuia&)> prepara;
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {"sender with the company's SIF", [](AmbienteGuia&) {}, 27, 90,
       "1234 - FRIGORÍFICO ZUMAR S.A."},
      {"sender of the first row when only the consignee is typed",
       [](AmbienteGuia& a) { a.form->consignatario.SetText("CONSIG"); }, 27, 90,
       "1234 - FRIGORÍFICO ZUMAR S.A."},
      {"consignee edit", [](AmbienteGuia& a) { a.form->consignatario.SetText("CONSIG"); }, 28, 90,
       "CONSIG"},
      {"brand", [](AmbienteGuia&) {}, 28, 25, "ZUMAR - S.I.F.: 1234"},
      {"shipper edit", [](AmbienteGuia& a) { a.form->embarcador.SetText("EMB"); }, 29, 90,
       "1234 - EMB"},
      {"split prints the empty edit", [](AmbienteGuia& a) { a.form->desdobramento.marcado = true; },
       28, 25, ""},
      {"seal time zero prints nothing", [](AmbienteGuia&) {}, 31, 35, ""},
      {"shipping point on the date line", [](AmbienteGuia&) {}, 35, 54, "PEMBORAL-MT"},
      {"issue date of the first row", [](AmbienteGuia&) {}, 35, 91, "27"},
      {"date edit",
       [](AmbienteGuia& a) { a.form->data_emissao.data = EncodeDate(2025, 2, 3).value; }, 35, 132,
       "25"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    c.prepara(a);
    Imprime(a, &ImprimeGuiaTransitoZembra);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
}

TEST(PaginaAntiga, ZembraParaLowerBlock) {
  AmbienteGuia a;
  a.form->desdobramento.marcado = true;
  Imprime(a, &ImprimeGuiaTransitoZembraPara);
  EXPECT_EQ(a.Em(1, 30, 23), "10451");
  EXPECT_EQ(a.Em(1, 30, 85), "  2.000,00");
  EXPECT_EQ(a.Em(1, 32, 88), "");  // the split's empty sender
  EXPECT_EQ(a.Em(1, 33, 88), "ORIENT MEAT TRADING LTD");
  EXPECT_EQ(a.Em(1, 35, 50), "QBA1D23");
  EXPECT_EQ(a.Em(1, 36, 88), "LC-889120 / S.I.F 1234");
  EXPECT_EQ(a.Em(1, 40, 75), "27");
  EXPECT_EQ(a.Em(1, 40, 98), "Novembro");
  EXPECT_EQ(a.Em(1, 40, 125), "2026");
}

TEST(PaginaAntiga, GrovettaLowerBlock) {
  struct Caso {
    const char* name;
    std::function<void(AmbienteGuia&)> prepara;
    int linha, coluna;
    std::string texto;
  };
  const Caso casos[] = {
      {"brand", [](AmbienteGuia&) {}, 44, 23, "GROVETTA"},
      {"origin", [](AmbienteGuia&) {}, 46, 33, "S.I.F.: 3318"},
      {"consignee", [](AmbienteGuia&) {}, 44, 88, "ORIENT MEAT TRADING LTD"},
      {"diversos replaces the consignee",
       [](AmbienteGuia& a) {
         // Both flags are needed for the case: one says that the decision has been made, the other
         // that it was for "DIVERSOS". Consignee and destination then change together.
         a.form->DiversosDefinido = true;
         a.form->ImprimeDiversos = true;
       },
       44, 88, "DIVERSOS"},
      {"diversos replaces the destination",
       [](AmbienteGuia& a) {
         a.form->DiversosDefinido = true;
         a.form->ImprimeDiversos = true;
       },
       48, 84, "DIVERSOS"},
      {"means of transport", [](AmbienteGuia&) {}, 48, 26, "RODOVIÁRIO"},
      {"seal", [](AmbienteGuia&) {}, 50, 84, "LC-889120 / S.I.F 1234"},
      {"no seal number prints nothing",
       [](AmbienteGuia& a) {
         // Without a number the whole seal text is left out, not just the number in front of " /
         // S.I.F".
         a.fixture.Exec("UPDATE ZUMAR_VEN__ROMANEIO SET NUMERO_LACRE = NULL");
         a.Prepara();
       },
       50, 84, ""},
      {"copies 3", [](AmbienteGuia&) {}, 51, 71, "03"},
      {"copies 0", [](AmbienteGuia& a) { a.form->vias.SetValue(0); }, 51, 71, "00"},
      {"town cut to 20",
       [](AmbienteGuia& a) {
         a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET CIDADE = 'SAO JOSE DOS QUATRO MARCOS'");
         a.Prepara();
       },
       54, 66, "SAO JOSE DOS QUATRO "},
      {"billing date without a date edit", [](AmbienteGuia&) {}, 54, 107, "Novembro"},
      {"date edit wins",
       [](AmbienteGuia& a) {
         a.form->data_emissao.data = EncodeDate(2026, 4, 6).value;
         // With the table gone a query on it would fail, so the case also shows that a typed date
         // is used without looking up the billing date.
         a.fixture.Exec("DROP TABLE ZUMAR_MAT__NOTA_SAIDA");
         a.form->data_emissao.data = EncodeDate(2026, 4, 6).value;
       },
       54, 107, "Abril"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    c.prepara(a);
    Imprime(a, &ImprimeGuiaTransitoGrovetta);
    EXPECT_EQ(a.Em(1, c.linha, c.coluna), c.texto);
  }
}

// The decision holds for one print only. If the flags stayed set, the next guide would print
// "DIVERSOS" without having been asked to.
TEST(PaginaAntiga, GrovettaClearsTheDiversosDecisionWhenItEnds) {
  AmbienteGuia a;
  a.form->DiversosDefinido = true;
  a.form->ImprimeDiversos = true;
  Imprime(a, &ImprimeGuiaTransitoGrovetta);
  EXPECT_FALSE(a.form->DiversosDefinido);
  EXPECT_FALSE(a.form->ImprimeDiversos);
}

TEST(PaginaAntiga, PageSettingsOfTheSecondComponentAreSetWhilePrintingAndPutBack) {
  struct Caso {
    const char* name;
    Rotina rotina;
    std::vector<int> durante;  // lines, lpp, default pitch
  };
  const Caso casos[] = {
      {"lustrano", &ImprimeGuiaTransitoLustrano, {50, 0, 3}},
      {"zembra", &ImprimeGuiaTransitoZembra, {50, 0, 3}},
      {"zembra para", &ImprimeGuiaTransitoZembraPara, {50, 0, 3}},
      {"grovetta", &ImprimeGuiaTransitoGrovetta, {68, 1, 3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteGuia a;
    // Twenty rows are more than any of the four bodies holds (10, 10, 14 and 19 lines), so a page
    // break occurs during the print and the hook gets called.
    a.Linhas(20);
    auto& rd = a.form->rdprint2;
    // Stays empty if the hook is never called, and the comparison then fails instead of passing
    // unnoticed.
    std::vector<int> durante;
    rd.OnNewPage = [&](int) {
      durante = {rd.TamanhoQteLinhas(), rd.TamanhoQteLPP(), rd.FonteTamanhoPadrao()};
    };
    Imprime(a, c.rotina);
    EXPECT_EQ(durante, c.durante);
    // These are the settings from before the print. The first three layouts change only the pitch,
    // from 1 to 3, while Grovetta changes all three values.
    EXPECT_EQ(rd.TamanhoQteLinhas(), 50);
    EXPECT_EQ(rd.TamanhoQteLPP(), 0);
    EXPECT_EQ(rd.FonteTamanhoPadrao(), 1);
  }
}

// The memo shows what the user typed after every print, so a second print
// gives the same guide.
TEST(PaginaAntiga, MemoIsLeftAsTypedAndPrintingTwiceGivesTheSameGuide) {
  for (Rotina rotina : {&ImprimeGuiaTransitoLustrano, &ImprimeGuiaTransitoZembra,
                        &ImprimeGuiaTransitoZembraPara, &ImprimeGuiaTransitoGrovetta}) {
    AmbienteGuia a;
    // The blanks at both ends show that the text is put back exactly, not trimmed.
    a.Memo("  TEXTO DIGITADO  ");
    Imprime(a, rotina);
    // `auto` makes a copy here, so the first print's writes are still there to compare after the
    // second.
    const auto primeira = a.form->relatorio.Escritas();
    EXPECT_EQ(Texto(*a.form->Memo1), "  TEXTO DIGITADO  ");
    a.Prepara();
    Imprime(a, rotina);
    EXPECT_EQ(a.form->relatorio.Escritas(), primeira);
  }
}

TEST(PaginaAntiga, MemoIsPutBackWhenAnExceptionPasses) {
  for (Rotina rotina : {&ImprimeGuiaTransitoLustrano, &ImprimeGuiaTransitoZembra,
                        &ImprimeGuiaTransitoZembraPara, &ImprimeGuiaTransitoGrovetta}) {
    AmbienteGuia a;
    a.Memo("TEXTO");
    a.form->data_emissao.data = EncodeDate(2026, 4, 6).value;
    // A report without the notes column fails at the first lower block.
    auto& q = a.form->relatorio_linhas.Dataset();
    // The dataset is closed, given a statement for one row and opened again. The body columns are
    // there, so the print gets under way before it fails, with the memo filled and the pitch
    // already changed.
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(
        "SELECT 'X' DESCRICAO, 1 PESO, 1 QUANTIDADE, 1 NUMERO_VOLUMES, 'CX' NATUREZA_VOLUME, "
        "'CX' EMBALAGEM, 'C' CONSIGNATARIO, 'R' REMETENTE, 'E' EMBARCADOR, 1 CODIGO_EMPRESA, "
        "'OBS' OBSERVACAO_CERTIFICADO, 'D' DESTINO FROM DUAL");
    q.Open();
    EXPECT_ANY_THROW(Imprime(a, rotina));
    EXPECT_EQ(Texto(*a.form->Memo1), "TEXTO");
    EXPECT_EQ(a.form->rdprint2.FonteTamanhoPadrao(), 1);
  }
}

// Without rows there is no closing line, and the observation begins on the first body line. The
// lower block is still printed: the totals are zero, the seal shows only its separator, and the
// month comes from the typed date.
TEST(PaginaAntiga, EmptyReportPrintsObservationAndAnEmptyLowerBlock) {
  AmbienteGuia a({999});
  a.Memo(LinhasMemo(2));
  a.form->data_emissao.data = EncodeDate(2026, 4, 6).value;
  Imprime(a, &ImprimeGuiaTransitoZembra);
  ASSERT_EQ(a.Paginas(), 1);
  EXPECT_EQ(Linhas(a, kZembra, 1), Tokens("L1 O1 -8"));
  EXPECT_EQ(a.Em(1, 25, 22), "");
  EXPECT_EQ(a.Em(1, 25, 70), "          0,000");
  EXPECT_EQ(a.Em(1, 31, 90), " / S.I.F ");
  EXPECT_EQ(a.Em(1, 35, 103), "Abril");
}

TEST(PaginaAntiga, LustranoWithoutRowsStartsTheObservationOnTheFirstBodyLine) {
  AmbienteGuia a({999});
  a.Memo(LinhasMemo(1));
  Imprime(a, &ImprimeGuiaTransitoLustrano);
  ASSERT_EQ(a.Paginas(), 1);
  EXPECT_EQ(Linhas(a, kLustrano, 1), Tokens("L1 -9"));
  EXPECT_EQ(a.Em(1, 24, 90), "     0,00");
}

}  // namespace
}  // namespace zumar
