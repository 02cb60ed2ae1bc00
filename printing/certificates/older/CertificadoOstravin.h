#pragma once
// Sanitary certificate of the Ostravin plant: the orders selected in the
// form's grid become the order list, each invoice of them is printed on pages
// of its own (twelve body lines from line 11, through RDprint2) with the lower
// block of its page, one star line and up to three observation lines of the
// memo after the last invoice.
//
// Writes ZUMAR.CLAUSULA_IN key 0 (not committed) and replaces the SQL of
// Q_Relatorio, which stays open on its own query. Errors: the database's and
// the datasets', unchanged; nothing is caught.

#include "zumar/certificate_forms.h"

namespace zumar::impressao {

void ImprimeCertificadoSanitarioOstravin(TF_CertificadoInspecao*& form);

}  // namespace zumar::impressao
