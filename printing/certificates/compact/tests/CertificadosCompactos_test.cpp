/*
 * Runs the Halcorde, Tessapec and Quintela routines on demo orders and checks the writes, the page
 * breaks, the stamps on the lots and which source wins when a form edit and the order's data
 * differ. The routines share one signature, so Imprime takes the routine as an argument, and
 * kPlantas gives the page boundary tests the numbers of each layout. A test may replace the rows
 * first, then sets fields, prints and reads the writes back. The body has a fixed number of lines
 * for rows, observation and star filling, and the lower block totals the rows of its own page.
 */
#include "printing/certificates/compact/CertificadosCompactos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "printing/certificates/compact/tests/ApoioTeste.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Estrelas;
using teste::W;

using Rotina = void (*)(TF_CertificadoInspecao*&);

// Rotina takes a reference to a pointer, so the address needs a named variable; the temporary from
// &a.Form() would not bind to it.
void Imprime(AmbienteImpressao& a, Rotina rotina) {
  TF_CertificadoInspecao* variavel = &a.Form();
  rotina(variavel);
}

const std::string kAlcatra = "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA";
const std::string kContrafile = "CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ";
const std::string kObsPedido = "OBS: PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.";
const std::string kFrigorifico = "FRIGORÍFICO ZUMAR S.A.";

// `texto` followed by stars up to `largura` characters.
std::string ComEstrelas(const std::string& texto, int largura) {
  // Characters are counted, not bytes: kObsPedido has 56 characters in 60 bytes and gets 132 - 56
  // = 76 stars. The text must not be longer than largura, since Estrelas would turn a negative
  // count into a huge size.
  return texto + Estrelas(largura - static_cast<int>(Utf8Length(texto)));
}

// The first list is taken by value and returned extended, so nested calls build the expected page
// in the order of writing.
std::vector<std::string> Mais(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Stars on lines [de, ate] at `coluna`.
std::vector<std::string> LinhasEstrelas(int de, int ate, int coluna, int largura) {
  // Both ends count: 18 to 24 gives seven lines.
  std::vector<std::string> linhas;
  for (int l = de; l <= ate; ++l) linhas.push_back(W(l, coluna, Estrelas(largura)));
  return linhas;
}

// ---- Whole pages of order 601 (edible goods, two rows, one client) --------

TEST(CertificadoHalcorde, EdibleGoodsPageAsLaidOut) {
  AmbienteImpressao a({601});
  Imprime(a, &ImprimeCertificadoSanitarioHalcorde);
  const auto esperado = Mais(
      Mais({W(15, 4, kAlcatra), W(15, 72, "     24.000,000"), W(15, 92, " 1.200,00"),
            W(15, 109, "CAIXAS"), W(16, 4, kContrafile), W(16, 72, "     16.000,000"),
            W(16, 92, "   800,00"), W(16, 109, "CAIXAS"), W(17, 4, ComEstrelas(kObsPedido, 132))},
           LinhasEstrelas(18, 24, 4, 132)),
      {W(25, 22, "10451"), W(25, 55, "0"), W(25, 72, "     40.000,000"), W(25, 92, "2.000,000"),
       W(25, 109, "0 GRAUS"), W(27, 33, "PEMBORAL-MT"), W(28, 33, "ZUMAR"),
       W(29, 33, "FRIGORÍFICO ZUMAR - MATRIZ"), W(30, 33, "RODOVIARIO - QBA1D23"),
       W(31, 89, "LC-889120"), W(27, 89, kFrigorifico), W(28, 89, "ORIENT MEAT TRADING LTD"),
       W(29, 89, kFrigorifico), W(30, 89, "HONG KONG-EX"), W(33, 71, "03"),
       W(35, 62, std::string(18, ' ') + "PEMBORAL-MT,"), W(35, 94, "05", 16),
       W(35, 107, "Dezembro", 16), W(35, 130, "26", 16)});
  EXPECT_EQ(teste::Escritas(a, 1), esperado);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_TRUE(a.erros.empty());
  // Printing also stamps: lots 1 and 2 get type C and number 4711, while lots 3 and 4 stay
  // unstamped.
  EXPECT_EQ(teste::Lotes(a), "C4711 C4711 - -");
}

TEST(CertificadoTessapec, PageAsLaidOut) {
  AmbienteImpressao a({601});
  Imprime(a, &ImprimeCertificadoSanitarioTessapec);
  // The lower block follows the tenth body line directly, on 24. Its left and right halves are
  // written line by line, whereas Halcorde finishes the left side first.
  const auto esperado = Mais(
      Mais({W(14, 5, kAlcatra), W(14, 78, "     24.000,000"), W(14, 95, " 1.200,00"),
            W(14, 111, "CAIXAS"), W(15, 5, kContrafile), W(15, 78, "     16.000,000"),
            W(15, 95, "   800,00"), W(15, 111, "CAIXAS"), W(16, 5, ComEstrelas(kObsPedido, 132))},
           LinhasEstrelas(17, 23, 5, 132)),
      {W(24, 20, "10451"), W(24, 54, "0"), W(24, 78, "     40.000,000"), W(24, 95, "2.000,000"),
       W(24, 111, "0 GRAUS"), W(26, 25, "PEMBORAL-MT"), W(26, 93, kFrigorifico), W(27, 24, "ZUMAR"),
       W(27, 94, "ORIENT MEAT TRADING LTD"), W(28, 28, "FRIGORÍFICO ZUMAR - MATRIZ"),
       W(28, 93, kFrigorifico), W(29, 25, "RODOVIARIO - QBA1D23"), W(29, 92, "HONG KONG-EX"),
       W(30, 93, "LC-889120"), W(31, 61, "03"), W(33, 95, "05", 16), W(33, 105, "Dezembro", 16),
       W(33, 134, "26", 16)});
  EXPECT_EQ(teste::Escritas(a, 1), esperado);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(teste::Lotes(a), "C4711 C4711 - -");
}

TEST(CertificadoQuintela, PageAsLaidOut) {
  AmbienteImpressao a({601});
  Imprime(a, &ImprimeCertificadoSanitarioQuintelaAlimentos);
  const auto esperado = Mais(
      Mais({W(12, 7, kAlcatra), W(12, 75, "     24.000,000"), W(12, 95, " 1.200,00"),
            W(12, 120, "CAIXAS"), W(13, 7, kContrafile), W(13, 75, "     16.000,000"),
            W(13, 95, "   800,00"), W(13, 120, "CAIXAS"), W(14, 7, ComEstrelas(kObsPedido, 130))},
           LinhasEstrelas(15, 22, 7, 130)),
      {W(24, 25, "10451"), W(24, 55, "0"), W(24, 75, "     40.000,000"), W(24, 95, "2.000,000"),
       W(24, 120, "0 GRAUS"), W(26, 25, "PEMBORAL-MT"), W(26, 87, kFrigorifico), W(27, 23, "ZUMAR"),
       W(27, 89, "ORIENT MEAT TRADING LTD"), W(28, 32, "FRIGORÍFICO ZUMAR - MATRIZ"),
       W(28, 88, kFrigorifico), W(29, 25, "RODOVIARIO - QBA1D23"), W(29, 84, "HONG KONG-EX"),
       W(30, 87, "LC-889120"), W(31, 64, "03"), W(34, 87, "05", 16), W(34, 95, "Dezembro", 16),
       W(34, 132, "26", 16)});
  EXPECT_EQ(teste::Escritas(a, 1), esperado);
  EXPECT_EQ(teste::Paginas(a), 1);
}

// ---- Page boundaries --------------------------------------------------------

struct Planta {
  const char* name;
  Rotina rotina;
  // The body covers inicial to inicial + corpo - 1, which is 15 to 24, 14 to 23 and 12 to 22 for
  // the three layouts.
  int inicial;           // S
  int corpo;             // N
  int coluna_descricao;  // first column of the body
  // For Halcorde this is also the line of the totals; for the other two it is the line below them.
  int linha_continua;    // the line the lower block leaves
  int coluna_continua;
  int coluna_peso_rodape;
  int linha_peso_rodape;
};

// Halcorde on edible goods.
const Planta kPlantas[] = {
    {"Halcorde", &ImprimeCertificadoSanitarioHalcorde, 15, 10, 4, 25, 124, 72, 25},
    {"Tessapec", &ImprimeCertificadoSanitarioTessapec, 14, 10, 5, 25, 125, 78, 24},
    {"Quintela", &ImprimeCertificadoSanitarioQuintelaAlimentos, 12, 11, 7, 25, 125, 75, 24},
};

// Rows take the whole body, so there is no star line, and nothing is left over to continue. Ten
// rows weigh 100 * 10 * 11 / 2 = 5.500, Quintela's eleven 6.600.
TEST(CertificadosCompactos, ExactlyNRowsWithoutObservationMakeOnePage) {
  for (const auto& p : kPlantas) {
    SCOPED_TRACE(p.name);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, p.corpo);
    Imprime(a, p.rotina);
    EXPECT_EQ(teste::Paginas(a), 1);
    EXPECT_EQ(a.Em(1, p.inicial + p.corpo - 1, p.coluna_descricao),
              "PRODUTO " + std::to_string(p.corpo));
    EXPECT_EQ(a.Em(1, p.linha_continua, p.coluna_continua), "");
    for (int l = p.inicial; l < p.inicial + p.corpo; ++l) {
      EXPECT_EQ(a.Em(1, l, p.coluna_descricao).rfind("PRODUTO ", 0), 0u) << l;
    }
    const double peso = 100.0 * p.corpo * (p.corpo + 1) / 2;
    EXPECT_EQ(a.Em(1, p.linha_peso_rodape, p.coluna_peso_rodape), FormataPeso(peso, 15));
  }
}

// The totals start anew on page 2: with ten body lines page 1 shows 5.500 and page 2 only the
// 1.100 of row 11, not 6.600.
TEST(CertificadosCompactos, OneRowMoreOpensASecondPageWithItsOwnTotals) {
  for (const auto& p : kPlantas) {
    SCOPED_TRACE(p.name);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, p.corpo + 1);
    Imprime(a, p.rotina);
    ASSERT_EQ(teste::Paginas(a), 2);
    EXPECT_EQ(a.Em(1, p.linha_continua, p.coluna_continua), "CONTINUA...");
    EXPECT_EQ(a.Em(2, p.linha_continua, p.coluna_continua), "");
    const double peso1 = 100.0 * p.corpo * (p.corpo + 1) / 2;
    EXPECT_EQ(a.Em(1, p.linha_peso_rodape, p.coluna_peso_rodape), FormataPeso(peso1, 15));
    EXPECT_EQ(a.Em(2, p.inicial, p.coluna_descricao), "PRODUTO " + std::to_string(p.corpo + 1));
    EXPECT_EQ(a.Em(2, p.linha_peso_rodape, p.coluna_peso_rodape),
              FormataPeso(100.0 * (p.corpo + 1), 15));
    // N - 1 filling lines after the one row, no observation.
    for (int l = p.inicial + 1; l < p.inicial + p.corpo; ++l) {
      EXPECT_EQ(a.Em(2, l, p.coluna_descricao).find_first_not_of('*'), std::string::npos) << l;
    }
    // The form holds the second page's running totals.
    EXPECT_EQ(a.Form().PesoAcumulado, 100.0 * (p.corpo + 1));
    EXPECT_EQ(a.Form().QuantidadeAcumulada, p.corpo + 1.0);
  }
}

// After N rows the observation has no line left and opens page 2 by itself. That page has no rows,
// hence its zero weight, and page 1 says CONTINUA... although all rows are printed.
TEST(CertificadosCompactos, ExactlyNRowsAndAnObservationCarryItToTheNextPage) {
  for (const auto& p : kPlantas) {
    SCOPED_TRACE(p.name);
    AmbienteImpressao a({604});
    teste::PedidoComLinhas(a, p.corpo);
    a.form->obs_geral.SetText("MANTER CONGELADO");
    Imprime(a, p.rotina);
    ASSERT_EQ(teste::Paginas(a), 2);
    EXPECT_EQ(a.Em(1, p.linha_continua, p.coluna_continua), "CONTINUA...");
    EXPECT_EQ(a.Em(2, p.inicial, p.coluna_descricao).rfind("OBS: MANTER CONGELADO*", 0), 0u);
    EXPECT_EQ(a.Em(2, p.inicial + p.corpo - 1, p.coluna_descricao).find_first_not_of('*'),
              std::string::npos);
    EXPECT_EQ(a.Em(2, p.linha_peso_rodape, p.coluna_peso_rodape), FormataPeso(0, 15));
  }
}

// The prefix takes 5 characters, so a width of 132 leaves 127 for the text. One more A wraps to
// the second line and is followed by 131 stars. The order has no rows, so the observation starts
// on the first body line.
TEST(CertificadosCompactos, ObservationOfTheWidthFillsOneLineWithoutStars) {
  struct Caso {
    const char* name;
    Rotina rotina;
    int largura, linha, coluna;
  };
  const Caso casos[] = {
      {"Halcorde", &ImprimeCertificadoSanitarioHalcorde, 132, 15, 4},
      {"Tessapec", &ImprimeCertificadoSanitarioTessapec, 132, 14, 5},
      {"Quintela", &ImprimeCertificadoSanitarioQuintelaAlimentos, 130, 12, 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    for (int extra : {0, 1}) {
      SCOPED_TRACE(extra);
      AmbienteImpressao a({604});
      teste::PedidoComLinhas(a, 0);
      // "OBS: " and the text make exactly the width, or one more.
      const std::string texto(static_cast<std::size_t>(c.largura - 5 + extra), 'A');
      a.form->obs_geral.SetText(texto.c_str());
      Imprime(a, c.rotina);
      EXPECT_EQ(a.Em(1, c.linha, c.coluna), Utf8Left("OBS: " + texto, c.largura));
      const auto segunda = a.Em(1, c.linha + 1, c.coluna);
      EXPECT_EQ(segunda, extra == 0 ? Estrelas(c.largura) : "A" + Estrelas(c.largura - 1));
    }
  }
}

TEST(CertificadosCompactos, NoProductAbortsBeforeAnythingIsWrittenOrStamped) {
  for (const auto& p : kPlantas) {
    SCOPED_TRACE(p.name);
    // Order 999 gives no products. The routine has to stop before it stamps, or lots would carry
    // the number of a certificate that was never printed.
    AmbienteImpressao a({999});
    EXPECT_THROW(Imprime(a, p.rotina), EAbort);
    EXPECT_EQ(a.usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
    EXPECT_TRUE(a.form->relatorio.Escritas().empty());
    EXPECT_EQ(teste::Lotes(a), "- - - -");
  }
}

// Document 0 stamps G, while 1 and 2 both stamp C. Order 602 adds lot 3 to the two lots of order
// 601.
TEST(CertificadosCompactos, RadioGroupChoosesTheDocumentTypeStamped) {
  for (int documento : {0, 1, 2}) {
    SCOPED_TRACE(documento);
    AmbienteImpressao a({601, 602}, documento);
    Imprime(a, &ImprimeCertificadoSanitarioTessapec);
    EXPECT_EQ(teste::Lotes(a), documento == 0 ? "G4711 G4711 G4711 -" : "C4711 C4711 C4711 -");
  }
}

// ---- Halcorde's geometry follows the edibility value ------------------------

TEST(CertificadoHalcorde, EdibilityValueChoosesGeometryAndLowerBlock) {
  struct Caso {
    const char* name;
    const char* comestivel;
    int primeira_linha, coluna_peso, linha_rodape;
    bool dados_embarque;
    int coluna_dia, coluna_mes, coluna_ano;
  };
  const Caso casos[] = {
      {"edible", "1", 15, 72, 25, true, 94, 107, 130},
      {"not edible", "0", 12, 76, 25, false, 75, 103, 121},
      {"another value", "2", 12, 76, 24, false, 75, 103, 121},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    // Changes all products after the environment is built and without a new Prepara, so the value
    // is read while printing.
    a.fixture.Exec(std::string("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '") + c.comestivel +
                   "'");
    a.form->vias.SetValue(0);
    Imprime(a, &ImprimeCertificadoSanitarioHalcorde);
    const int l = c.linha_rodape;
    EXPECT_EQ(a.Em(1, c.primeira_linha, 4), kAlcatra);
    EXPECT_EQ(a.Em(1, c.primeira_linha, c.coluna_peso), "     24.000,000");
    EXPECT_EQ(a.Em(1, l, 22), "10451");
    EXPECT_EQ(a.Em(1, l, c.coluna_peso), "     40.000,000");
    EXPECT_EQ(a.Em(1, l + 6, 89), "LC-889120");
    EXPECT_EQ(a.Em(1, l + 2, 33), c.dados_embarque ? "PEMBORAL-MT" : "");
    EXPECT_EQ(a.Em(1, l + 5, 33), c.dados_embarque ? "RODOVIARIO - QBA1D23" : "");
    // Copies are printed for edible goods even when zero.
    EXPECT_EQ(a.Em(1, l + 8, 71), c.dados_embarque ? "00" : "");
    EXPECT_EQ(a.Em(1, l + 10, c.coluna_dia), "05");
    EXPECT_EQ(a.Em(1, l + 10, c.coluna_mes), "Dezembro");
    EXPECT_EQ(a.Em(1, l + 10, c.coluna_ano), "26");
  }
}

TEST(CertificadoHalcorde, NotEdibleContinuaStandsOnTheLowerBlocksFirstLine) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 13);
  // PedidoComLinhas inserts edible products, so the value has to be changed after it.
  a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '0'");
  Imprime(a, &ImprimeCertificadoSanitarioHalcorde);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 23, 4), "PRODUTO 12");
  EXPECT_EQ(a.Em(1, 25, 124), "CONTINUA...");
  EXPECT_EQ(a.Em(2, 12, 4), "PRODUTO 13");
}

TEST(CertificadoHalcorde, SourcesOfTheObservationJoinWithoutSeparator) {
  AmbienteImpressao a({601});
  a.form->obs_geral.SetText(" GERAL ");
  a.form->observacoes.SetText("CORPO\r\nSEGUNDA");
  Imprime(a, &ImprimeCertificadoSanitarioHalcorde);
  // The sources follow as obs_geral, observacoes and the order's own text. The outer blanks of
  // GERAL are trimmed, and the line break becomes a single blank. substr(5) drops the prefix,
  // which is printed once for all three.
  EXPECT_EQ(a.Em(1, 17, 4), ComEstrelas("OBS: GERALCORPO SEGUNDA" + kObsPedido.substr(5), 132));
}

// ---- Overrides read before the rows ------------------------------------------

TEST(CertificadosCompactos, OverridesWinOverTheReportsParties) {
  // Edits on the form replace the report's parties and date. Tessapec prints all 49 characters of
  // the long name, while Quintela stops at CONSIGNATARIO COM NOME BEM MAIS LO.
  struct Caso {
    const char* name;
    Rotina rotina;
    int linha_rodape;  // line of the notes
    int col_remetente, col_consignatario, col_embarcador;
    std::string consignatario;
  };
  const std::string longo = "CONSIGNATARIO COM NOME BEM MAIS LONGO QUE O CAMPO";
  const Caso casos[] = {
      {"Tessapec", &ImprimeCertificadoSanitarioTessapec, 24, 93, 94, 93, longo},
      {"Quintela cuts the consignee to 34", &ImprimeCertificadoSanitarioQuintelaAlimentos, 24, 87,
       89, 88, longo.substr(0, 34)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->consignatario.SetText(longo.c_str());
    a.form->remetente.SetText("REMETENTE EDITADO");
    a.form->embarcador.SetText("EMBARCADOR EDITADO");
    a.form->data_emissao.data = EncodeDate(2025, 3, 9).value;
    Imprime(a, c.rotina);
    const int l = c.linha_rodape;
    EXPECT_EQ(a.Em(1, l + 2, c.col_remetente), "REMETENTE EDITADO");
    EXPECT_EQ(a.Em(1, l + 3, c.col_consignatario), c.consignatario);
    EXPECT_EQ(a.Em(1, l + 4, c.col_embarcador), "EMBARCADOR EDITADO");
    // The form keeps the consignee as printed, so for Quintela the cut name.
    EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), c.consignatario);
    const auto linha_data = teste::EscritasNaLinha(a, 1, l + (c.col_remetente == 93 ? 9 : 10));
    ASSERT_EQ(linha_data.size(), 3u);
    EXPECT_NE(linha_data[0].find(":09"), std::string::npos);
    EXPECT_NE(linha_data[1].find(":Março"), std::string::npos);
    EXPECT_NE(linha_data[2].find(":25"), std::string::npos);
  }
}

// An edit of blanks counts as empty, and the report's sender stays.
TEST(CertificadosCompactos, BlankOverridesAreIgnored) {
  AmbienteImpressao a({601});
  a.form->remetente.SetText("   ");
  Imprime(a, &ImprimeCertificadoSanitarioTessapec);
  EXPECT_EQ(a.Em(1, 26, 93), kFrigorifico);
}

TEST(CertificadosCompactos, TransferSplitEditsReplaceTheShippingData) {
  AmbienteImpressao a({601});
  a.form->desdobramento.marcado = true;
  a.form->ponto_embarque.SetText("PONTO T");
  a.form->remetente_transf.SetText("REMETENTE T");
  a.form->marca.SetText("MARCA T");
  a.form->estabelecimento_origem.SetText("ORIGEM T");
  a.form->embarcador_transf.SetText("EMBARCADOR T");
  // With the split marked, remetente_transf goes before this edit.
  a.form->remetente.SetText("REMETENTE EDITADO");
  Imprime(a, &ImprimeCertificadoSanitarioTessapec);
  EXPECT_EQ(a.Em(1, 26, 25), "PONTO T");
  EXPECT_EQ(a.Em(1, 26, 93), "REMETENTE T");
  EXPECT_EQ(a.Em(1, 27, 24), "MARCA T");
  EXPECT_EQ(a.Em(1, 28, 28), "ORIGEM T");
  EXPECT_EQ(a.Em(1, 28, 93), "EMBARCADOR T");
}

// A counter of 2 with reference names other than the report's gives DIVERSOS; with a counter of 1
// the same references change nothing. Typed names win over both.
TEST(CertificadosCompactos, ConsigneeAndDestinationFollowTheDiversosRule) {
  struct Caso {
    const char* name;
    const char* consignatario;
    const char* destino;
    int contador;
    const char* esperado_consignatario;
    const char* esperado_destino;
  };
  const Caso casos[] = {
      {"diversos", "", "", 2, "DIVERSOS", "DIVERSOS"},
      {"one order never gives diversos", "", "", 1, "ORIENT MEAT TRADING LTD", "HONG KONG-EX"},
      {"edits win", "CONS", "DEST", 2, "CONS", "DEST"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->consignatario.SetText(c.consignatario);
    a.form->destino.SetText(c.destino);
    // Only one order is loaded, so the state left by several is put on the form by hand.
    a.Form().ContadorDiversos = c.contador;
    Atribui(*a.Form().ConsignatarioReferencia, "OUTRO CLIENTE");
    Atribui(*a.Form().DestinoReferencia, "OUTRO DESTINO");
    Imprime(a, &ImprimeCertificadoSanitarioHalcorde);
    EXPECT_EQ(a.Em(1, 28, 89), c.esperado_consignatario);
    EXPECT_EQ(a.Em(1, 30, 89), c.esperado_destino);
  }
}

// 14.5 / 24 is half past two as a fraction of a day, printed without seconds. Zero leaves both
// places blank, unlike Halcorde's copies on edible goods.
TEST(CertificadosCompactos, SealTimeAndCopiesFollowTheirConditions) {
  struct Caso {
    const char* name;
    double hora;
    double vias;
    const char* esperado_hora;
    const char* esperado_vias;
  };
  const Caso casos[] = {
      {"zero time, zero copies", 0, 0, "", ""},
      {"time and copies", 14.5 / 24, 2, "14:30", "02"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->hora_lacre.hora = c.hora;
    a.form->vias.SetValue(c.vias);
    Imprime(a, &ImprimeCertificadoSanitarioTessapec);
    EXPECT_EQ(a.Em(1, 30, 29), c.esperado_hora);
    EXPECT_EQ(a.Em(1, 31, 61), c.esperado_vias);
  }
}

// Order 604 without rows still prints a page, whereas order 999 aborts. It has no observation
// either, so the stars start on the first body line, 14, and run to 23.
TEST(CertificadosCompactos, EmptyReportPrintsObservationFillingAndLowerBlock) {
  AmbienteImpressao a({604});
  teste::PedidoComLinhas(a, 0);
  Imprime(a, &ImprimeCertificadoSanitarioTessapec);
  EXPECT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 14, 5), Estrelas(132));
  EXPECT_EQ(a.Em(1, 23, 5), Estrelas(132));
  EXPECT_EQ(a.Em(1, 24, 78), FormataPeso(0, 15));
  EXPECT_EQ(a.Em(1, 24, 95), "    0,000");
}

TEST(CertificadosCompactos, TessapecAndQuintelaIgnoreTheEdibilityValue) {
  for (auto rotina :
       {&ImprimeCertificadoSanitarioTessapec, &ImprimeCertificadoSanitarioQuintelaAlimentos}) {
    AmbienteImpressao a({601});
    a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '0'");
    Imprime(a, rotina);
    EXPECT_FALSE(a.Em(1, rotina == &ImprimeCertificadoSanitarioTessapec ? 14 : 12,
                      rotina == &ImprimeCertificadoSanitarioTessapec ? 5 : 7)
                     .empty());
  }
}

}  // namespace
}  // namespace zumar
