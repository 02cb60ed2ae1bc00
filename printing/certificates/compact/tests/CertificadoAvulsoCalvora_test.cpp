/*
 * Prints the stand-alone certificate from a table of typed items and compares the recorded writes
 * with the expected page. AmbienteAvulso loads the demo data, replaces the items when asked and
 * only then prepares the form; a test edits the fields, calls Imprime and reads the writes back.
 * The body has twelve lines, 11 to 22, for items, a star separator, the observation in slices of
 * 126 and a filling of X. The later tests probe where that body spills onto a second page and when
 * CONTINUA... appears.
 */
#include "printing/certificates/compact/CertificadoAvulsoCalvora.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/HostForms.h"
#include "platform/db/TDatabase.h"
#include "printing/certificates/compact/tests/ApoioTeste.h"
#include "printing/common/PassosImpressao.h"

namespace zumar {
namespace {

using teste::Estrelas;
using teste::W;

// The host's stand-alone form prepared on the demo database, `itens` typed
// items ("ITEM i", weight 10 * i, i volumes) or the demo's two.
class AmbienteAvulso {
 public:
  // -1 keeps the demo's items, while 0 empties the table. The rows are changed before
  // PreparaCertificadoAvulso, so the form is prepared on the final table. The printing clock is
  // fixed at kHoje, so no expected text depends on the day of the run.
  explicit AmbienteAvulso(int itens = -1) : fixture(erp::Fixture::Data::Demo) {
    host.SetHandle(fixture.db());
    biblioteca.SetHandle(fixture.db());
    DefineRelogioImpressao([] { return teste::kHoje; });
    if (itens >= 0) {
      fixture.Exec("DELETE FROM ZUMAR_VEN__TEMP_CERTIFICADO_AVULSA");
      for (int i = 1; i <= itens; ++i) {
        fixture.Insert("ZUMAR_VEN.TEMP_CERTIFICADO_AVULSA",
                       {{"DESCRICAO", "ITEM " + std::to_string(i)},
                        {"PESO", 10 * i},
                        {"VOLUME", i},
                        {"NATUREZA", "CAIXAS"}});
      }
    }
    form = std::make_unique<host::CertificadoInspecaoAvulsaHost>("Host_Base");
    form->rdprint1.OnErro = [this](const std::string& m) { erros.push_back(m); };
    host::EscolhaImpressao escolha;
    host::PreparaCertificadoAvulso(*form, escolha);
  }
  // The clock is set outside this object and would otherwise stay in force for the next test.
  ~AmbienteAvulso() { DefineRelogioImpressao({}); }

  void Imprime() {
    TF_CertificadoInspecaoAvulsa* variavel = form.get();
    ImprimeCertificadoSanitarioAvulsoCalvora(variavel);
  }
  // The search runs to the end, so of two writes at one position the later one counts. An empty
  // result also stands for a position never written.
  std::string Em(int pagina, int linha, int coluna) const {
    std::string texto;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina && e.linha == linha && e.coluna == coluna) texto = e.texto;
    }
    return texto;
  }
  std::vector<std::string> Escritas(int pagina) const {
    std::vector<std::string> escritas;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina) escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
    }
    return escritas;
  }
  int Paginas() const { return form->relatorio.Paginas(); }
  int Continuas() const {
    int n = 0;
    for (const auto& e : form->relatorio.Escritas()) n += e.texto == "CONTINUA...";
    return n;
  }

  erp::Fixture fixture;
  TDatabase host{"Host_Base"};
  TDatabase biblioteca{"Data_Base"};
  std::vector<std::string> erros;
  // Declared last and so destroyed first, while the databases, the fixture and erros, which its
  // callback fills, still exist.
  std::unique_ptr<host::CertificadoInspecaoAvulsaHost> form;
};

const std::string kXs = std::string(126, 'X');

TEST(CertificadoAvulsoCalvora, PageAsLaidOut) {
  AmbienteAvulso a;
  a.form->consignatario.SetText("ORIENT MEAT TRADING LTD");
  a.form->meio_transporte.SetText("PLACA: QBA1D23");
  a.form->destino.SetText("HONG KONG");
  a.form->hora_lacre.SetText("10:30:00");
  a.form->numero_lacre.SetText("LC-1");
  a.form->nota_fiscal.SetText("10451");
  a.form->remetente.SetText("CALVORA S.A.");
  a.form->estabelecimento_origem.SetText("S.I.F. 1234");
  a.form->embarcador.SetText("CALVORA EMBARQUES");
  a.Imprime();
  std::vector<std::string> esperado{W(11, 9, "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"),
                                    W(11, 76, "      1.000,000"),
                                    W(11, 97, "     50,00"),
                                    W(11, 110, "CAIXAS"),
                                    W(12, 9, "SEBO BOVINO INDUSTRIAL"),
                                    W(12, 76, "        800,000"),
                                    W(12, 97, "      4,00"),
                                    W(12, 110, "TAMBORES"),
                                    W(13, 9, Estrelas(73), 16)};
  // Twelve body lines less two items and the separator leave nine of X.
  for (int l = 14; l <= 22; ++l) esperado.push_back(W(l, 9, kXs));
  for (const auto& e :
       {W(24, 22, "10451"), W(24, 52, "1"), W(24, 76, "      1.800,000"), W(24, 97, "     54,00"),
        W(24, 116, "0 GRAUS"), W(26, 86, "CALVORA S.A."), W(27, 86, "ORIENT MEAT TRADING LTD"),
        W(28, 86, "CALVORA EMBARQUES"), W(28, 36, "S.I.F. 1234"), W(29, 29, "PLACA: QBA1D23"),
        W(29, 86, "HONG KONG"), W(30, 30, "10:30:00"), W(30, 86, "LC-1 / S.I.F. 1234"),
        W(31, 61, "03"), W(34, 76, "05", 16), W(34, 86, "Dezembro", 16), W(34, 126, "26", 16)}) {
    esperado.push_back(e);
  }
  EXPECT_EQ(a.Escritas(1), esperado);
  EXPECT_EQ(a.Paginas(), 1);
  EXPECT_TRUE(a.erros.empty());
}

TEST(CertificadoAvulsoCalvora, ItemCountsAroundAFullPage) {
  struct Caso {
    const char* name;
    int itens;
    const char* observacao;
    int paginas;
    std::vector<std::string> pagina2_linha11;  // what line 11 of page 2 starts with
    int linha_continua;                        // on page 1, the last item's line; 0 none
  };
  const Caso casos[] = {
      {"no items: one page of X lines", 0, "", 1, {}, 0},
      {"11 items, no observation: the separator ends the page", 11, "", 1, {}, 0},
      {"11 items and an observation: it goes on on a new page", 11, "NOTA", 2, {"NOTAXXX"}, 21},
      {"12 items: the page breaks before the observation", 12, "", 2, {"XXXX"}, 22},
      {"13 items", 13, "", 2, {"ITEM 13"}, 22},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteAvulso a(c.itens);
    a.form->observacao.SetText(c.observacao);
    a.Imprime();
    ASSERT_EQ(a.Paginas(), c.paginas);
    // The one-page cases hold an empty pagina2_linha11, so its first element is read only under
    // this condition.
    if (c.paginas == 2) {
      EXPECT_EQ(a.Em(2, 11, 9).rfind(c.pagina2_linha11[0], 0), 0u) << a.Em(2, 11, 9);
      EXPECT_EQ(a.Em(1, c.linha_continua, 124), "CONTINUA...");
    }
    EXPECT_EQ(a.Continuas(), c.linha_continua > 0 ? 1 : 0);
    EXPECT_TRUE(a.erros.empty());
  }
}

// Without items there is no separator either, so X fills all twelve lines.
TEST(CertificadoAvulsoCalvora, NoItemsFillTheBodyWithXAndZeroTotals) {
  AmbienteAvulso a(0);
  a.Imprime();
  for (int l = 11; l <= 22; ++l) EXPECT_EQ(a.Em(1, l, 9), kXs) << l;
  EXPECT_EQ(a.Em(1, 24, 76), "          0,000");
  EXPECT_EQ(a.Em(1, 24, 97), "      0,00");
}

TEST(CertificadoAvulsoCalvora, LongObservationIsCutInLinesOf126) {
  AmbienteAvulso a;
  const std::string texto = std::string(126, 'A') + std::string(74, 'B');
  a.form->observacao.SetText(texto.c_str());
  a.Imprime();
  EXPECT_EQ(a.Em(1, 14, 9), std::string(126, 'A'));
  EXPECT_EQ(a.Em(1, 15, 9), std::string(74, 'B') + std::string(52, 'X'));
  EXPECT_EQ(a.Em(1, 16, 9), kXs);
  EXPECT_EQ(a.Em(1, 22, 9), kXs);
}

// Carriage return and line feed become one blank each, hence two between the words.
TEST(CertificadoAvulsoCalvora, LineBreaksOfTheObservationPrintAsBlanks) {
  AmbienteAvulso a;
  a.form->observacao.SetText("PRIMEIRA\r\nSEGUNDA");
  a.Imprime();
  EXPECT_EQ(a.Em(1, 14, 9).rfind("PRIMEIRA  SEGUNDAX", 0), 0u);
}

// 13 slices against 12 body lines leave one for page 2. CONTINUA... goes on the last item's line,
// so without items even a second page does not bring it.
TEST(CertificadoAvulsoCalvora, ObservationPagesWithoutItemsGetNoContinua) {
  AmbienteAvulso a(0);
  a.form->observacao.SetText(std::string(126 * 13, 'O').c_str());
  a.Imprime();
  ASSERT_EQ(a.Paginas(), 2);
  EXPECT_EQ(a.Continuas(), 0);
  EXPECT_EQ(a.Em(2, 11, 9), std::string(126, 'O'));
  EXPECT_EQ(a.Em(2, 12, 9), kXs);
  EXPECT_TRUE(a.erros.empty());
}

}  // namespace
}  // namespace zumar
