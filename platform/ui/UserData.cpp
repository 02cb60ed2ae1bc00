// The user's actions on grids and data editors (declared in platform/ui/User.h).

#include "platform/base/Variant.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Grids.h"
#include "platform/ui/User.h"
#include "platform/ui/UserDetail.h"

namespace zumar::user {
namespace {

using detail::Dispatch;
using detail::FocusIfNeeded;
using detail::RequireReachable;

TDataSet& ShownRows(TDBGrid* grid, int row) {
  TDataSet* dataset = grid->DataSet();
  const int count = dataset != nullptr && dataset->Active() ? dataset->RecordCount() : 0;
  if (row < 0 || row >= count)
    throw EInvalidOperation("A grade " + grid->Name() + " mostra " + std::to_string(count) +
                            " linha(s); não há a linha " + std::to_string(row + 1));
  return *dataset;
}

void CheckColumn(const std::string& grid, int column, int count) {
  if (column < 0 || column >= count)
    throw EInvalidOperation("A grade " + grid + " não tem a coluna " + std::to_string(column + 1));
}

// The focus first, as a click into the grid gives it; then the row.
void GoToRow(TDBGrid* grid, TDataSet& dataset, int row) {
  if (grid->CanFocus()) FocusIfNeeded(grid);
  if (dataset.RecNo() != row + 1) dataset.SetRecNo(row + 1);
}

TcxCustomGridTableView& ShownView(TcxGrid* grid, int row) {
  TcxCustomGridTableView* view = grid->ActiveView();
  if (view == nullptr) throw EInvalidOperation("A grade " + grid->Name() + " não mostra registros");
  const int count = static_cast<int>(view->ViewRecords().size());
  if (row < 0 || row >= count)
    throw EInvalidOperation("A grade " + grid->Name() + " mostra " + std::to_string(count) +
                            " linha(s); não há a linha " + std::to_string(row + 1));
  return *view;
}

void GoToRecord(TcxGrid* grid, TcxCustomGridTableView& view, int row) {
  if (grid->CanFocus()) FocusIfNeeded(grid);
  view.SetFocusedRecordIndex(view.ViewRecords()[static_cast<std::size_t>(row)]);
}

}  // namespace

void SelectRow(TDBGrid* grid, int row) {
  RequireReachable(grid, "escolher linha");
  TDataSet& dataset = ShownRows(grid, row);
  Dispatch(grid, [&] { GoToRow(grid, dataset, row); });
}

void ToggleRowMark(TDBGrid* grid, int row) {
  RequireReachable(grid, "marcar linha");
  if ((grid->Options() & dgMultiSelect) == 0)
    throw EInvalidOperation("A grade " + grid->Name() + " não marca linhas");
  TDataSet& dataset = ShownRows(grid, row);
  Dispatch(grid, [&] {
    GoToRow(grid, dataset, row);
    grid->SetCurrentRowSelected(!grid->CurrentRowSelected());
  });
}

void ClickCell(TDBGrid* grid, int row, int column) {
  RequireReachable(grid, "clicar na célula");
  TDataSet& dataset = ShownRows(grid, row);
  CheckColumn(grid->Name(), column, grid->ColumnCount());
  Dispatch(grid, [&] {
    GoToRow(grid, dataset, row);
    grid->CellClick(column);
  });
}

void SelectRow(TcxGrid* grid, int row) {
  RequireReachable(grid, "escolher linha");
  TcxCustomGridTableView& view = ShownView(grid, row);
  Dispatch(grid, [&] { GoToRecord(grid, view, row); });
}

void ClickCell(TcxGrid* grid, int row, int column) {
  RequireReachable(grid, "clicar na célula");
  TcxCustomGridTableView& view = ShownView(grid, row);
  CheckColumn(grid->Name(), column, view.ColumnCount());
  TcxGridColumn* col = view.Columns(column);
  if (!col->Visible)
    throw EInvalidOperation("A coluna " + col->Caption + " de " + grid->Name() + " está oculta");
  Dispatch(grid, [&] {
    GoToRecord(grid, view, row);
    view.SetFocusedColumn(col);
    if (col->Properties.CheckBox) view.ClickCheckBox(view.FocusedRecordIndex(), col);
    if (col->Properties.HyperLink && col->Properties.OnStartClick)
      col->Properties.OnStartClick(col);
  });
}

void DblClick(TcxGrid* grid) {
  RequireReachable(grid, "clicar duas vezes");
  Dispatch(grid, [&] {
    if (TcxCustomGridTableView* view = grid->ActiveView())
      view->DblClick();
    else
      grid->DblClick();
  });
}

void Choose(TDBLookupComboBox* combo, const Variant& key) {
  RequireReachable(combo, "escolher item");
  if (combo->ReadOnly())
    throw EInvalidOperation("O usuário não altera " + combo->Name() + " (somente leitura)");
  Dispatch(combo, [&] {
    FocusIfNeeded(combo);
    combo->Choose(key);
  });
}

void Choose(TcxCustomComboBox* combo, int index) {
  RequireReachable(combo, "escolher item");
  if (index < 0 || index >= combo->Properties.Items.Count())
    throw EInvalidOperation(combo->Name() + " não tem o item " + std::to_string(index));
  Dispatch(combo, [&] {
    FocusIfNeeded(combo);
    combo->Choose(index);
  });
}

void Choose(TcxCustomRadioGroup* group, int index) {
  RequireReachable(group, "escolher item");
  if (index < 0 || index >= static_cast<int>(group->Properties.Items.size()))
    throw EInvalidOperation(group->Name() + " não tem o item " + std::to_string(index));
  Dispatch(group, [&] { group->ClickItem(index); });
}

void Toggle(TcxCustomCheckBox* box) {
  RequireReachable(box, "marcar");
  Dispatch(box, [&] {
    if (box->CanFocus()) FocusIfNeeded(box);
    box->Toggle();
  });
}

}  // namespace zumar::user
