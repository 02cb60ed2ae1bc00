#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Types.h"
#include "platform/ui/qt/WidgetKit.h"

// How each class of the UI model is drawn: one adapter per class, chosen
// from a table by the control's class (the most derived entry that matches),
// which tells the widget kind and fills what the widget shows from the
// control. Nothing here changes the model.

namespace zumar {

class TControl;

namespace ui_qt {

struct Adapter {
  const char* name;
  bool (*matches)(const TControl& control);
  kit::Kind kind;
  void (*fill)(const TControl& control, kit::Look& look);
};

const Adapter& AdapterFor(const TControl& control);
// The look of a control: what every control shares, then its adapter's part.
kit::Look LookOf(const TControl& control, const Adapter& adapter);
// 0xRRGGBB of a colour, system colours resolved from the classic theme.
std::uint32_t Rgb(TColor colour);
kit::Align AlignOf(TAlignment alignment);

// Grids: their frame, and one cell, asked only for rows in sight.
// What a view shows (its columns and records in order) is read once per
// refresh of the windows, not once per cell.
class GridRows {
 public:
  GridRows();
  ~GridRows();
  GridRows(const GridRows&) = delete;
  GridRows& operator=(const GridRows&) = delete;
  void ShapeOf(TControl& grid, kit::GridShape& shape);
  // The cell as the grid's drawing (the screen's own handlers included) paints it.
  kit::CellLook Cell(TControl& grid, int row, int column, std::uint64_t generation);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace ui_qt
}  // namespace zumar
