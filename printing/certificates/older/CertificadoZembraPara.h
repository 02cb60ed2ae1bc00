#pragma once
// Sanitary certificate of the Zembra Para plant: the host's report rows,
// fourteen body lines per page from line 15 (through RDprint2), one star line,
// up to three 126-character lines of the memo and the order's certificate
// observation, the temperature line, and the lower block with the page's
// totals on every page.
//
// Sets RDprint2's default pitch to 17 characters per inch while it prints and
// puts the component's settings back when it returns. Writes nothing to the
// database. Errors: the datasets', unchanged; nothing is caught.

#include "zumar/certificate_forms.h"

namespace zumar::impressao {

void ImprimeCertificadoSanitarioZembraPara(TF_CertificadoInspecao*& form);

}  // namespace zumar::impressao
