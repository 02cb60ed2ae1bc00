#pragma once

#include "platform/ui/qt/WidgetKit.h"

// The control grid (TDBCtrlGrid) as the windows draw it: one row per record
// of its data source, one column per data-aware control on its panel (left
// to right), so that every record shows its caption beside its value. The
// panel's own controls stand on the current record's row, where the person
// edits it; a text there is already in the row's cells and is not drawn
// twice. Nothing here changes the model.

namespace zumar {

class TControl;
class TDBCtrlGrid;

namespace ui_qt {

void CtrlGridShape(TDBCtrlGrid& grid, kit::GridShape& shape);
kit::CellLook CtrlGridCell(TDBCtrlGrid& grid, int row, int column);
// A control on a control grid's panel: moved to the current record's row.
void OnCtrlGridPanel(const TControl& control, kit::Look& look);

// The height of a drawn row and of the title row above them.
inline constexpr int kCtrlGridRow = 18;
inline constexpr int kCtrlGridTitle = 21;

}  // namespace ui_qt
}  // namespace zumar
