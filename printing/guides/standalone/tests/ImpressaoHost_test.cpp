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
#include "printing/guides/standalone/GuiasAvulsas.h"

namespace zumar {
namespace {

struct Caso {
  const char* name;
  const char* exportacao;
  host::RotinaHost rotina;
  const char* esperado;  // a text the first page shows
};

const Caso kCasos[] = {
    {"Minduro",
     "ex_impressao_guia_transito_minduro",
     {&ImprimeGuiaTransitoMinduro, nullptr},
     "CARIMBO OFICIAL"},
    {"Ostravin",
     "ex_impressao_guia_transito_ostravin",
     {&ImprimeGuiaTransitoOstravin, nullptr},
     "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"},
    {"Calvora",
     "ex_impressao_guia_transito_calvorana",
     {&ImprimeGuiaTransitoCalvora, nullptr},
     "CARIMBO OFICIAL"},
    {"stand-alone Calvora",
     "ex_impressao_guia_transito_avulso_calvora",
     {nullptr, &ImprimeGuiaTransitoAvulsoCalvora},
     "CARIMBO OFICIAL"},
};

TEST(GuiaAvulsaHost, EachExportPrintsOnTheDemoDatabase) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    teste::ImpressaoNoProcesso host;
    const auto impressa = host.Imprime(c.exportacao, c.rotina, 31);
    EXPECT_GE(impressa.paginas, 1);
    EXPECT_NE(impressa.texto.find(c.esperado), std::string::npos) << impressa.texto;
    EXPECT_TRUE(impressa.pdf);
    EXPECT_TRUE(host.caixas.empty());
    // No guide of these stamps a lot.
    EXPECT_EQ(host.fixture
                  .Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA "
                        "WHERE TIPO_DOCUMENTO IS NOT NULL")
                  .value_or(""),
              "0");
  }
}

TEST(GuiaAvulsaHost, ZumarHostPrintRunsEachExport) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    const auto impressao = teste::ImprimePeloHost(ZUMAR_BIN_DIR, c.exportacao);
    EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
    EXPECT_NE(impressao.paginas.find(c.esperado), std::string::npos) << impressao.mensagens;
  }
}

}  // namespace
}  // namespace zumar
