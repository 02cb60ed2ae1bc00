// The rows of the grids as the windows show them: the frame (titles, widths,
// footer, sort marker, the current row) at every refresh, each cell only when
// the window asks for it, which it does for the rows in sight.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/qt/Adapters.h"
#include "platform/ui/qt/CtrlGridRows.h"
#include "platform/ui/qt/Measure.h"

namespace zumar::ui_qt {
namespace {

kit::CellLook Painted(std::string text, TColor brush, const TFont& font) {
  kit::CellLook look;
  look.text = std::move(text);
  look.color = Rgb(brush);
  look.font_color = Rgb(font.Color);
  look.bold = Has(font.Style, fsBold);
  look.italic = Has(font.Style, fsItalic);
  return look;
}

// The width both kinds of column start with when the screen gives none.
constexpr int kUnsetWidth = 64;
// A column sized by its texts reads them in the first rows only, and grows
// no wider than this.
constexpr int kMeasuredRows = 20;
constexpr int kWidestColumn = 320;

// As wide as the title and the widest of the texts need, within limits.
int WidthFor(const std::string& title, const std::vector<std::string>& texts) {
  int width = kit::TextWidth(title) + 14;
  for (const auto& text : texts) width = std::max(width, kit::TextWidth(text) + 10);
  return std::min(width, kWidestColumn);
}

// The texts of the first rows in each shown column, read the way the cells
// are drawn, the dataset left where it was.
std::vector<std::vector<std::string>> DataGridTexts(TDBGrid& grid,
                                                    const std::vector<const TColumn*>& columns) {
  std::vector<std::vector<std::string>> texts(columns.size());
  TDataSet* data = grid.DataSet();
  if (data == nullptr || !data->Active() || data->RecordCount() == 0) return texts;
  auto read = [&](bool current) {
    for (std::size_t c = 0; c < columns.size(); ++c)
      texts[c].push_back(grid.DrawCell(columns[c]->Index(), current).Text);
  };
  if (data->State() != dsBrowse) {
    read(true);
    return texts;
  }
  const TBookmark here = data->GetBookmark();
  data->DisableControls();
  try {
    const int rows = std::min(data->RecordCount(), kMeasuredRows);
    for (int row = 1; row <= rows; ++row) {
      data->SetRecNo(row);
      read(false);
    }
    data->GotoBookmark(here);
  } catch (...) {
    data->EnableControls();
    throw;
  }
  data->EnableControls();
  return texts;
}

// The titles' colours when one differs from the style's.
void DataGridTitleColours(const std::vector<const TColumn*>& columns, kit::GridShape& shape) {
  bool own = false;
  for (const TColumn* column : columns) {
    shape.title_colors.push_back(Rgb(column->Title.Color));
    own = own || column->Title.Color != clBtnFace;
  }
  if (!own) shape.title_colors.clear();
}

// The headings over several columns as bands over the shown columns: each
// run of columns under one heading, or under none (a band without caption).
void DataGridBands(const TDBGrid& grid, kit::GridShape& shape) {
  if (grid.Headings().empty()) return;
  const TColumnHeading* current = nullptr;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    if (!grid.Columns(i)->Visible) continue;
    const TColumnHeading* heading = grid.HeadingOf(i);
    if (shape.bands.empty() || heading != current) {
      current = heading;
      kit::GridShape::Band band;
      if (heading != nullptr) {
        band.caption = heading->Caption;
        band.painted = heading->Color != clBtnFace;
        band.color = Rgb(heading->Color);
      }
      shape.bands.push_back(band);
    }
    ++shape.bands.back().columns;
  }
}

void DataGridShape(TDBGrid& grid, kit::GridShape& shape) {
  std::vector<const TColumn*> columns;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    const TColumn* column = grid.Columns(i);
    if (!column->Visible) continue;
    columns.push_back(column);
    shape.titles.push_back(column->Title.Caption.empty() ? column->FieldName
                                                         : column->Title.Caption);
    shape.widths.push_back(column->Width);
    shape.alignments.push_back(AlignOf(column->Alignment));
    shape.title_alignments.push_back(AlignOf(column->Title.Alignment));
  }
  DataGridTitleColours(columns, shape);
  DataGridBands(grid, shape);
  shape.row_marker = (grid.Options() & dgIndicator) != 0;
  if (std::any_of(shape.widths.begin(), shape.widths.end(),
                  [](int width) { return width == kUnsetWidth; })) {
    const auto texts = DataGridTexts(grid, columns);
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (shape.widths[c] == kUnsetWidth) shape.widths[c] = WidthFor(shape.titles[c], texts[c]);
  }
  const TDataSet* data = grid.DataSet();
  if (data == nullptr || !data->Active()) return;
  shape.rows = data->RecordCount();
  shape.current = data->RecNo() - 1;
}

const TColumn* VisibleColumn(const TDBGrid& grid, int shown) {
  for (int i = 0; i < grid.ColumnCount(); ++i)
    if (grid.Columns(i)->Visible && shown-- == 0) return grid.Columns(i);
  return nullptr;
}

// The cell of the current record as the grid draws it: marked rows and the
// screen's OnDrawColumnCell decide its colours.
kit::CellLook DrawnCell(TDBGrid& grid, const TColumn& column, bool current) {
  const TGridCanvas canvas = grid.DrawCell(column.Index(), current);
  kit::CellLook look = Painted(canvas.Text, canvas.BrushColor, canvas.Font);
  if (canvas.Picture != nullptr) {
    look.picture = canvas.Picture->Picture().Data();
    look.picture_hint = canvas.Picture->Hint();
  }
  return look;
}

// Reading another row moves the dataset there and back with its controls
// quiet; while the person edits the current record only that row is read.
kit::CellLook DataGridCell(TDBGrid& grid, int row, int column) {
  TDataSet* data = grid.DataSet();
  const TColumn* shown = VisibleColumn(grid, column);
  if (data == nullptr || !data->Active() || shown == nullptr) return {};
  if (data->RecNo() == row + 1) return DrawnCell(grid, *shown, true);
  if (data->State() != dsBrowse) return Painted({}, shown->Color, shown->Font);
  const TBookmark current = data->GetBookmark();
  data->DisableControls();
  kit::CellLook text;
  try {
    data->SetRecNo(row + 1);
    text = DrawnCell(grid, *shown, false);
    data->GotoBookmark(current);
  } catch (...) {
    data->EnableControls();
    throw;
  }
  data->EnableControls();
  return text;
}

// Numbers stand right, check boxes in the middle, text left.
kit::Align ViewAlignment(const TcxCustomGridTableView& view, const TcxGridColumn& column) {
  if (column.Properties.CheckBox) return kit::Align::Center;
  const TField* field = view.DataController().ColumnField(column.Index());
  const bool numeric =
      field != nullptr ? field->IsNumeric() : !column.Properties.DisplayFormat.empty();
  return numeric ? kit::Align::Right : kit::Align::Left;
}

int ShownIndex(const std::vector<TcxGridColumn*>& columns, const TcxGridColumn* column) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == column) return static_cast<int>(i);
  return -1;
}

// Each summary stands under its column; one of no shown column under the first.
// A column's own footer summary and a footer item naming that column are one
// summary told twice: it shows once.
void ViewFooter(TcxCustomGridTableView& view, const std::vector<TcxGridColumn*>& columns,
                kit::GridShape& shape) {
  shape.footer.assign(columns.size(), std::string());
  if (columns.empty()) return;
  auto put = [&](const TcxGridColumn* column, const std::string& text) {
    const int at = std::max(0, ShownIndex(columns, column));
    std::string& slot = shape.footer[static_cast<std::size_t>(at)];
    slot += slot.empty() ? text : "  " + text;
  };
  auto& controller = view.DataController();
  const auto& items = controller.FooterSummaryItems();
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    put(items[static_cast<std::size_t>(i)].Column, controller.FooterSummaryText(i));
  const auto itemFor = [&](const TcxGridColumn* column) {
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& item) { return item.Column == column; });
  };
  for (const TcxGridColumn* column : columns)
    if (column->Summary.FooterKind != skNone && !itemFor(column))
      put(column, view.FooterText(column));
}

// The bands over the shown columns: each run of columns of one band under
// its caption (a hidden band's run under none).
void ViewBands(const TcxGridBandedTableView& view, const std::vector<TcxGridColumn*>& columns,
               kit::GridShape& shape) {
  if (view.Bands.empty()) return;
  int band = -1;
  for (const TcxGridColumn* column : columns) {
    if (shape.bands.empty() || column->BandIndex != band) {
      band = column->BandIndex;
      const bool known = band >= 0 && band < static_cast<int>(view.Bands.size());
      const TcxGridBand* found = known ? &view.Bands[static_cast<std::size_t>(band)] : nullptr;
      shape.bands.push_back({found != nullptr && found->Visible ? found->Caption : "", 0});
    }
    ++shape.bands.back().columns;
  }
}

void ViewShape(TcxGrid& grid, kit::GridShape& shape) {
  const TcxCustomGridTableView* view = grid.ActiveView();
  if (view == nullptr) return;
  const auto columns = view->VisibleColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const TcxGridColumn* column = columns[i];
    shape.titles.push_back(column->Caption);
    shape.widths.push_back(column->Width);
    shape.alignments.push_back(ViewAlignment(*view, *column));
    shape.title_alignments.push_back(AlignOf(column->HeaderAlignment));
    if (column->SortOrder() != soNone) {
      shape.sort_column = static_cast<int>(i);
      shape.sort_descending = column->SortOrder() == soDescending;
    }
  }
  const auto records = view->ViewRecords();
  shape.rows = static_cast<int>(records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i] == view->FocusedRecordIndex()) shape.current = static_cast<int>(i);
  auto& drawn = *const_cast<TcxCustomGridTableView*>(view);
  shape.fit = view->OptionsView.ColumnAutoWidth;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (shape.fit || shape.widths[c] != kUnsetWidth) continue;
    std::vector<std::string> texts;
    for (std::size_t r = 0; r < records.size() && r < kMeasuredRows; ++r)
      texts.push_back(drawn.DisplayText(records[r], columns[c]->Index()));
    shape.widths[c] = WidthFor(shape.titles[c], texts);
  }
  if (const auto* banded = As<TcxGridBandedTableView>(view)) ViewBands(*banded, columns, shape);
  if (view->OptionsView.Footer) ViewFooter(drawn, columns, shape);
}

// The columns and records of the view a grid shows, as of one refresh.
struct ViewRows {
  const TcxGrid* grid = nullptr;
  std::uint64_t generation = 0;
  std::vector<TcxGridColumn*> columns;
  std::vector<int> records;
};

// The cell as the view draws it: the screen's OnCustomDrawCell decides its colours.
kit::CellLook ViewCell(TcxCustomGridTableView& view, const ViewRows& rows, int row, int column) {
  if (column < 0 || column >= static_cast<int>(rows.columns.size()) || row < 0 ||
      row >= static_cast<int>(rows.records.size()))
    return {};
  const TcxGridColumn* shown = rows.columns[static_cast<std::size_t>(column)];
  const int record = rows.records[static_cast<std::size_t>(row)];
  const TcxCanvas canvas = view.DrawCell(record, shown->Index());
  std::string text = shown->Properties.CheckBox ? (shown->IsChecked(record) ? "☑" : "☐")
                                                : view.DisplayText(record, shown->Index());
  return Painted(std::move(text), canvas.BrushColor, canvas.Font);
}

}  // namespace

struct GridRows::Cache {
  ViewRows view;
};

GridRows::GridRows() : cache_(std::make_unique<Cache>()) {}
GridRows::~GridRows() = default;

void GridRows::ShapeOf(TControl& grid, kit::GridShape& shape) {
  if (auto* data = As<TDBGrid>(&grid)) DataGridShape(*data, shape);
  if (auto* view = As<TcxGrid>(&grid)) ViewShape(*view, shape);
  if (auto* panels = As<TDBCtrlGrid>(&grid)) CtrlGridShape(*panels, shape);
}

kit::CellLook GridRows::Cell(TControl& grid, int row, int column, std::uint64_t generation) {
  if (auto* data = As<TDBGrid>(&grid)) return DataGridCell(*data, row, column);
  if (auto* panels = As<TDBCtrlGrid>(&grid)) return CtrlGridCell(*panels, row, column);
  auto* control = As<TcxGrid>(&grid);
  TcxCustomGridTableView* view = control != nullptr ? control->ActiveView() : nullptr;
  if (view == nullptr) return {};
  ViewRows& rows = cache_->view;
  if (rows.grid != control || rows.generation != generation) {
    rows.grid = control;
    rows.generation = generation;
    rows.columns = view->VisibleColumns();
    rows.records = view->ViewRecords();
  }
  return ViewCell(*view, rows, row, column);
}

}  // namespace zumar::ui_qt
