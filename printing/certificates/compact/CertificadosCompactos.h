#pragma once
// The sanitary certificates of the compact layout: one body line per report
// row, the page's running weight and quantity handed to the form after each
// row, a lower block with the shipping data at the foot of every page,
// "CONTINUA..." paging, the observation after the rows and the empty body
// lines struck through. Each routine prints onto the report the host opened
// on the form's RDprint1 and stamps the entry lots of the printed orders.
//
// The form is the host's variable, reached and never changed. Nothing is
// caught or committed: the edibility check's "Não há produtos para
// imprimir!" abort (EAbort), dataset and database errors reach the host with
// the pages written so far; the lot stamping stays in the host's transaction.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeCertificadoSanitarioHalcorde(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioTessapec(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioQuintelaAlimentos(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioDresmont(TF_CertificadoInspecao*& Form);
void ImprimeCertificadoSanitarioOmarivo(TF_CertificadoInspecao*& Form);

}  // namespace zumar
