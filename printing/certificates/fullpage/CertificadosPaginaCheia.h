#pragma once
// The full-page sanitary certificates of the plants, each its plant's layout
// printed by the full-page engine (CertificadoPaginaCheia.h). Each takes the
// host's form variable by reference, as the print entry points hand it on,
// and never changes it.
//
// Errors: as ImprimeCertificadoPaginaCheia (EAbort after the message when the
// first order has no product; database and dataset errors pass through).

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeCertificadoSanitarioPemboral(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioPemboralBracunha(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioPemboralEstorvil(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioPemboralVendil(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioOrlequim(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioSapirol(TF_CertificadoInspecao*& Form);

}  // namespace zumar
