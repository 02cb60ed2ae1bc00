#pragma once
// What the two certificates printed one invoice at a time share: their own
// report query over the orders of ZUMAR.CLAUSULA_IN key 0 (one row per product
// of an invoice, ordered by invoice), the body line, and the lower block of
// their 24-to-34-line page, whose invoice, transport and destination data are
// those of the invoice the page belongs to.
//
// Errors: the datasets' and the database's, unchanged.

#include <string>

#include "platform/base/TDateTime.h"
#include "printing/common/PassosAntigos.h"
#include "zumar/certificate_forms.h"

namespace zumar::impressao {

enum class ConsultaPorNota {
  Simples,       // the invoice's rows
  ComObservacao  // also the order's OBSERVACAO_CERTIFICADO and the invoice's row count
                 // QTDE_ITEM_NOTA
};

// Replaces the SQL of `relatorio` by the per-invoice report query and opens it.
void AbreConsultaPorNota(forms::TQuery& relatorio, ConsultaPorNota variante);

// Body lines 11 to 22, the same columns in both layouts.
inline constexpr ColunasProduto kCorpoPorNota{
    .descricao = 9, .peso = 76, .quantidade = 97, .natureza = 110};
inline constexpr int kPrimeiraLinhaPorNota = 11;
inline constexpr int kLinhasCorpoPorNota = 12;

// The data of the invoice a lower block closes, read from one of its rows.
struct DadosNota {
  std::string nota;  // the invoice number as printed
  std::string remetente;
  std::string consignatario;
  std::string meio_transporte;
  std::string destino;
  std::string numero_lacre;
};

// NOTAS (as text), REMETENTE, CONSIGNATARIO, MEIO_TRANSPORTE, DESTINO and
// NUMERO_LACRE of the current row; all empty without a row.
DadosNota LeDadosNota(forms::TQuery& relatorio);

// Where the two layouts differ in their lower block.
struct LayoutRodapePorNota {
  int coluna_quantidade = 97;
};

// The parties and the date a lower block prints.
struct PartesRodape {
  std::string remetente;
  std::string consignatario;
  std::string embarcador;
  TDateTime data;
};

// The lower block on lines 24 to 34 through RDprint2: invoice, series,
// temperature, the page's totals, the parties, transport, seal time,
// seal number, copies and the date in words.
void ImprimeRodapePorNota(TF_CertificadoInspecao& form, const LayoutRodapePorNota& layout,
                          const DadosNota& nota, const PartesRodape& partes,
                          const PaginaImpressao& pagina);

}  // namespace zumar::impressao
