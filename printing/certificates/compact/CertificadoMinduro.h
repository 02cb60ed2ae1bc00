#pragma once
// The sanitary certificate of the Minduro plant: twelve body lines per page
// from line 11 on RDprint2, the whole lower block on lines 24 to 34 of every
// page, "CONTINUA..." on the last product's line before each new page, one
// line of stars after the products and up to three lines of the memo.
// Reads the host's report rows as opened; stamps nothing and writes nothing
// to the database. When the first row's sender is the plant's town (see
// DadosPlantas.h) the sender printed is the legal name of company 3 and the
// shipper the firm's legal name.
//
// The form is the host's variable, reached and never changed. Nothing is
// caught: dataset and database errors reach the host with the pages written
// so far.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeCertificadoSanitarioMinduro(TF_CertificadoInspecao*& Form);

}  // namespace zumar
