#pragma once

#include <string>
#include <string_view>
#include <vector>

// The statement texts the search and filter dialogs assemble: the two marker
// comment lines at which conditions and orderings are placed, quoting of
// column names and texts, the predicate of a search by operator and case
// mode, and the rewrites of a title click.
//
// Everything here is text in, text out: the typed word never becomes SQL
// text, it travels as the bound parameter WordSearch (the value returned
// beside the predicate).
//
// Errors: Exception for an operator or case mode the dialogs do not offer.

namespace zumar::pesquisa {

inline constexpr std::string_view kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr std::string_view kMarcadorOrderBy = "/* Clausula ORDER BY */";
inline constexpr std::string_view kParametroPalavra = "WordSearch";

// "Nome" → "\"Nome\"": a column name as an identifier, inner double quotes doubled.
std::string NomeEntreAspas(std::string_view nome);
// The reverse for a name already written that way; other texts come back trimmed.
std::string NomeSemAspas(std::string_view nome);
// "D'Ávila" → "'D''Ávila'": a text literal, inner single quotes doubled.
std::string TextoEntreApostrofos(std::string_view texto);

// The case buttons of the column searches.
enum class TCaixa { Maiusculas, Minusculas, Identico };

// The predicate of one search: its text after the column expression and the
// value WordSearch is bound to.
struct TPredicado {
  std::string Texto;  // "LIKE :WordSearch", "<= :WordSearch"
  std::string Valor;  // "%PALAVRA%", "PALAVRA"
  bool operator==(const TPredicado&) const = default;
};

// The operators of the column searches: "Contendo", "Iniciado", "Finalizado"
// (LIKE with the wildcard around, after or before the trimmed word) and "=",
// "<", "<=", ">", ">=", "<>" (the word itself). Anything else is refused.
TPredicado Predicado(std::string_view operador, std::string_view palavra);
// The column as the case mode compares it: Upper("X"), Lower("X") or "X".
std::string ExpressaoColuna(std::string_view coluna, TCaixa caixa);
// The word as the case mode compares it.
std::string PalavraNaCaixa(std::string_view palavra, TCaixa caixa);
// The whole WHERE line of a column search and its bound value.
TPredicado LinhaPesquisa(std::string_view coluna, TCaixa caixa, std::string_view operador,
                         std::string_view palavra);

// Index of the last line that contains the text, counted from `desde`; -1 when none.
int UltimaLinhaCom(const std::vector<std::string>& linhas, std::string_view texto, int desde = 0);

// Puts a search's WHERE line in place: the lines of an earlier search (from
// the WHERE marker up to the ORDER BY marker, when that comes later) are
// dropped, then the marker and the new line are inserted where the marker was
// (before the ORDER BY marker, or at the end, when there was none).
void ColocaCondicao(std::vector<std::string>& linhas, std::string_view linhaWhere);

// A title click of the column searches: the last ORDER BY marker and every
// line after it are replaced by the marker and ORDER BY the quoted field.
void OrdenaPorCampo(std::vector<std::string>& linhas, std::string_view campo);

// A title click over a caller's plain statement: the text before its first
// "where"/"order by" (found ignoring case), its condition kept, and ORDER BY
// the quoted field ascending, or descending when the statement was already
// ordered ascending by it, so that each click turns the direction.
std::string AlternaOrdenacao(std::string_view sql, std::string_view campo);

}  // namespace zumar::pesquisa
