#pragma once
// The five lower blocks of the host's certificate form that the routines
// without a lower block of their own call: the shipping, seal, copies and
// date data at the foot of the pre-printed form, on RDprint1, at fixed lines,
// every column shifted by the form's DeslocamentoColuna.
//
// Under the billing method "METODO_C" the first three copy the page's running
// totals (QuantidadeAcumulada, PesoAcumulado) into QuantidadeTotal and
// PesoTotal before they print them. While they list the inspection numbers of
// Q_SIF (closed and reopened) they move DeslocamentoColuna by 5 per number and
// put it back. Errors: the datasets' and the database's, unchanged.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeRodapeGuiaKelvana(TF_CertificadoInspecao& form);
void ImprimeRodapeGuiaOmarivo(TF_CertificadoInspecao& form);
void ImprimeRodapeCertificadoOmarivo(TF_CertificadoInspecao& form);
void ImprimeRodapeGuiaMarcaFixa(TF_CertificadoInspecao& form);
void ImprimeRodapeGuiaVendil(TF_CertificadoInspecao& form);

// The plant's fixed brand text of the fixed-brand blocks.
inline constexpr const char* kMarcaFixa = "OMARIVO";

}  // namespace zumar
