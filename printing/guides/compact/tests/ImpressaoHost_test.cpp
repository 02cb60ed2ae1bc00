#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "erp/Fixture.h"
#include "host/certificate/PrintCommand.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "printing/guides/compact/GuiasCompactas.h"

namespace zumar {
namespace {

struct CasoExportacao {
  const char* name;
  const char* exportacao;
  PrintCertificadoFn rotina;
  const char* trecho;  // a text of the first page
};

// Each guide on the demo orders of its plant (the two export orders of the
// head office): the first product line and a text of its lower block.
const CasoExportacao kExportacoes[] = {
    {"Halcorde", "ex_ImpressaoGuiaTransitoHalcorde", &ImprimeGuiaTransitoHalcorde,
     "    CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Tessapec", "ex_impressao_guia_transito_tessapec", &ImprimeGuiaTransitoTessapec,
     "       CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Quintela", "ex_impressao_guia_transito_quintela_alimentos",
     &ImprimeGuiaTransitoQuintelaAlimentos, "            CARNE BOVINA DESOSSADA CONGELADA"},
    {"Dresmont", "ex_impressao_guia_transito_dresmont", &ImprimeGuiaTransitoDresmont,
     "      CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Kelvana Turvelim", "ex_impressao_guia_transito_kelvana_turvelim",
     &ImprimeGuiaTransitoKelvanaTurvelim, " CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Kelvana", "ex_ImpressaoGuiaTransitoKelvana", &ImprimeGuiaTransitoKelvana,
     "         CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Omarivo", "ex_impressao_guia_transito_omarivo", &ImprimeGuiaTransitoOmarivo,
     "         CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Vendil", "ex_impressao_guia_transito_vendil", &ImprimeGuiaTransitoVendil,
     "      CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
};

class GuiaCompactaHost : public ::testing::Test {
 protected:
  GuiaCompactaHost() {
    biblioteca.SetHandle(fixture.db());
    saida = std::filesystem::temp_directory_path() /
            ("zumar_compacta_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  ~GuiaCompactaHost() override {
    std::filesystem::remove(saida.string() + ".txt");
    std::filesystem::remove(saida.string() + ".pdf");
  }
  std::string Lotes() {
    std::string lotes;
    for (int id = 1; id <= 4; ++id) {
      lotes += fixture
                   .Text(
                       "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                       "WHERE ID_LOTE_ENTRADA = " +
                       std::to_string(id))
                   .value_or("-");
      lotes += ' ';
    }
    return lotes;
  }

  erp::Fixture fixture{erp::Fixture::Data::Demo};
  TDatabase biblioteca{"Data_Base"};
  ScriptedUser usuario;
  std::filesystem::path saida;
  std::vector<std::string> caixas;
};

TEST_F(GuiaCompactaHost, EachGuidePrintsAndStampsTheSelection) {
  for (const auto& c : kExportacoes) {
    SCOPED_TRACE(c.name);
    fixture.Exec(
        "UPDATE ZUMAR_PCP__LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
    host::PedidoImpressao pedido{c.exportacao, {}, saida, 88};
    const auto resultado =
        host::ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, {c.rotina, nullptr},
                               [this](const std::string& m) { caixas.push_back(m); });
    EXPECT_EQ(resultado.paginas, 1);
    const auto texto = teste::LeArquivo(resultado.texto);
    EXPECT_NE(texto.find(c.trecho), std::string::npos) << texto;
    EXPECT_NE(texto.find("PEMBORAL"), std::string::npos);
    EXPECT_EQ(teste::LeArquivo(resultado.pdf).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(caixas.empty());
    // A guide export prints with the document type "G".
    EXPECT_EQ(Lotes(), "G88 G88 G88 - ");
  }
}

TEST(GuiaCompactaZumarHost, EachExportPrintsThroughTheLibrary) {
  for (const auto& c : kExportacoes) {
    SCOPED_TRACE(c.name);
    const auto impressao = teste::ImprimePeloHost(ZUMAR_BIN_DIR, c.exportacao);
    EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
    EXPECT_NE(impressao.paginas.find(c.trecho), std::string::npos) << impressao.mensagens;
  }
}

// Demo order 810 fills the Halcorde guide's first page and order 864, on
// another vehicle, opens the second: each page's lower block shows the plate
// and seal of the rows printed on that page.
TEST(GuiaCompactaPaginas, LowerBlockOfAClosedPageShowsItsOwnLoad) {
  teste::ImpressaoNoProcesso host;
  const auto impressa = host.Imprime("ex_ImpressaoGuiaTransitoHalcorde",
                                     {&ImprimeGuiaTransitoHalcorde, nullptr}, 31, {810, 864});
  ASSERT_EQ(impressa.paginas, 2);
  const auto primeira = impressa.Pagina(1);
  const auto segunda = impressa.Pagina(2);
  EXPECT_NE(primeira.find("RODOVIARIO - QBA1D23"), std::string::npos) << primeira;
  EXPECT_NE(primeira.find("LC-889120"), std::string::npos) << primeira;
  EXPECT_EQ(primeira.find("LC-889864"), std::string::npos) << primeira;
  EXPECT_NE(segunda.find("RODOVIARIO - QBC3F45"), std::string::npos) << segunda;
  EXPECT_NE(segunda.find("LC-889864"), std::string::npos) << segunda;
}

}  // namespace
}  // namespace zumar
