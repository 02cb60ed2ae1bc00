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

std::filesystem::path Saida(const std::string& nome) {
  return std::filesystem::temp_directory_path() /
         ("zumar_guia_avulsa_" + std::to_string(::getpid()) + "_" + nome);
}

void Remove(const std::filesystem::path& saida) {
  std::filesystem::remove(saida.string() + ".txt");
  std::filesystem::remove(saida.string() + ".pdf");
}

TEST(GuiaAvulsaHost, EachExportPrintsOnTheDemoDatabase) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    erp::Fixture fixture{erp::Fixture::Data::Demo};
    TDatabase biblioteca{"Data_Base"};
    biblioteca.SetHandle(fixture.db());
    ScriptedUser usuario;
    const auto saida = Saida(c.name);
    std::vector<std::string> caixas;
    host::PedidoImpressao pedido{c.exportacao, {}, saida, 31};
    const auto resultado = host::ExecutaImpressao(
        fixture.db(), pedido, c.rotina, [&](const std::string& m) { caixas.push_back(m); });
    EXPECT_GE(resultado.paginas, 1);
    const auto texto = teste::LeArquivo(resultado.texto);
    EXPECT_NE(texto.find(c.esperado), std::string::npos) << texto;
    EXPECT_EQ(teste::LeArquivo(resultado.pdf).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(caixas.empty());
    // No guide of these stamps a lot.
    EXPECT_EQ(fixture
                  .Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA "
                        "WHERE TIPO_DOCUMENTO IS NOT NULL")
                  .value_or(""),
              "0");
    Remove(saida);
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
