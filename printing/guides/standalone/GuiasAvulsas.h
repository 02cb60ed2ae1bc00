#pragma once
// The transit guides of the older layouts, each standing alone: Minduro,
// Ostravin and Calvora on the certificate form's RDprint2, and the
// stand-alone Calvora guide on the stand-alone form's RDprint1.
//
// The form is the host's variable, reached and never changed; the host opens
// the report before the call and closes it after. The Minduro and Calvora
// guides install their own report query in Q_Relatorio (and Calvora builds
// key 0 of ZUMAR.CLAUSULA_IN from the grid's selected orders); no guide here
// stamps lots. The memo is read, never left changed. Nothing is caught:
// dataset and database errors reach the host with the pages written so far.

#include "zumar/certificate_forms.h"

namespace zumar {

void ImprimeGuiaTransitoMinduro(TF_CertificadoInspecao*& Form);
void ImprimeGuiaTransitoOstravin(TF_CertificadoInspecao*& Form);
void ImprimeGuiaTransitoCalvora(TF_CertificadoInspecao*& Form);
void ImprimeGuiaTransitoAvulsoCalvora(TF_CertificadoInspecaoAvulsa*& Form);

// Closes `Consulta`, installs the Minduro guide's report query (one line,
// over the orders of ZUMAR.CLAUSULA_IN key 0) and opens it.
void RecarregaRelatorioGuiaMinduro(forms::TQuery& Consulta);

}  // namespace zumar
