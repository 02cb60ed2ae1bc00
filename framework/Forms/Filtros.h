#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"

// How the list screens reach the filter dialogs, which are built above them
// (framework/Pesquisa) and register themselves here when the library starts.
// The list keeps what the next filter run starts from; the dialog rewrites
// the list's query.
//
// Errors: a list whose filter was never registered refuses the Filter button
// with an Exception; whatever the dialog raises propagates.

namespace zumar {

class TComponent;
class TQuery;

// The newer lists' criteria dialog. It is created with `dono` as owner, gets
// the kept criteria rows copied in (CopiaRegistros), rewrites and reopens
// `tabela` when the user confirms, and on OK copies its criteria rows back
// into `criterios`; it is freed on every path. Returns true on OK.
using FiltroCriterios = std::function<bool(TComponent& dono, TQuery& criterios, TQuery& tabela)>;
void RegistraFiltroCriterios(FiltroCriterios filtro);
const FiltroCriterios& FiltroCriteriosRegistrado();

// The older lists' condition dialog: what the list hands it and what it gives
// back. Parameter values travel bound, never pasted into the text.
struct PedidoFiltroCondicao {
  std::string SQLInicial;     // the query's SQL as the screen was shown
  std::string Criterio;       // the last WHERE text
  std::string CondicaoExtra;  // the last extra condition (or the new one)
  std::string OrderBy;        // the last order list, comma text
  bool Mostra = true;         // false: apply without showing the dialog
};
struct ParametroFiltro {
  std::string Nome;
  TFieldType Tipo = ftUnknown;
  Variant Valor;
};
struct RespostaFiltroCondicao {
  std::string SQL;  // the statement to run (the current one when nothing changed)
  std::vector<ParametroFiltro> Parametros;
  std::string Criterio;
  std::string OrderBy;
  std::string CondicaoExtra;
};
using FiltroCondicao =
    std::function<RespostaFiltroCondicao(TQuery& tabela, const PedidoFiltroCondicao& pedido)>;
void RegistraFiltroCondicao(FiltroCondicao filtro);
const FiltroCondicao& FiltroCondicaoRegistrado();

// Empties `destino` (close and reopen) and appends a copy of every row of
// `origem`, field by field by position.
void CopiaRegistros(TQuery& destino, TQuery& origem);

}  // namespace zumar
