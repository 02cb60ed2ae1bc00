#pragma once
// The stand-alone sanitary certificate of the Calvora firm: the items the
// user typed on the host's stand-alone form, twelve body lines per page from
// line 11, the lower block of the form's edits on lines 24 to 34 of every
// page, a line of stars after the items and the observation in lines of 126
// characters filled with "X" to the end of the body. Reads only the form;
// writes nothing to the database.
//
// A page break writes "CONTINUA..." on the line of the last item printed on
// that page; a page holding no item gets none. An observation that finds the
// body full goes on on a new page rather than being left out.
//
// The form is the host's variable, reached and never changed. Nothing is
// caught: dataset errors reach the host with the pages written so far.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeCertificadoSanitarioAvulsoCalvora(TF_CertificadoInspecaoAvulsa*& Form);

}  // namespace zumar
