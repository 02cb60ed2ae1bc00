#include "platform/ui/qt/CtrlGridRows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TField.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/qt/Adapters.h"

namespace zumar::ui_qt {
namespace {

struct Coluna {
  const TControl* controle;
  std::string campo;
};

std::string CampoDe(const TControl& c) {
  if (const auto* t = As<TDBText>(&c)) return t->DataField();
  if (const auto* e = As<TDBEdit>(&c)) return e->DataField();
  return {};
}

// The panel's data-aware controls, left to right.
std::vector<Coluna> Colunas(const TDBCtrlGrid& grid) {
  std::vector<Coluna> colunas;
  for (int i = 0; i < grid.ControlCount(); ++i) {
    const TControl* c = grid.Controls(i);
    std::string campo = CampoDe(*c);
    if (!campo.empty()) colunas.push_back({c, std::move(campo)});
  }
  std::stable_sort(colunas.begin(), colunas.end(), [](const Coluna& a, const Coluna& b) {
    return a.controle->Left() < b.controle->Left();
  });
  return colunas;
}

TDataSet* Dados(const TDBCtrlGrid& grid) {
  TDataSource* fonte = grid.DataSource();
  TDataSet* dados = fonte != nullptr ? fonte->DataSet() : nullptr;
  return dados != nullptr && dados->Active() ? dados : nullptr;
}

kit::CellLook Texto(const TField* campo) {
  kit::CellLook look;
  if (campo != nullptr) look.text = campo->DisplayText();
  return look;
}

}  // namespace

void CtrlGridShape(TDBCtrlGrid& grid, kit::GridShape& shape) {
  const auto colunas = Colunas(grid);
  for (std::size_t i = 0; i < colunas.size(); ++i) {
    shape.titles.emplace_back();
    // The last column takes what the others leave.
    const int ate =
        i + 1 < colunas.size() ? colunas[i + 1].controle->Left() : std::max(grid.Width() - 4, 1);
    shape.widths.push_back(std::max(ate - colunas[i].controle->Left(), 20));
    shape.alignments.push_back(kit::Align::Left);
    shape.title_alignments.push_back(kit::Align::Left);
  }
  if (TDataSet* dados = Dados(grid)) {
    shape.rows = dados->RecordCount();
    shape.current = dados->RecNo() - 1;
  }
}

kit::CellLook CtrlGridCell(TDBCtrlGrid& grid, int row, int column) {
  const auto colunas = Colunas(grid);
  TDataSet* dados = Dados(grid);
  if (dados == nullptr || column < 0 || column >= static_cast<int>(colunas.size())) return {};
  const std::string& nome = colunas[static_cast<std::size_t>(column)].campo;
  if (dados->RecNo() == row + 1) return Texto(dados->FindField(nome));
  // Another row is read with the controls quiet and the record put back,
  // as the data grid reads its rows; never while the record is edited.
  if (dados->State() != dsBrowse) return {};
  const TBookmark atual = dados->GetBookmark();
  dados->DisableControls();
  kit::CellLook look;
  try {
    dados->SetRecNo(row + 1);
    look = Texto(dados->FindField(nome));
    dados->GotoBookmark(atual);
  } catch (...) {
    dados->EnableControls();
    throw;
  }
  dados->EnableControls();
  return look;
}

void OnCtrlGridPanel(const TControl& control, kit::Look& look) {
  const auto* grid = As<TDBCtrlGrid>(control.Parent());
  if (grid == nullptr) return;
  // A text of the panel is one of the row's cells already.
  if (control.Is<TDBText>()) {
    look.visible = false;
    return;
  }
  const TDataSet* dados = Dados(*grid);
  const int linha = dados != nullptr ? std::max(dados->RecNo() - 1, 0) : 0;
  look.top = kCtrlGridTitle + linha * kCtrlGridRow;
  look.height = kCtrlGridRow;
}

}  // namespace zumar::ui_qt
