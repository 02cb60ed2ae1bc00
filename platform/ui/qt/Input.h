#pragma once

#include <string>

// A person's input in a window, as the user's actions of platform/ui/User.h:
// the same checks (the control must be showing and enabled), the same order
// of keys and handlers, the same exception handling as a script's action.
// Each throws EInvalidOperation when the model does not offer the control.

namespace zumar {

class TControl;

namespace ui_qt {

void ClickControl(TControl& control);
// An item of a combo, list or radio group, a page of a page control, or a
// button of a data navigator (in the order of TNavigateBtn).
void ChooseItem(TControl& control, int index);
void FocusControl(TControl& control);
// A key (virtual key code and shift bits); `text` is the character it types.
void PressKey(TControl& control, int key, int shift, const std::string& text);
void CloseForm(TControl& form);
// A click on a cell of a grid (the column counted among those shown): the
// row is selected, then the grid's cell click runs or a check box flips.
// With Ctrl (shift bit 4) on a data grid that marks rows, the row's mark flips.
void ClickCell(TControl& grid, int row, int shown_column, int shift);
void DoubleClick(TControl& control);
// A click on a column title: the view's header click or the data grid's title click.
void ClickHeader(TControl& grid, int shown_column);

}  // namespace ui_qt
}  // namespace zumar
