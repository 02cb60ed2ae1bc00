#pragma once
// Sanitary certificate of the Pradeval plant on its narrow page (RDprint1 at
// 44 lines of 94 columns, 10 characters per inch): the host's report rows,
// ten body lines per page from line 12, one star line, up to three
// 86-character lines of the memo and the order's certificate observation, and
// the lower block of every page; most texts in the component's default font.
// The issue date falls back to the billing date.
//
// The page settings are RDprint1's only while it prints: the component's own
// are put back when it returns. Writes nothing to the database. Errors: the
// billing date's (see DataEmissaoOuFaturamento) and the datasets', unchanged;
// nothing is caught.

#include "zumar/certificate_forms.h"

namespace zumar::impressao {

void ImprimeCertificadoSanitarioPradeval(TF_CertificadoInspecao*& form);

}  // namespace zumar::impressao
