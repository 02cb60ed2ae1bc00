#pragma once
// The contract between the host ERP and its plug-in libraries.
//
// The host loads a library, calls DBSync once with its open database handle
// (a `ZumarConnection*`, zumar/connection.h: the engine and its native
// handle), calls entry points as the user asks, and calls LibExit before
// unloading. Every export has C linkage so that the host finds
// it by its plain name; both sides are compiled as C++ with the same
// toolchain, because some failures cross the boundary.
//
// Failures: where a routine's rule says that a failure reaches the host
// (DBSync, the print entry points, creating or showing a list screen), it
// leaves the export as a C++ exception derived from std::exception, which the
// host catches at its call site. Every other failure is handled inside the
// library (its error window or a message box) and never crosses.

#include <cstdint>

#include "zumar/certificate_forms.h"
#include "zumar/connection.h"

extern "C" {

// Both libraries.
using DBSyncFn = void (*)(std::int32_t reserved1, void* database_handle, std::int32_t reserved2);
using LibExitFn = void (*)();

// finpatch: exchange contracts; `modal` non-zero shows the list modally.
using Ex_F_ContratoCambioFn = void (*)(std::int32_t reserved, std::uint8_t modal);

// certpatch: payment orders; the first argument is ignored.
using Ex_F_OrdemPagamentoFn = void (*)(void* reserved, std::uint8_t modal);

// certpatch print entry points: the host passes its own variable that refers
// to its certificate form; the routine reads the form through it and never
// changes the variable.
using PrintCertificadoFn = void (*)(zumar::TF_CertificadoInspecao*& form);
using PrintCertificadoAvulsaFn = void (*)(zumar::TF_CertificadoInspecaoAvulsa*& form);
}

// The 38 print entry points of certpatch: X(export name, form class, routine).
// The names are exactly those the host looks up, mixed case included.
#define ZUMAR_PRINT_EXPORTS(X)                                                                     \
  X(ex_impressao_certificado_sanitario_avulso_calvora, TF_CertificadoInspecaoAvulsa,               \
    ImprimeCertificadoSanitarioAvulsoCalvora)                                                      \
  X(ex_impressao_certificado_sanitario_minduro, TF_CertificadoInspecao,                            \
    ImprimeCertificadoSanitarioMinduro)                                                            \
  X(ex_impressao_certificado_sanitario_ostravin, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioOstravin)                                                           \
  X(ex_impressao_certificado_sanitario_calvora, TF_CertificadoInspecao,                            \
    ImprimeCertificadoSanitarioCalvora)                                                            \
  X(ex_impressao_certificado_sanitario_halcorde, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioHalcorde)                                                           \
  X(ex_impressao_certificado_sanitario_pemboral, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioPemboral)                                                           \
  X(ex_impressao_certificado_sanitario_pemboral_bracunha, TF_CertificadoInspecao,                  \
    ImprimeCertificadoSanitarioPemboralBracunha)                                                   \
  X(ex_impressao_certificado_sanitario_pemboral_estorvil, TF_CertificadoInspecao,                  \
    ImprimeCertificadoSanitarioPemboralEstorvil)                                                   \
  X(ex_ImpressaoCertificadoSanitarioPemboralVendil, TF_CertificadoInspecao,                        \
    ImprimeCertificadoSanitarioPemboralVendil)                                                     \
  X(ex_impressao_certificado_sanitario_zembra, TF_CertificadoInspecao,                             \
    ImprimeCertificadoSanitarioZembra)                                                             \
  X(ex_impressao_certificado_sanitario_zembra_para, TF_CertificadoInspecao,                        \
    ImprimeCertificadoSanitarioZembraPara)                                                         \
  X(ex_impressao_certificado_sanitario_pradeval, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioPradeval)                                                           \
  X(ex_impressao_certificado_sanitario_orlequim, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioOrlequim)                                                           \
  X(ex_impressao_certificado_sanitario_dresmont, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioDresmont)                                                           \
  X(ex_impressao_certificado_sanitario_sapirol, TF_CertificadoInspecao,                            \
    ImprimeCertificadoSanitarioSapirol)                                                            \
  X(ex_impressao_certificado_sanitario_omarivo, TF_CertificadoInspecao,                            \
    ImprimeCertificadoSanitarioOmarivo)                                                            \
  X(ex_impressao_guia_transito_avulso_calvora, TF_CertificadoInspecaoAvulsa,                       \
    ImprimeGuiaTransitoAvulsoCalvora)                                                              \
  X(ex_impressao_guia_transito_minduro, TF_CertificadoInspecao, ImprimeGuiaTransitoMinduro)        \
  X(ex_impressao_guia_transito_ostravin, TF_CertificadoInspecao, ImprimeGuiaTransitoOstravin)      \
  X(ex_impressao_guia_transito_nivestra, TF_CertificadoInspecao, ImprimeGuiaTransitoNivestra)      \
  X(ex_impressao_guia_transito_calvorana, TF_CertificadoInspecao, ImprimeGuiaTransitoCalvora)      \
  X(ex_ImpressaoGuiaTransitoHalcorde, TF_CertificadoInspecao, ImprimeGuiaTransitoHalcorde)         \
  X(ex_impressao_guia_transito_grovetta, TF_CertificadoInspecao, ImprimeGuiaTransitoGrovetta)      \
  X(ex_impressao_guia_transito_pemboral, TF_CertificadoInspecao, ImprimeGuiaTransitoPemboral)      \
  X(ex_impressao_guia_transito_pemboral_bracunha, TF_CertificadoInspecao,                          \
    ImprimeGuiaTransitoPemboralBracunha)                                                           \
  X(ex_ImpressaoGuiaTransitoPemboralVendil, TF_CertificadoInspecao,                                \
    ImprimeGuiaTransitoPemboralVendil)                                                             \
  X(ex_impressao_guia_transito_lustrano, TF_CertificadoInspecao, ImprimeGuiaTransitoLustrano)      \
  X(ex_impressao_guia_transito_zembra, TF_CertificadoInspecao, ImprimeGuiaTransitoZembra)          \
  X(ex_impressao_guia_transito_zembra_para, TF_CertificadoInspecao, ImprimeGuiaTransitoZembraPara) \
  X(ex_ImpressaoGuiaTransitoKelvana, TF_CertificadoInspecao, ImprimeGuiaTransitoKelvana)           \
  X(ex_impressao_guia_transito_kelvana_turvelim, TF_CertificadoInspecao,                           \
    ImprimeGuiaTransitoKelvanaTurvelim)                                                            \
  X(ex_impressao_guia_transito_vendil, TF_CertificadoInspecao, ImprimeGuiaTransitoVendil)          \
  X(ex_impressao_guia_transito_dresmont, TF_CertificadoInspecao, ImprimeGuiaTransitoDresmont)      \
  X(ex_impressao_guia_transito_omarivo, TF_CertificadoInspecao, ImprimeGuiaTransitoOmarivo)        \
  X(ex_impressao_guia_transito_tessapec, TF_CertificadoInspecao, ImprimeGuiaTransitoTessapec)      \
  X(ex_impressao_certificado_sanitario_tessapec, TF_CertificadoInspecao,                           \
    ImprimeCertificadoSanitarioTessapec)                                                           \
  X(ex_impressao_guia_transito_quintela_alimentos, TF_CertificadoInspecao,                         \
    ImprimeGuiaTransitoQuintelaAlimentos)                                                          \
  X(ex_impressao_certificado_sanitario_quintela_alimentos, TF_CertificadoInspecao,                 \
    ImprimeCertificadoSanitarioQuintelaAlimentos)
