#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/PrintCommand.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar {
namespace {

// Each export of the two page engines prints through the host's print path
// on the demo database with the routine of certpatch's table.
TEST(GuiasPaginadasHost, EveryExportPrintsOnTheDemoDatabase) {
  struct Caso {
    const char* name;
    const char* esperado;  // a text of the guide
  };
  const Caso casos[] = {
      {"ex_impressao_guia_transito_pemboral", "ROD: QBA1D23"},
      {"ex_impressao_guia_transito_pemboral_bracunha", "ROD: QBB2E34"},
      {"ex_ImpressaoGuiaTransitoPemboralVendil", "ROD: QBA1D23"},
      {"ex_impressao_guia_transito_nivestra", "ROD: QBA1D23"},
      {"ex_impressao_guia_transito_lustrano", "LC-889120 / S.I.F 1234"},
      {"ex_impressao_guia_transito_zembra", "Temp.: 0 GRAUS"},
      {"ex_impressao_guia_transito_zembra_para", "LC-889120 / S.I.F 1234"},
      {"ex_impressao_guia_transito_grovetta", "GROVETTA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    teste::ImpressaoNoProcesso host;
    const auto* rotina = certpatch::BuscaRotina(c.name);
    ASSERT_NE(rotina, nullptr);
    ASSERT_NE(rotina->certificado, nullptr);
    const auto impressa = host.Imprime(c.name, {rotina->certificado, nullptr}, 77);
    EXPECT_GE(impressa.paginas, 1);
    EXPECT_NE(impressa.texto.find(c.esperado), std::string::npos) << impressa.texto;
    EXPECT_TRUE(host.caixas.empty());
    EXPECT_TRUE(host.usuario.MessageTexts().empty());
  }
}

// `zumar-host print` as a user runs it, with the certpatch built beside it.
TEST(GuiasPaginadasHost, ZumarHostPrintRunsEveryExport) {
  for (const char* exportacao :
       {"ex_impressao_guia_transito_pemboral", "ex_impressao_guia_transito_pemboral_bracunha",
        "ex_ImpressaoGuiaTransitoPemboralVendil", "ex_impressao_guia_transito_nivestra",
        "ex_impressao_guia_transito_lustrano", "ex_impressao_guia_transito_zembra",
        "ex_impressao_guia_transito_zembra_para", "ex_impressao_guia_transito_grovetta"}) {
    SCOPED_TRACE(exportacao);
    const auto impressao = teste::ImprimePeloHost(ZUMAR_BIN_DIR, exportacao);
    EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
    EXPECT_NE(impressao.paginas.find("LC-889"), std::string::npos) << impressao.mensagens;
  }
}

}  // namespace
}  // namespace zumar
