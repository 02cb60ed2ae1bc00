// Each export of this group printed as the host prints it: the form prepared
// on the demo database inside the host's transaction, the routine called, the
// pages written to text and PDF; and once more through `zumar-host print` with
// the built certpatch.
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
#include "printing/certificates/older/CertificadoCalvora.h"
#include "printing/certificates/older/CertificadoOstravin.h"
#include "printing/certificates/older/CertificadoPradeval.h"
#include "printing/certificates/older/CertificadoZembra.h"
#include "printing/certificates/older/CertificadoZembraPara.h"

namespace zumar::impressao {
namespace {

struct Caso {
  const char* name;
  const char* exportacao;
  PrintCertificadoFn rotina;
  int paginas;
  const char* esperado;  // a text of the printed pages
};

const Caso kCasos[] = {
    {"Ostravin", "ex_impressao_certificado_sanitario_ostravin",
     &ImprimeCertificadoSanitarioOstravin, 2, "GULF FOOD IMPORTS LLC"},
    {"Calvora", "ex_impressao_certificado_sanitario_calvora", &ImprimeCertificadoSanitarioCalvora,
     2, "Obs:HALAL.XXX"},
    {"Zembra", "ex_impressao_certificado_sanitario_zembra", &ImprimeCertificadoSanitarioZembra, 1,
     "Temp.: 0 GRAUS"},
    {"Zembra Para", "ex_impressao_certificado_sanitario_zembra_para",
     &ImprimeCertificadoSanitarioZembraPara, 1, "Temp.: 0 GRAUS"},
    {"Pradeval", "ex_impressao_certificado_sanitario_pradeval",
     &ImprimeCertificadoSanitarioPradeval, 1, " - SIF 1234"},
};

std::filesystem::path Saida(const char* nome) {
  return std::filesystem::temp_directory_path() /
         ("zumar_older_" + std::to_string(::getpid()) + "_" + nome);
}

void Remove(const std::filesystem::path& saida) {
  std::filesystem::remove(saida.string() + ".txt");
  std::filesystem::remove(saida.string() + ".pdf");
}

TEST(ExportacoesAntigas, EachExportPrintsOnTheDemoDatabase) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    erp::Fixture fixture{erp::Fixture::Data::Demo};
    TDatabase biblioteca{"Data_Base"};
    biblioteca.SetHandle(fixture.db());
    ScriptedUser usuario;
    const auto saida = Saida(c.exportacao);
    std::vector<std::string> caixas;
    host::PedidoImpressao pedido{c.exportacao, {}, saida, 31};
    const auto resultado =
        host::ExecutaImpressao(fixture.db(), pedido, {c.rotina, nullptr},
                               [&](const std::string& m) { caixas.push_back(m); });
    EXPECT_EQ(resultado.paginas, c.paginas);
    const auto texto = teste::LeArquivo(resultado.texto);
    EXPECT_NE(texto.find("CARNE BOVINA"), std::string::npos) << texto;
    EXPECT_NE(texto.find(c.esperado), std::string::npos) << texto;
    EXPECT_EQ(teste::LeArquivo(resultado.pdf).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(caixas.empty());
    Remove(saida);
  }
}

TEST(ExportacoesAntigas, ZumarHostPrintRunsEachExport) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    const auto impressao = teste::ImprimePeloHost(ZUMAR_BIN_DIR, c.exportacao);
    EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
    EXPECT_NE(impressao.paginas.find(c.esperado), std::string::npos) << impressao.mensagens;
  }
}

}  // namespace
}  // namespace zumar::impressao
