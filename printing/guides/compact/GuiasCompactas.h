#pragma once
// The transit guides of the compact layout family, one routine per plant,
// each plugged into its certpatch print entry point. Each takes the host's
// variable holding its certificate form (never changed) and prints the guide
// on the form's RDprint1 in the report the host opened.
//
// Errors: the Halcorde guide shows "Não há produtos para imprimir!" and
// aborts silently (EAbort) when the selected orders' invoices list no
// product; database and dataset errors reach the host unchanged.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeGuiaTransitoHalcorde(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoTessapec(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoQuintelaAlimentos(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoDresmont(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoKelvanaTurvelim(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoKelvana(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoOmarivo(TF_CertificadoInspecao*& form);
void ImprimeGuiaTransitoVendil(TF_CertificadoInspecao*& form);

}  // namespace zumar
