#pragma once
// Sanitary certificate of the Zembra plant: the host's report rows, ten body
// lines per page from line 15 (through RDprint1), one star line, the memo and
// the order's certificate observation in as many 126-character lines as it
// takes, the temperature line, and the lower block of every page; the last
// block carries the weight and quantity totals of the whole certificate.
//
// Sets RDprint2's default pitch to 17 characters per inch while it prints and
// puts the component's settings back when it returns. Writes nothing to the
// database. Errors: the datasets', unchanged; nothing is caught.

#include "zumar/certificate_forms.h"

namespace zumar::impressao {

void ImprimeCertificadoSanitarioZembra(TF_CertificadoInspecao*& form);

}  // namespace zumar::impressao
