#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/TControl.h"

// The data grid: one row per record of its data source, one column per
// field it lists. Without columns of its own it lists every field of the
// dataset. It keeps the selected column, the marked rows (multi-select),
// read-only state, and offers the title click, double click and owner-draw
// hooks the screens use. Drawing is headless: DrawCell tells what a cell of
// the current record would be painted with, after OnDrawColumnCell.
//
// Ownership: the grid owns its columns; never its data source.
// Errors: EInvalidOperation for a column index out of range, and for a
// heading over columns the grid does not have.

namespace zumar {

class TDBGrid;
class TField;
class TImage;

struct TColumnTitle {
  std::string Caption;
  TAlignment Alignment = taLeftJustify;
  TFont Font;
  TColor Color = clBtnFace;
};

// A heading over neighbouring columns, in a title row above their own
// titles: `Count` columns from `First` (indexes of the grid's columns).
struct TColumnHeading {
  std::string Caption;
  int First = 0;
  int Count = 1;
  TColor Color = clBtnFace;
};

class TColumn {
 public:
  explicit TColumn(TDBGrid* grid) : grid_(grid) {}
  std::string FieldName;
  TColumnTitle Title;
  TAlignment Alignment = taLeftJustify;
  int Width = 64;
  bool Visible = true;
  bool ReadOnly = false;
  TColor Color = clWindow;
  TFont Font;
  int Index() const;
  TDBGrid* Grid() const { return grid_; }
  // The dataset's field of that name; none when closed or absent.
  TField* Field() const;

 private:
  TDBGrid* grid_;
};

enum TGridOption : unsigned {
  dgEditing = 1 << 0,
  dgTitles = 1 << 1,
  dgIndicator = 1 << 2,
  dgColumnResize = 1 << 3,
  dgColLines = 1 << 4,
  dgRowLines = 1 << 5,
  dgTabs = 1 << 6,
  dgRowSelect = 1 << 7,
  dgAlwaysShowSelection = 1 << 8,
  dgConfirmDelete = 1 << 9,
  dgCancelOnExit = 1 << 10,
  dgMultiSelect = 1 << 11,
};
using TGridOptions = unsigned;

struct TGridDrawState {
  bool Selected = false;
  bool Focused = false;
};

// What a cell is painted with; OnDrawColumnCell handlers change the grid's
// Canvas() and call DefaultDrawColumnCell. A picture drawn in the cell (Draw)
// is shown by the windows; where a window is described in text, the picture
// is told by its image's hint.
struct TGridCanvas {
  TColor BrushColor = clWindow;
  TFont Font;
  std::string Text;
  const TImage* Picture = nullptr;
  int PictureLeft = 0, PictureTop = 0;  // from the cell's top left corner

  void Draw(int X, int Y, const TImage& image) {
    Picture = &image;
    PictureLeft = X;
    PictureTop = Y;
  }
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

using TDrawColumnCellEvent = std::function<void(TObject* Sender, const TRect& Rect, int DataCol,
                                                TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TCustomControl {
 public:
  explicit TDBGrid(TComponent* AOwner);
  ~TDBGrid() override;

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;

  // Columns: added by the screen, or, while none was added, one per field.
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn* Columns(int index) const;
  TColumn* AddColumn(std::string fieldName = {});
  void ClearColumns();

  // Headings over several columns; EInvalidOperation when one names a
  // column the grid does not have or overlaps another.
  const std::vector<TColumnHeading>& Headings() const { return headings_; }
  void AddHeading(TColumnHeading heading);
  // The heading over column `index`, none when it stands under none.
  const TColumnHeading* HeadingOf(int index) const;

  int SelectedIndex() const { return selected_index_; }
  void SetSelectedIndex(int index);
  TField* SelectedField() const;

  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool v) { read_only_ = v; }
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions o) { options_ = o; }
  bool DefaultDrawing = true;

  // Marked rows (dgMultiSelect), by bookmark.
  const std::vector<TBookmark>& SelectedRows() const { return selected_rows_; }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool selected);
  void ClearSelection() { selected_rows_.clear(); }

  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  TDrawColumnCellEvent OnDrawColumnCell;
  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;

  // What cell `column` of the current record is painted with. A window that
  // moves to another row only to draw it passes `shownRow` false: the focused
  // cell stays on the row the person is at.
  TGridCanvas DrawCell(int column, bool shownRow = true);
  TGridCanvas& Canvas() { return canvas_; }
  void DefaultDrawColumnCell(const TRect& rect, int dataCol, TColumn* column, TGridDrawState state);

  // The user's clicks.
  void TitleClick(int column);
  void CellClick(int column);

  void KeyDown(TKey& key, TShiftState shift) override;
  bool WantsKey(TKey key) const override;

 private:
  class Link;
  friend class Link;
  void DefaultColumns();
  std::unique_ptr<Link> link_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  std::vector<TColumnHeading> headings_;
  bool default_columns_ = true;
  int selected_index_ = 0;
  bool read_only_ = false;
  TGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines |
                          dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit;
  std::vector<TBookmark> selected_rows_;
  TGridCanvas canvas_;
};

// A grid of repeated panels, one per record, over a data source: the
// data-aware controls on its panel show the current record.
class TDBCtrlGrid : public TCustomControl {
 public:
  explicit TDBCtrlGrid(TComponent* AOwner);
  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* s) { source_ = s; }
  int RowCount = 3;
  int ColCount = 1;
  int PanelHeight = 72;
  // The panel of the current record, counted from the top row shown.
  int PanelIndex() const;

 private:
  TDataSource* source_ = nullptr;
};

}  // namespace zumar
