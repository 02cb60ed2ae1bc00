#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/db/DBTypes.h"

// The statement of the condition editor: the condition the user writes is
// statement text by design, so before it is used it is checked to stay one
// condition inside its parentheses (no statement separator, no comment that
// would hide the closing parenthesis, parentheses that balance without ever
// closing the one around it). The values the editor's prompts insert are
// literals with their quotes doubled; column names are quoted identifiers.
//
// Errors: ECondicaoInvalida (message in Portuguese) from VerificaCondicao;
// EDataInvalida-like ETextoNaoEData from ValorFormatado for a date column
// whose text is no date.

namespace zumar::pesquisa {

class ECondicaoInvalida : public Exception {
 public:
  using Exception::Exception;
};

class ETextoNaoEData : public Exception {
 public:
  ETextoNaoEData();
};

// Refuses a condition that could end its parentheses or its statement.
void VerificaCondicao(std::string_view condicao);

// "(" memo ") AND (" extra ")", one of them alone in parentheses, or "".
std::string Condicao(std::string_view memo, std::string_view extra);

// The items of "Classificar por" ("Nome", "Nome desc", "\"Nome\" desc") as an
// ORDER BY list with every column quoted: "\"Nome\",\"Valor\" desc".
std::string Ordenacao(const std::vector<std::string>& itens);
// The column of an order item without " desc" and without quotes.
std::string CampoDoItem(std::string_view item);
bool ItemDecrescente(std::string_view item);

// "SELECT * FROM ( " base ") X" with " where " condition and the marker and
// " order by " list, on one line; `teste` adds the condition that no row meets.
std::string Comando(std::string_view sqlBase, std::string_view condicao, std::string_view ordenacao,
                    bool teste = false);

// A value typed into a prompt as the condition writes it: a text column's in
// single quotes, a date column's as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'),
// any other column's as typed.
std::string ValorFormatado(std::string_view valor, TFieldType tipo);

}  // namespace zumar::pesquisa
