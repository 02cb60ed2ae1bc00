#pragma once

#include <span>
#include <string_view>

// The launch forms ("Forma de Lançamento") of the fixed lists of the payment
// modality dialog, as data: per list, its items in order, each with its text,
// the code it stores in MODALIDADE_PAGAMENTO and the effects of choosing it.
// The lists' items are filled from these tables, so text and code cannot
// drift apart. Controls and columns are named by their names; lists of names
// are separated by blanks.

namespace zumar::modalidades {

enum class Acao : unsigned char {
  Nenhuma,
  Define,             // column := valor
  DefineInclusao,     // column := valor, only while the row is being inserted
  Limpa,              // column := null
  Esvazia,            // column := empty text
  LimpaContribuinte,  // TIPO_CONTRIBUINTE and ID_CONTRIBUINTE := null
  LimpaInss,          // the GPS payment code := null
  LimpaConta,         // agency, account and their digits := null
  LimpaDadosBanco,    // the supplier bank, its name and the account := null
  LimpaBanco399,      // CODIGO_BANCO_FORNECEDOR := null when it is 399
  PixFornecedor,      // the supplier's PIX key, then key type, into empty fields
  Folha,              // the sheet's tab alone shown among `valor` pages, the sheet active
  Ativa,              // the sheet becomes its page control's active page
  Legenda,            // the sheet's caption := valor
  Editavel,           // edits writable in the window colour, other controls enabled
  SomenteLeitura,     // edits read-only in the menu colour, other controls disabled
  Mostra,
  Oculta,
  Habilita,
  Banco399,          // the bank edit: 399 when empty, then its exit handler
  Seleciona,         // the radio group selects item `valor`
  SaidaBanco,        // the edit's exit handler, when CODIGO_BANCO_FORNECEDOR > 0
  CliqueTipoDocTed,  // the DOC/TED type group's click handler
  PainelDDA,         // the DDA panel for a favoured account at another bank
};

struct Efeito {
  Acao acao = Acao::Nenhuma;
  std::string_view alvo = {};
  std::string_view valor = {};
};

struct ItemForma {
  std::string_view texto;
  std::string_view codigo;  // empty: the item stores no code
  Efeito efeitos[8] = {};
};

struct ListaFormas {
  std::string_view lista;  // the list control
  int banco;
  std::span<const ItemForma> itens;
};

std::span<const ListaFormas> ListasFormas();
// The table of a list control; null for a list without one.
const ListaFormas* FormasDaLista(std::string_view lista);

// Whether a code is in a list given as the quoted text of the rules
// ("01, 03, 05"): the code occurs in it as a substring; an empty code is in
// none.
bool NaLista(std::string_view lista, std::string_view codigo);

}  // namespace zumar::modalidades
