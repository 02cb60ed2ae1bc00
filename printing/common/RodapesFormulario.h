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
//
// The report's values (brand, load, seal, inspection number, observation...)
// come from `linha`, the copy of the row printed last that the calling
// routine keeps: at a page break the report has already moved on to the row
// that opens the next page, whose load may be another vehicle's. Where one
// item would run into the next one on its line it is cut a blank before it.

#include <iterator>

#include "printing/common/ColunasLinha.h"
#include "zumar/certificate_forms.h"

namespace zumar {

// The report columns the blocks read.
inline constexpr const char* kColunasRodapeFormulario[] = {"MARCA",
                                                           "PONTO_EMBARQUE",
                                                           "REMETENTE",
                                                           "EMBARCADOR",
                                                           "ESTABELECIMENTO_ORIGEM",
                                                           "SIF",
                                                           "MEIO_TRANSPORTE",
                                                           "DESTINO",
                                                           "NUMERO_LACRE",
                                                           "HORA_LACRE",
                                                           "NOTAS",
                                                           "CIDADE",
                                                           "OBSERVACAO_CERTIFICADO",
                                                           "DATA_EMISSAO"};

// An empty copy of those columns, to keep the row printed last in.
ColunasLinha LinhaRodapeFormulario();

void ImprimeRodapeGuiaKelvana(TF_CertificadoInspecao& form, const ColunasLinha& linha);
void ImprimeRodapeGuiaOmarivo(TF_CertificadoInspecao& form, const ColunasLinha& linha);
void ImprimeRodapeCertificadoOmarivo(TF_CertificadoInspecao& form, const ColunasLinha& linha);
void ImprimeRodapeGuiaMarcaFixa(TF_CertificadoInspecao& form, const ColunasLinha& linha);
void ImprimeRodapeGuiaVendil(TF_CertificadoInspecao& form, const ColunasLinha& linha);

// The first line of the Kelvana and Omarivo guide blocks, and of the
// fixed-brand block that replaces them: a page's body ends above it.
inline constexpr int kPrimeiraLinhaRodapeGuia = 23;
inline constexpr int kPrimeiraLinhaRodapeMarcaFixa = 22;

// The plant's fixed brand text of the fixed-brand blocks.
inline constexpr const char* kMarcaFixa = "OMARIVO";

}  // namespace zumar
