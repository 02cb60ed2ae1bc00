/*
 * Turns what a person does in a window into the matching user action on the model. Each function
 * finds the control's kind by trying casts in turn and hands the narrower pointer on. Grid columns
 * arrive counted among the shown ones and are translated to the column's own index before the
 * model sees them. Where the action is called on the control itself, through Dispatch,
 * RequireReachable runs first.
 */
#include "platform/ui/qt/Input.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"
#include "platform/ui/UserDetail.h"

namespace zumar::ui_qt {

void ClickControl(TControl& control) {
  if (auto* box = As<TcxCustomCheckBox>(&control)) return user::Toggle(box);
  user::Click(&control);
}

// The first cast that matches takes the index. Only the navigator and the page control have their
// range checked here; the other kinds pass the index on as it came.
void ChooseItem(TControl& control, int index) {
  if (auto* combo = As<TCustomComboBox>(&control)) return user::Choose(combo, index);
  if (auto* group = As<TCustomRadioGroup>(&control)) return user::Choose(group, index);
  if (auto* list = As<TCustomListBox>(&control)) return user::Choose(list, index);
  if (auto* combo = As<TcxCustomComboBox>(&control)) return user::Choose(combo, index);
  if (auto* group = As<TcxCustomRadioGroup>(&control)) return user::Choose(group, index);
  if (auto* navigator = As<TDBNavigator>(&control)) {
    // The index becomes a TNavigateBtn by a plain cast, so anything below 0 or past nbRefresh has
    // to be refused before that.
    if (index < 0 || index > static_cast<int>(TNavigateBtn::nbRefresh))
      throw EInvalidOperation("O navegador não tem o botão " + std::to_string(index));
    user::detail::RequireReachable(navigator, "clicar no navegador");
    return user::detail::Dispatch(navigator,
                                  [&] { navigator->BtnClick(static_cast<TNavigateBtn>(index)); });
  }
  if (auto* pages = As<TPageControl>(&control)) {
    if (index < 0 || index >= pages->PageCount())
      throw EInvalidOperation("A página " + std::to_string(index) + " não existe");
    return user::SelectPage(pages, pages->Pages(index));
  }
  throw EInvalidOperation(control.ClassName() + " não tem itens");
}

void FocusControl(TControl& control) {
  auto* win = As<TWinControl>(&control);
  // Focusing a control that already has the focus, a form, or a control that is no TWinControl is
  // silently nothing, not an error.
  if (win == nullptr || win->Focused() || win->Is<TCustomForm>()) return;
  user::Focus(win);
}

void PressKey(TControl& control, int key, int shift, const std::string& text) {
  auto* win = As<TWinControl>(&control);
  if (win == nullptr) throw EInvalidOperation(control.ClassName() + " não recebe teclas");
  // Text wins over the key: when it is not empty, key and shift are ignored and only the text is
  // typed.
  if (!text.empty()) return user::Type(win, text);
  user::PressKey(win, static_cast<TKey>(key), static_cast<TShiftState>(shift));
}

void CloseForm(TControl& form) {
  user::CloseWindow(As<TCustomForm>(&form));
}

namespace {

int DataColumn(const TDBGrid& grid, int shown) {
  // The && lets only visible columns count down. With columns 0 shown, 1 hidden and 2 shown,
  // position 1 drops to 0 at column 0, skips column 1 and returns 2.
  for (int i = 0; i < grid.ColumnCount(); ++i)
    if (grid.Columns(i)->Visible && shown-- == 0) return i;
  return -1;
}

int ViewColumn(const TcxGrid& grid, int shown) {
  const TcxCustomGridTableView* view = grid.ActiveView();
  if (view == nullptr) return -1;
  const auto columns = view->VisibleColumns();
  return shown >= 0 && shown < static_cast<int>(columns.size())
             ? columns[static_cast<std::size_t>(shown)]->Index()
             : -1;
}

}  // namespace

void ClickCell(TControl& grid, int row, int shown_column, int shift) {
  if (auto* data = As<TDBGrid>(&grid)) {
    // Ctrl flips a mark only when the grid has dgMultiSelect; otherwise the click falls through to
    // an ordinary cell click.
    if ((shift & static_cast<int>(ssCtrl)) != 0 && (data->Options() & dgMultiSelect) != 0)
      return user::ToggleRowMark(data, row);
    return user::ClickCell(data, row, DataColumn(*data, shown_column));
  }
  if (auto* view = As<TcxGrid>(&grid))
    return user::ClickCell(view, row, ViewColumn(*view, shown_column));
  throw EInvalidOperation(grid.ClassName() + " não tem linhas");
}

void ClickHeader(TControl& grid, int shown_column) {
  user::detail::RequireReachable(&grid, "clicar no título");
  if (auto* data = As<TDBGrid>(&grid)) {
    const int column = DataColumn(*data, shown_column);
    if (column < 0) throw EInvalidOperation("A grade " + grid.Name() + " não tem essa coluna");
    return user::detail::Dispatch(data, [&] { data->TitleClick(column); });
  }
  auto* view_grid = As<TcxGrid>(&grid);
  TcxCustomGridTableView* view = view_grid != nullptr ? view_grid->ActiveView() : nullptr;
  const int column = view_grid != nullptr ? ViewColumn(*view_grid, shown_column) : -1;
  if (view == nullptr || column < 0)
    throw EInvalidOperation("A grade " + grid.Name() + " não tem essa coluna");
  // The handler runs on behalf of the active view, not the grid around it, unlike the data grid's
  // title click above.
  user::detail::Dispatch(view, [&] { view->ClickHeader(view->Columns(column)); });
}

void DoubleClick(TControl& control) {
  if (auto* view = As<TcxGrid>(&control)) return user::DblClick(view);
  user::DblClick(&control);
}

}  // namespace zumar::ui_qt
