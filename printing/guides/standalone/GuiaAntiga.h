#pragma once
// What the older guide layouts share: their report query (the Minduro text
// and the Calvora variant, one row per invoice), the product line's columns,
// writes given as a table, the lower block on lines 27 to 39 with "CARIMBO
// OFICIAL", and a memo filled for printing and set back afterwards.
//
// Errors: the datasets' and the database's, unchanged; report writes never
// throw.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "printing/common/PassosImpressao.h"
#include "zumar/certificate_forms.h"

namespace zumar::guias {

// ---- Report query ------------------------------------------------------------

enum class ConsultaGuia {
  Minduro,  // one row per product of the listed orders, NOTAS the whole range
  Calvora   // one row per product of each invoice, ordered by invoice
};

// The clauses of the report query, in order; joined by blanks they are the
// statement.
std::vector<std::string> ClausulasRelatorio(ConsultaGuia consulta);

// ---- Writes as a table ---------------------------------------------------------

struct Escrita {
  int linha = 0;
  int coluna = 0;
  std::string texto;
  forms::TFonte fonte = forms::kFonteNormal;
};

// Writes each entry in order, skipping those without a text to print.
void ImprimeEscritas(forms::TRDprint& rd, const std::vector<std::optional<Escrita>>& escritas);

// ---- Product line --------------------------------------------------------------

inline constexpr ColunasProduto kColunasCorpo{5, 76, 96, 115, 9};
inline constexpr int kColunaObservacao = 5;
inline constexpr int kLarguraObservacao = 126;

// ---- Lower block of lines 27 to 39 -------------------------------------------------

struct RodapeAntigo {
  std::string notas;
  std::string serie;
  std::string temperatura;
  double peso = 0;
  double quantidade = 0;
  std::string ponto_embarque;
  std::string remetente;
  std::string consignatario;
  std::string origem;
  std::string embarcador;
  std::string meio_transporte;
  std::string destino;
  std::string hora_lacre;
  std::string lacre;
  std::optional<std::string> vias;    // line 37; nothing: not printed
  std::optional<std::string> cidade;  // line 39, column 72; nothing: not printed
  TDateTime data;
};

void ImprimeRodapeAntigo(forms::TRDprint& rd, const RodapeAntigo& rodape);

// ---- The memo while it is filled for printing --------------------------------------

// Sets the memo to a text for the time of the print, so that its lines are
// those the memo's own word wrap gives, and sets the text the user typed back
// when it goes out of scope (also when the print fails).
class MemoPreenchido {
 public:
  MemoPreenchido(forms::TMemo& memo, const std::string& texto);
  ~MemoPreenchido();
  MemoPreenchido(const MemoPreenchido&) = delete;
  MemoPreenchido& operator=(const MemoPreenchido&) = delete;

  // The memo's first `maximo` lines.
  std::vector<std::string> Linhas(int maximo) const;
  // The filled text as far as the first `linhas` lines of the memo hold it,
  // as the memo's text is once the lines after them are deleted.
  std::string TextoAte(int linhas) const;

 private:
  forms::TMemo& memo_;
  std::string original_;
  std::string texto_;
};

}  // namespace zumar::guias
