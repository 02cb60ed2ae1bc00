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

TEST(ExportacoesAntigas, EachExportPrintsOnTheDemoDatabase) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.name);
    teste::ImpressaoNoProcesso host;
    const auto impressa = host.Imprime(c.exportacao, {c.rotina, nullptr}, 31);
    EXPECT_EQ(impressa.paginas, c.paginas);
    EXPECT_NE(impressa.texto.find("CARNE BOVINA"), std::string::npos) << impressa.texto;
    EXPECT_NE(impressa.texto.find(c.esperado), std::string::npos) << impressa.texto;
    EXPECT_TRUE(impressa.pdf);
    EXPECT_TRUE(host.caixas.empty());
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
