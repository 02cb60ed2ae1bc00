/*
 * Binds the print entry point of each plant to that plant's constant layout and hands the form to
 * the shared engine, which does the printing. Form must already point to a form when a function is
 * called, since it is dereferenced at once. No state is kept here, and exceptions from the engine
 * reach the caller uncaught.
 */
#include "printing/certificates/fullpage/CertificadosPaginaCheia.h"

#include "printing/certificates/fullpage/CertificadoPaginaCheia.h"
#include "printing/certificates/fullpage/LayoutsPaginaCheia.h"

namespace zumar {

void ImprimeCertificadoSanitarioPemboral(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kPemboral);
}

void ImprimeCertificadoSanitarioPemboralBracunha(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kPemboralBracunha);
}

void ImprimeCertificadoSanitarioPemboralEstorvil(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kPemboralEstorvil);
}

void ImprimeCertificadoSanitarioPemboralVendil(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kPemboralVendil);
}

void ImprimeCertificadoSanitarioOrlequim(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kOrlequim);
}

void ImprimeCertificadoSanitarioSapirol(TF_CertificadoInspecao*& Form) {
  ImprimeCertificadoPaginaCheia(*Form, pagina_cheia::kSapirol);
}

}  // namespace zumar
