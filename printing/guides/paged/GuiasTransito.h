#pragma once
// The transit-guide routines of the paged engine (Pemboral, Pemboral
// Bracunha, Pemboral Vendil, Nivestra) and of the older page engine on
// RDprint2 (Lustrano, Zembra, Zembra Para, Grovetta). Each takes the host's
// variable that holds its certificate form, as its print entry point hands it
// on, and returns when the last page's lower block is written (the page is
// left open for the host).
//
// Errors: see GuiaPaginada.h and PaginaAntiga.h; everything the datasets or
// the database throw passes to the host, after the observation memo and the
// report component's page settings are put back.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeGuiaTransitoPemboral(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoPemboralBracunha(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoPemboralVendil(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoNivestra(TF_CertificadoInspecao*& form);

void ImprimeGuiaTransitoLustrano(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoZembra(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoZembraPara(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoGrovetta(TF_CertificadoInspecao*& form);

}  // namespace zumar
