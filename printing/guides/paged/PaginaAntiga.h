#pragma once
// The older page engine of the transit guides on the form's second report
// component RDprint2: one body line per report row from a first body line F,
// a line of asterisks after the last row, the observation memo's lines led by
// "OBS:", and the plant's lower block closing every page.
//
// The engine walks Q_Relatorio from its first row to its end, calls the
// form's VerificaDiversos after each row and leaves the last page open. It
// reads the memo's lines as they stand when it is called; the plant routine
// puts the observation into the memo before and the typed text back after.
//
// Errors: the datasets' and the database's pass unchanged; report refusals
// are the component's.

#include <functional>
#include <initializer_list>

#include "printing/common/PassosImpressao.h"
#include "printing/guides/paged/EstadoGuia.h"
#include "zumar/certificate_forms.h"

namespace zumar::guias {

// Which lower block: at a page break (in the rows or right after them), the
// one that closes a page full of observation lines, the last page's.
enum class OcasiaoRodapeAntigo { QuebraPagina, ObservacaoCheia, UltimaPagina };

struct LayoutPaginaAntiga {
  int linha_inicial = 0;  // F
  int linhas_corpo = 0;   // the page is full when L - F reaches it
  // Body line: description, weight (",0.000" in 15), quantity (",0.00" in
  // 9) and nature columns, and the report columns of quantity and nature.
  int coluna_descricao = 0, coluna_peso = 0, coluna_quantidade = 0, coluna_natureza = 0;
  const char* campo_quantidade = "QUANTIDADE";
  const char* campo_natureza = "NATUREZA_VOLUME";
  // The closing line of asterisks.
  int asteriscos = 74;
  int coluna_fechamento = 0;
  forms::TFonte fonte_fechamento = forms::kFonteExpandida;
  // "OBS:" and the observation lines (" " + the line made `largura` wide).
  int coluna_rotulo = 0;
  forms::TFonte fonte_rotulo = forms::kFonteNormal;
  int coluna_observacao = 0;
  forms::TFonte fonte_observacao = forms::kFonteNormal;
  int largura_observacao = 72;
  bool justifica = false;  // widen shorter lines with JustificaTexto, else cut only
};

// What a lower block prints from: its page (totals), the last printed row.
struct PaginaRodapeAntigo {
  OcasiaoRodapeAntigo ocasiao;
  const PaginaImpressao& pagina;
  const ColunasLinha& linha;
};

using RodapeAntigo = std::function<void(const PaginaRodapeAntigo&)>;

// Prints the rows, the closing line, the memo's observation lines and the
// last lower block; `colunas_rodape` are the report columns the lower block
// reads of the last printed row.
void ImprimePaginasAntigas(TF_CertificadoInspecao& form, const LayoutPaginaAntiga& layout,
                           std::initializer_list<const char*> colunas_rodape,
                           const RodapeAntigo& rodape);

// The observation line text of a memo line: a blank, then the line cut to
// the width or, when `justifica`, widened to it.
std::string LinhaObservacaoAntiga(const LayoutPaginaAntiga& layout, std::string_view linha);

}  // namespace zumar::guias
