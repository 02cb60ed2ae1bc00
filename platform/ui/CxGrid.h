#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Variant.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/TControl.h"

// The grid library's grid: a grid control shows a view through a level; a
// table view (or a banded one, whose columns sit under bands) has columns,
// a data controller holding the records (unbound, or read from a data
// source), a controller with the focused record and column, footer
// summaries (count, sum, min, max, average with a format) that follow the
// records, a sort order per column, and the custom-draw hook the screens use
// to colour rows.
//
// The data-source controller reads the dataset's records into its own list
// when asked after a change (scrolling the dataset with its controls
// disabled, never while it is being edited) and follows the dataset's
// current record as its focused record.
//
// Ownership: views and columns are components owned like any other (usually
// by the form); a view keeps its columns in order; a level shows a view it
// does not own. Errors: EInvalidOperation for a record or column out of range.

namespace zumar {

class TcxCustomGridTableView;
class TcxGridColumn;
class TField;

enum class TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
using enum TcxSummaryKind;
enum class TcxDataSortOrder { soNone, soAscending, soDescending };
using enum TcxDataSortOrder;

struct TcxGridFooterSummaryItem {
  TcxGridColumn* Column = nullptr;
  TcxSummaryKind Kind = skNone;
  std::string Format;  // FormatFloat mask, e.g. ",0.00" or "Total:,0"
};

// Records of a view: unbound values by record and column index.
class TcxCustomDataController {
 public:
  explicit TcxCustomDataController(TcxCustomGridTableView* view) : view_(view) {}
  virtual ~TcxCustomDataController() = default;

  virtual int RecordCount() const;
  void SetRecordCount(int count);
  // Value of a record under a column (by the column's index in the view).
  virtual Variant Value(int record, int column) const;
  virtual void SetValue(int record, int column, const Variant& value);
  // The field behind a column, whose display format or edit mask shows its
  // values when the column has no format of its own (none when unbound).
  virtual const TField* ColumnField(int column) const;
  int AppendRecord();
  void DeleteRecord(int record);

  virtual int FocusedRecordIndex() const { return focused_; }
  virtual void SetFocusedRecordIndex(int record);

  std::vector<TcxGridFooterSummaryItem>& FooterSummaryItems() { return footer_; }
  // The summary of item `index` over every record (Null when nothing to sum).
  Variant FooterSummaryValue(int index) const;
  // The same written with the item's format.
  std::string FooterSummaryText(int index) const;
  // A summary of the values under a column (-1: records counted).
  Variant Summarize(int column, TcxSummaryKind kind) const;

 protected:
  TcxCustomGridTableView* view_;
  int focused_ = -1;

 private:
  std::vector<std::vector<Variant>> rows_;
  std::vector<TcxGridFooterSummaryItem> footer_;
};

// Records read from a data source's dataset; the focused record is the
// dataset's current one.
class TcxDBDataController : public TcxCustomDataController {
 public:
  explicit TcxDBDataController(TcxCustomGridTableView* view);
  ~TcxDBDataController() override;
  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* source);
  std::string KeyFieldNames;

  int RecordCount() const override;
  Variant Value(int record, int column) const override;
  void SetValue(int record, int column, const Variant& value) override;
  const TField* ColumnField(int column) const override;
  int FocusedRecordIndex() const override;
  void SetFocusedRecordIndex(int record) override;
  // Forgets the records read; the next question reads them again.
  void Invalidate() { stale_ = true; }

 private:
  class Link;
  void Load() const;
  std::unique_ptr<Link> link_;
  mutable std::vector<std::vector<Variant>> cache_;
  mutable bool stale_ = true;
};

struct TcxGridColumnSummary {
  TcxSummaryKind FooterKind = skNone;
  std::string FooterFormat;
};

// The check-box and display settings of a column's editor.
struct TcxColumnProperties {
  bool ReadOnly = false;
  std::string DisplayFormat;
  bool CheckBox = false;
  Variant ValueChecked = Variant(1);
  Variant ValueUnchecked = Variant(0);
  bool ImmediatePost = false;
  // A hyperlink cell: a click on it runs OnStartClick (Sender: the column)
  // with its record focused.
  bool HyperLink = false;
  TNotifyEvent OnStartClick;
  // A memo cell: its text keeps its line breaks.
  bool Memo = false;
};

class TcxGridColumn : public TComponent {
 public:
  explicit TcxGridColumn(TComponent* AOwner);
  ~TcxGridColumn() override;
  TcxCustomGridTableView* GridView() const { return view_; }
  int Index() const;

  std::string Caption;
  bool Visible = true;
  int Width = 64;
  TAlignment HeaderAlignment = taLeftJustify;
  bool Editing = true;    // Options.Editing
  std::string FieldName;  // DataBinding.FieldName of a data-source view
  int BandIndex = 0;      // Position.BandIndex of a banded view
  TcxColumnProperties Properties;
  TcxGridColumnSummary Summary;
  // Grouped by this column when 0 or more (one grouping column is kept).
  int GroupIndex = -1;

  TcxDataSortOrder SortOrder() const { return sort_order_; }
  // Sorting by one column clears the others' order.
  void SetSortOrder(TcxDataSortOrder order);
  // Whether the value of a record shows as a checked box.
  bool IsChecked(int record) const;

  // The entries of the column's filter drop-down: each distinct value once,
  // in value order, shown by its cell text unless OnGetFilterValues rewrites
  // the list.
  struct FilterValue {
    Variant Value;
    std::string Text;
  };
  std::vector<FilterValue> GetFilterValues();
  std::function<void(TcxGridColumn* Sender, std::vector<FilterValue>& Values)> OnGetFilterValues;

 private:
  friend class TcxCustomGridTableView;
  TcxCustomGridTableView* view_ = nullptr;
  TcxDataSortOrder sort_order_ = soNone;
};

using TcxGridDBColumn = TcxGridColumn;
using TcxGridBandedColumn = TcxGridColumn;
using TcxGridDBBandedColumn = TcxGridColumn;

// How a cell is painted; custom-draw handlers change it.
struct TcxCanvas {
  TColor BrushColor = clWindow;
  TFont Font;
};
struct TcxGridTableDataCellViewInfo {
  int RecordIndex = -1;
  TcxGridColumn* Column = nullptr;
  Variant Value;
  std::string Text;
  bool Selected = false;
  bool Focused = false;
};
using TcxGridTableDataCellCustomDrawEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxCanvas& Canvas,
                       TcxGridTableDataCellViewInfo& ViewInfo, bool& Done)>;
using TcxGridFocusedRecordChangedEvent =
    std::function<void(TcxCustomGridTableView* Sender, int PrevFocusedRecord, int FocusedRecord)>;

struct TcxGridTableOptionsView {
  bool Footer = false;
  bool GroupByBox = true;
  bool ColumnAutoWidth = false;
};
struct TcxGridTableOptionsData {
  bool Editing = true;
  bool Inserting = true;
  bool Deleting = true;
};

// A row of a view as shown: a group row (the grouping column's caption and
// the group's text) or a record's row.
struct TcxGridViewRow {
  bool IsGroup = false;
  int Record = -1;  // of a group row: its first record
  std::string Text;
  bool Expanded = true;
};

class TcxCustomGridTableView : public TComponent {
 public:
  explicit TcxCustomGridTableView(TComponent* AOwner);
  ~TcxCustomGridTableView() override;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TcxGridColumn* Columns(int index) const;
  // A new column owned by the view's owner, last in the view.
  TcxGridColumn* CreateColumn();
  TcxGridColumn* ColumnByFieldName(const std::string& name) const;
  std::vector<TcxGridColumn*> VisibleColumns() const;

  TcxCustomDataController& DataController() { return *controller_; }
  const TcxCustomDataController& DataController() const { return *controller_; }
  TcxGridTableOptionsView OptionsView;
  TcxGridTableOptionsData OptionsData;

  // The records in the order shown (the grouping column, then the sorted
  // column decide); the records of collapsed groups are not shown.
  std::vector<int> ViewRecords() const;
  // The rows shown, group rows included. Groups start collapsed.
  std::vector<TcxGridViewRow> ViewRows() const;
  TcxGridColumn* GroupingColumn() const;
  // ViewData.Expand / Collapse of every group.
  void FullExpand();
  void FullCollapse();
  int FocusedRecordIndex() const { return controller_->FocusedRecordIndex(); }
  void SetFocusedRecordIndex(int record);
  TcxGridColumn* FocusedColumn() const { return focused_column_; }
  void SetFocusedColumn(TcxGridColumn* c) { focused_column_ = c; }

  // The footer summaries of a column's own Summary setting.
  Variant FooterValue(const TcxGridColumn* column) const;
  std::string FooterText(const TcxGridColumn* column) const;

  TNotifyEvent OnDblClick;
  TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
  TcxGridFocusedRecordChangedEvent OnFocusedRecordChanged;
  std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* Column)> OnColumnHeaderClick;

  TcxCanvas DrawCell(int record, int column);
  // The cell's text: a check box shows nothing; the column's display format
  // writes numbers; without one, the bound field's format or mask shows it.
  std::string DisplayText(int record, int column) const;

  // The user's actions.
  void DblClick();
  void ClickHeader(TcxGridColumn* column);
  // Clicks a check-box cell: the value flips between checked and unchecked.
  void ClickCheckBox(int record, TcxGridColumn* column);

 protected:
  explicit TcxCustomGridTableView(TComponent* AOwner,
                                  std::unique_ptr<TcxCustomDataController> controller);

 private:
  friend class TcxGridColumn;
  friend class TcxDBDataController;
  void RemoveColumn(TcxGridColumn* column);
  std::unique_ptr<TcxCustomDataController> controller_;
  std::vector<int> SortedRecords() const;
  std::vector<TcxGridColumn*> columns_;
  TcxGridColumn* focused_column_ = nullptr;
  bool expanded_all_ = false;
};

class TcxGridTableView : public TcxCustomGridTableView {
 public:
  explicit TcxGridTableView(TComponent* AOwner) : TcxCustomGridTableView(AOwner) {}

 protected:
  TcxGridTableView(TComponent* AOwner, std::unique_ptr<TcxCustomDataController> controller)
      : TcxCustomGridTableView(AOwner, std::move(controller)) {}
};

class TcxGridDBTableView : public TcxGridTableView {
 public:
  explicit TcxGridDBTableView(TComponent* AOwner);
  TcxDBDataController& DBDataController();
};

struct TcxGridBand {
  std::string Caption;
  bool Visible = true;
  int Width = 0;
};

class TcxGridBandedTableView : public TcxGridTableView {
 public:
  explicit TcxGridBandedTableView(TComponent* AOwner) : TcxGridTableView(AOwner) {}
  std::vector<TcxGridBand> Bands;

 protected:
  TcxGridBandedTableView(TComponent* AOwner, std::unique_ptr<TcxCustomDataController> controller)
      : TcxGridTableView(AOwner, std::move(controller)) {}
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
 public:
  explicit TcxGridDBBandedTableView(TComponent* AOwner);
  TcxDBDataController& DBDataController();
};

struct TcxGridLevel {
  TcxCustomGridTableView* GridView = nullptr;
  std::string Caption;
};

class TcxGrid : public TCustomControl {
 public:
  explicit TcxGrid(TComponent* AOwner);
  std::vector<TcxGridLevel> Levels;
  TcxGridLevel& AddLevel(TcxCustomGridTableView* view);
  TcxCustomGridTableView* ActiveView() const;
  TcxCustomGridTableView* FocusedView() const { return ActiveView(); }
};

}  // namespace zumar
