#pragma once
// Sanitary certificate of the Calvora plant: each invoice of the orders in
// ZUMAR.CLAUSULA_IN key 0 on pages of its own (twelve body lines from line
// 11), its observation (a star row, "Obs:", the memo and the order's
// certificate observation, filled with "X" to the end of the body) where the
// invoice ends or where the body has just room for it, and the lower block of
// every page.
//
// Replaces the SQL of Q_Relatorio, which stays open on its own query; writes
// nothing to the database. Errors: the database's and the datasets',
// unchanged; nothing is caught.

#include "zumar/certificate_forms.h"

namespace zumar::impressao {

void ImprimeCertificadoSanitarioCalvora(TF_CertificadoInspecao*& form);

}  // namespace zumar::impressao
