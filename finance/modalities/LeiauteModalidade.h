#pragma once

#include <span>
#include <string_view>

// Where every control of the modality dialog sits: one table per bank tab,
// plus the header and the toolbar. A row names the control, its container
// (a tab, a page or a panel; empty for the form), its bounds and, by kind,
// its caption or the column it edits. Controls the rules do not name are
// made from their row: labels beside their edits, the favoured party's and
// the tribute's edits, the panels of the header.

namespace zumar::modalidades {

enum class Peca {
  Existente,    // a control the dialog already has: placed, captioned or bound when it is not yet
  Folha,        // a tab or page: its caption
  Rotulo,       // a label: the caption
  Edit,         // a data-aware edit: the column
  Texto,        // a data-aware text: the column
  Painel,       // a panel
  Grupo,        // a data-aware radio group: "COLUMN|caption|item=value;item=value"
  GrupoPessoa,  // the same, for a person kind (Física F, Jurídica J)
  Leitura,      // a read-only edit of the payable's, filled at each showing
  Lista,        // a data-aware lookup list: the column, its items the bank's list of that column
};

struct Lugar {
  Peca peca;
  std::string_view nome;
  std::string_view pai;  // "" for the form
  int esquerda;
  int topo;
  int largura;  // 0 keeps the control's own
  int altura;   // 0 keeps the control's own
  std::string_view texto;
};

// Every row, header first, then the bank tabs in the order of the bank table.
std::span<const Lugar> Leiaute();

// The tables one by one, as their tab names them ("" for the header).
struct TabelaLeiaute {
  std::string_view aba;
  std::span<const Lugar> lugares;
};
std::span<const TabelaLeiaute> TabelasLeiaute();

// The pages whose panels stand in rows one under the other (the panels of a
// row share the row's top in the table): a row whose panels the rules hide
// leaves no gap, the rows below move up.
std::span<const std::string_view> PaginasEmColuna();

}  // namespace zumar::modalidades
