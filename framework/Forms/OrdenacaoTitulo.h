#pragma once

#include <string>
#include <string_view>

// Sorting a list by the clicked column's title. The list's SQL carries two
// marker comments, "/* Clausula WHERE */" and "/* Clausula ORDER BY */"; the
// routines replace what follows the ORDER BY marker by an ORDER BY on the
// column's field (its name in double quotes) and reopen the query. The
// query's parameter values survive the new text.
//
// Errors: a failing reopen propagates (EDatabaseError); the wait cursor is
// restored on every path.

namespace zumar {

class TQuery;

inline constexpr std::string_view kMarcaWhere = "/* Clausula WHERE */";
inline constexpr std::string_view kMarcaOrderBy = "/* Clausula ORDER BY */";

// A field name as a quoted identifier ("NOME" → "\"NOME\"").
std::string CampoEntreAspas(std::string_view campo);

// What the newer list does: drops the last ORDER BY marker line after the
// first line and everything after it, adds the WHERE marker when the text
// has none (or, with `whereSemOrderBy`, whenever no ORDER BY marker line was
// found), then the ORDER BY marker and "ORDER BY" + field + `direcao`.
void OrdenaPorMarcas(TQuery& query, std::string_view campo, std::string_view direcao = {},
                     bool whereSemOrderBy = false);

// What the older list does: cuts the text just before the ORDER BY marker,
// or wraps it as "SELECT * FROM (…) X" when it has none, and orders by the
// field with `direcao`.
void OrdenaPorCorte(TQuery& query, std::string_view campo, std::string_view direcao);

// The older list's toggle: " DESC /* ORDER DESC */" when the query is ordered
// ascending by the field, otherwise " ASC /* ORDER ASC */".
std::string DirecaoAlternada(const TQuery& query, std::string_view campo);

}  // namespace zumar
