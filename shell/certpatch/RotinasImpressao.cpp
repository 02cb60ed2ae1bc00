#include "shell/certpatch/RotinasImpressao.h"

#include <array>
#include <string>

#include "platform/base/Exceptions.h"
#include "printing/certificates/compact/CertificadoAvulsoCalvora.h"
#include "printing/certificates/compact/CertificadoMinduro.h"
#include "printing/certificates/compact/CertificadosCompactos.h"
#include "printing/certificates/fullpage/CertificadosPaginaCheia.h"
#include "printing/certificates/older/CertificadoCalvora.h"
#include "printing/certificates/older/CertificadoOstravin.h"
#include "printing/certificates/older/CertificadoPradeval.h"
#include "printing/certificates/older/CertificadoZembra.h"
#include "printing/certificates/older/CertificadoZembraPara.h"
#include "printing/common/ServicosGlobais.h"
#include "printing/common/VerificaPedidos.h"
#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/paged/GuiasTransito.h"
#include "printing/guides/standalone/GuiasAvulsas.h"

namespace zumar::certpatch {
namespace {

// One row per print entry point, in the contract's order; the routine's name
// stands beside each row.
const std::array<RotinaImpressao, 38> kRotinas{{
    {"ex_impressao_certificado_sanitario_avulso_calvora", nullptr,
     &ImprimeCertificadoSanitarioAvulsoCalvora},  // ImprimeCertificadoSanitarioAvulsoCalvora
    {"ex_impressao_certificado_sanitario_minduro",
     &ImprimeCertificadoSanitarioMinduro},  // ImprimeCertificadoSanitarioMinduro
    {"ex_impressao_certificado_sanitario_ostravin",
     &impressao::ImprimeCertificadoSanitarioOstravin},  // ImprimeCertificadoSanitarioOstravin
    {"ex_impressao_certificado_sanitario_calvora",
     &impressao::ImprimeCertificadoSanitarioCalvora},  // ImprimeCertificadoSanitarioCalvora
    {"ex_impressao_certificado_sanitario_halcorde",
     &ImprimeCertificadoSanitarioHalcorde},  // ImprimeCertificadoSanitarioHalcorde
    {"ex_impressao_certificado_sanitario_pemboral",
     &ImprimeCertificadoSanitarioPemboral},  // ImprimeCertificadoSanitarioPemboral
    {"ex_impressao_certificado_sanitario_pemboral_bracunha",
     &ImprimeCertificadoSanitarioPemboralBracunha},  // ImprimeCertificadoSanitarioPemboralBracunha
    {"ex_impressao_certificado_sanitario_pemboral_estorvil",
     &ImprimeCertificadoSanitarioPemboralEstorvil},  // ImprimeCertificadoSanitarioPemboralEstorvil
    {"ex_ImpressaoCertificadoSanitarioPemboralVendil",
     &ImprimeCertificadoSanitarioPemboralVendil},  // ImprimeCertificadoSanitarioPemboralVendil
    {"ex_impressao_certificado_sanitario_zembra",
     &impressao::ImprimeCertificadoSanitarioZembra},  // ImprimeCertificadoSanitarioZembra
    {"ex_impressao_certificado_sanitario_zembra_para",
     &impressao::ImprimeCertificadoSanitarioZembraPara},  // ImprimeCertificadoSanitarioZembraPara
    {"ex_impressao_certificado_sanitario_pradeval",
     &impressao::ImprimeCertificadoSanitarioPradeval},  // ImprimeCertificadoSanitarioPradeval
    {"ex_impressao_certificado_sanitario_orlequim",
     &ImprimeCertificadoSanitarioOrlequim},  // ImprimeCertificadoSanitarioOrlequim
    {"ex_impressao_certificado_sanitario_dresmont",
     &ImprimeCertificadoSanitarioDresmont},  // ImprimeCertificadoSanitarioDresmont
    {"ex_impressao_certificado_sanitario_sapirol",
     &ImprimeCertificadoSanitarioSapirol},  // ImprimeCertificadoSanitarioSapirol
    {"ex_impressao_certificado_sanitario_omarivo",
     &ImprimeCertificadoSanitarioOmarivo},  // ImprimeCertificadoSanitarioOmarivo
    {"ex_impressao_guia_transito_avulso_calvora", nullptr,
     &ImprimeGuiaTransitoAvulsoCalvora},  // ImprimeGuiaTransitoAvulsoCalvora
    {"ex_impressao_guia_transito_minduro", &ImprimeGuiaTransitoMinduro},
    {"ex_impressao_guia_transito_ostravin", &ImprimeGuiaTransitoOstravin},
    {"ex_impressao_guia_transito_nivestra",
     &ImprimeGuiaTransitoNivestra},  // ImprimeGuiaTransitoNivestra
    {"ex_impressao_guia_transito_calvorana", &ImprimeGuiaTransitoCalvora},
    {"ex_ImpressaoGuiaTransitoHalcorde", &ImprimeGuiaTransitoHalcorde},
    {"ex_impressao_guia_transito_grovetta",
     &ImprimeGuiaTransitoGrovetta},  // ImprimeGuiaTransitoGrovetta
    {"ex_impressao_guia_transito_pemboral",
     &ImprimeGuiaTransitoPemboral},  // ImprimeGuiaTransitoPemboral
    {"ex_impressao_guia_transito_pemboral_bracunha",
     &ImprimeGuiaTransitoPemboralBracunha},  // ImprimeGuiaTransitoPemboralBracunha
    {"ex_ImpressaoGuiaTransitoPemboralVendil",
     &ImprimeGuiaTransitoPemboralVendil},  // ImprimeGuiaTransitoPemboralVendil
    {"ex_impressao_guia_transito_lustrano",
     &ImprimeGuiaTransitoLustrano},  // ImprimeGuiaTransitoLustrano
    {"ex_impressao_guia_transito_zembra", &ImprimeGuiaTransitoZembra},  // ImprimeGuiaTransitoZembra
    {"ex_impressao_guia_transito_zembra_para",
     &ImprimeGuiaTransitoZembraPara},  // ImprimeGuiaTransitoZembraPara
    {"ex_ImpressaoGuiaTransitoKelvana", &ImprimeGuiaTransitoKelvana},
    {"ex_impressao_guia_transito_kelvana_turvelim", &ImprimeGuiaTransitoKelvanaTurvelim},
    {"ex_impressao_guia_transito_vendil", &ImprimeGuiaTransitoVendil},
    {"ex_impressao_guia_transito_dresmont", &ImprimeGuiaTransitoDresmont},
    {"ex_impressao_guia_transito_omarivo", &ImprimeGuiaTransitoOmarivo},
    {"ex_impressao_guia_transito_tessapec", &ImprimeGuiaTransitoTessapec},
    {"ex_impressao_certificado_sanitario_tessapec",
     &ImprimeCertificadoSanitarioTessapec},  // ImprimeCertificadoSanitarioTessapec
    {"ex_impressao_guia_transito_quintela_alimentos", &ImprimeGuiaTransitoQuintelaAlimentos},
    {"ex_impressao_certificado_sanitario_quintela_alimentos",
     &ImprimeCertificadoSanitarioQuintelaAlimentos},  // ImprimeCertificadoSanitarioQuintelaAlimentos
}};

[[noreturn]] void Recusa(std::string_view exportacao) {
  throw Exception("A impressão \"" + std::string(exportacao) +
                  "\" não está disponível nesta versão da biblioteca.");
}

}  // namespace

std::span<const RotinaImpressao> RotinasImpressao() {
  return kRotinas;
}

const RotinaImpressao* BuscaRotina(std::string_view exportacao) {
  for (const auto& rotina : kRotinas) {
    if (rotina.exportacao == exportacao) return &rotina;
  }
  return nullptr;
}

void Imprime(std::string_view exportacao, TF_CertificadoInspecao*& form) {
  const auto* rotina = BuscaRotina(exportacao);
  if (rotina == nullptr || rotina->certificado == nullptr) Recusa(exportacao);
  impressao::MetodoDaImpressao metodo;
  // Nothing is printed or stamped for a selection that cannot make one sound
  // document.
  VerificaPedidosImpressao();
  rotina->certificado(form);
}

void Imprime(std::string_view exportacao, TF_CertificadoInspecaoAvulsa*& form) {
  const auto* rotina = BuscaRotina(exportacao);
  if (rotina == nullptr || rotina->avulsa == nullptr) Recusa(exportacao);
  impressao::MetodoDaImpressao metodo;
  rotina->avulsa(form);
}

}  // namespace zumar::certpatch
