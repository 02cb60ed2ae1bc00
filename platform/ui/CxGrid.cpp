/*
 * Keeps a grid's records, columns and views: it stores or caches cell values, sorts and groups
 * them, totals them for the footer and gives the text of a cell. A view asks its controller for
 * values by record and column index. The unbound controller answers from rows_, the data-source
 * one from cache_, which Load fills by walking the dataset. Writes to a bound grid go to the
 * dataset's field and not to the cache. Record indexes count from 0 while RecNo counts from 1, and
 * the order on screen is worked out anew by SortedRecords and ViewRows without moving a stored
 * record.
 */
#include "platform/ui/CxGrid.h"

#include <algorithm>
#include <numeric>

#include "platform/base/FormatFloat.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/Exceptions.h"

namespace zumar {
namespace {

// Valid indexes run from 0 to count - 1, so with no records even 0 is refused.
void CheckRecord(int record, int count) {
  if (record < 0 || record >= count)
    throw EInvalidOperation("Registro fora dos limites da grade (" + std::to_string(record) + ")");
}

// Two empty values match each other and an empty one matches nothing else. Two numbers compare by
// value, so 1 and 1.0 are the same; a number against a text compares by their texts.
bool SameValue(const Variant& a, const Variant& b) {
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty();
  if (a.IsNumeric() && b.IsNumeric()) return a.AsFloat() == b.AsFloat();
  return a.AsString() == b.AsString();
}

// Nulls first, numbers by value, the rest by text.
bool Less(const Variant& a, const Variant& b) {
  // Two empty values are neither less than the other, which the sorts need for a consistent order
  // and which leaves such records in their earlier sequence.
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && !b.IsNullOrEmpty();
  if (a.IsNumeric() && b.IsNumeric()) return a.AsFloat() < b.AsFloat();
  return a.AsString() < b.AsString();
}

}  // namespace

// --- unbound records ---

int TcxCustomDataController::RecordCount() const {
  return static_cast<int>(rows_.size());
}

// A negative count empties the grid. The focus is pulled back to the last record left: with record
// 4 focused, a count of 2 moves it to 1, and a count of 0 gives -1, no focus.
void TcxCustomDataController::SetRecordCount(int count) {
  rows_.resize(static_cast<std::size_t>(std::max(0, count)));
  if (focused_ >= RecordCount()) focused_ = RecordCount() - 1;
}

// A bad record raises, but a column the row has no cell for reads as Null. Rows begin without
// cells and grow in SetValue, so a short row is normal.
Variant TcxCustomDataController::Value(int record, int column) const {
  CheckRecord(record, RecordCount());
  const auto& row = rows_[static_cast<std::size_t>(record)];
  return column >= 0 && static_cast<std::size_t>(column) < row.size()
             ? row[static_cast<std::size_t>(column)]
             : Variant::Null();
}

// Unbound records have no field behind them, so DisplayText falls back to the column's format or
// the plain value.
const TField* TcxCustomDataController::ColumnField(int) const {
  return nullptr;
}

void TcxCustomDataController::SetValue(int record, int column, const Variant& value) {
  CheckRecord(record, RecordCount());
  if (column < 0) throw EInvalidOperation("Coluna fora dos limites da grade");
  auto& row = rows_[static_cast<std::size_t>(record)];
  // Widens this row alone, up to the column written. Writing column 3 of a new row creates cells 0
  // to 2 as Null.
  if (row.size() <= static_cast<std::size_t>(column))
    row.resize(static_cast<std::size_t>(column) + 1, Variant::Null());
  row[static_cast<std::size_t>(column)] = value;
}

int TcxCustomDataController::AppendRecord() {
  rows_.emplace_back();
  return RecordCount() - 1;
}

void TcxCustomDataController::DeleteRecord(int record) {
  CheckRecord(record, RecordCount());
  rows_.erase(rows_.begin() + record);
  // Deleting the last of three records while it is focused moves the focus from 2 to 1; deleting a
  // sole record gives -1.
  if (focused_ >= RecordCount()) focused_ = RecordCount() - 1;
}

// -1 is accepted here and clears the focus; any other index must be a record.
void TcxCustomDataController::SetFocusedRecordIndex(int record) {
  if (record != -1) CheckRecord(record, RecordCount());
  focused_ = record;
}

Variant TcxCustomDataController::FooterSummaryValue(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= footer_.size())
    throw EInvalidOperation("Resumo de rodapé fora dos limites (" + std::to_string(index) + ")");
  const TcxGridFooterSummaryItem& item = footer_[static_cast<std::size_t>(index)];
  // An item without a column passes -1, which makes a count take in whole records instead of
  // filled cells.
  return Summarize(item.Column != nullptr ? item.Column->Index() : -1, item.Kind);
}

// Empty cells are skipped, not taken as zero. For 4, empty and 8 the sum is 12, the average 6 (12
// / 2), the minimum 4 and the count 2; a count with column -1 gives 3. With no filled cell the
// results other than the count are Null, which also avoids dividing by zero.
Variant TcxCustomDataController::Summarize(int column, TcxSummaryKind kind) const {
  int count = 0;
  double sum = 0, min = 0, max = 0;
  for (int r = 0; r < RecordCount(); ++r) {
    const Variant v = column >= 0 ? Value(r, column) : Variant::Null();
    if (kind == skCount) {
      if (column < 0 || !v.IsNullOrEmpty()) ++count;
      continue;
    }
    if (v.IsNullOrEmpty()) continue;
    const double x = v.AsFloat();
    // The first filled cell sets both limits, since the initial 0 would be a wrong minimum for 4
    // and 8 or a wrong maximum for -4 and -8.
    if (count == 0 || x < min) min = x;
    if (count == 0 || x > max) max = x;
    sum += x;
    ++count;
  }
  switch (kind) {
    case skNone:
      return Variant::Null();
    case skCount:
      return Variant(count);
    case skSum:
      return count == 0 ? Variant::Null() : Variant(sum);
    case skMin:
      return count == 0 ? Variant::Null() : Variant(min);
    case skMax:
      return count == 0 ? Variant::Null() : Variant(max);
    case skAverage:
      return count == 0 ? Variant::Null() : Variant(sum / count);
  }
  return Variant::Null();
}

namespace {

// A summary written with its format. Nothing summed shows nothing, but a
// sum whose format has a section for zero (the third) shows that section.
std::string SummaryText(const Variant& value, TcxSummaryKind kind, const std::string& format) {
  if (value.IsNullOrEmpty()) {
    // Two semicolons separate three sections, so "0.00;-0.00;0" has one for zero and "0.00;-0.00"
    // has not.
    const bool secaoZero = std::count(format.begin(), format.end(), ';') >= 2;
    return kind == skSum && secaoZero ? FormatFloat(format, 0) : std::string();
  }
  return format.empty() ? value.AsString() : FormatFloat(format, value.AsFloat());
}

}  // namespace

std::string TcxCustomDataController::FooterSummaryText(int index) const {
  const TcxGridFooterSummaryItem& item = footer_[static_cast<std::size_t>(index)];
  return SummaryText(FooterSummaryValue(index), item.Kind, item.Format);
}

// --- records of a data source ---

class TcxDBDataController::Link : public TDataLink {
 public:
  explicit Link(TcxDBDataController* owner) : owner_(owner) {}

 protected:
  void ActiveChanged() override { owner_->Invalidate(); }
  void DataSetChanged() override { owner_->Invalidate(); }
  // Moving the cursor changes no cell value, and the focused record is read from the dataset on
  // demand, so a scroll costs no reload.
  void DataSetScrolled(int) override {}
  void RecordChanged(TField*) override { owner_->Invalidate(); }
  void LayoutChanged() override { owner_->Invalidate(); }

 private:
  TcxDBDataController* owner_;
};

TcxDBDataController::TcxDBDataController(TcxCustomGridTableView* view)
    : TcxCustomDataController(view), link_(std::make_unique<Link>(this)) {}

// Defined after Link, whose complete type is needed to delete the object link_ holds.
TcxDBDataController::~TcxDBDataController() = default;

TDataSource* TcxDBDataController::DataSource() const {
  return link_->DataSource();
}

void TcxDBDataController::SetDataSource(TDataSource* source) {
  link_->SetDataSource(source);
  stale_ = true;
}

// Brings cache_ up to date before a read. There are three cases: no open dataset empties the
// cache, a record being edited is re-read alone, and otherwise the whole dataset is walked. It
// runs at the start of RecordCount and Value, so it must return at once when nothing changed.
void TcxDBDataController::Load() const {
  TDataSet* dataset = link_->DataSet();
  const bool editing =
      dataset != nullptr && (dataset->State() == dsEdit || dataset->State() == dsInsert);
  // An edit in progress is never taken as up to date, because field values can change between two
  // reads.
  if (!stale_ && !editing) return;
  std::vector<TField*> fields;
  // Fields are looked up once per load, in column order, so that position c in a cached row
  // belongs to column c. A column whose field isn't found keeps its place with Null.
  for (int c = 0; c < view_->ColumnCount(); ++c)
    fields.push_back(dataset != nullptr && dataset->Active()
                         ? dataset->FindField(view_->Columns(c)->FieldName)
                         : nullptr);
  auto readRow = [&] {
    std::vector<Variant> row;
    for (TField* f : fields) row.push_back(f != nullptr ? f->Value() : Variant::Null());
    return row;
  };
  if (dataset == nullptr || !dataset->Active()) {
    cache_.clear();
  } else if (editing) {
    // The dataset cannot move now; the record being edited is read as it stands.
    const int current = dataset->RecNo() - 1;
    // RecNo 3 is cache_[2]. A position outside the cache is left alone, as there is no row to
    // refresh.
    if (current >= 0 && static_cast<std::size_t>(current) < cache_.size())
      cache_[static_cast<std::size_t>(current)] = readRow();
    // Leaves stale_ as it was: a full load that was due before the edit still happens once the
    // dataset is out of it.
    return;
  } else {
    cache_.clear();
    // The walk moves the dataset's own cursor, so the place is remembered, and bound controls are
    // held off so that they don't follow through each record.
    const TBookmark bookmark = dataset->GetBookmark();
    dataset->DisableControls();
    try {
      for (dataset->First(); !dataset->Eof(); dataset->Next()) cache_.push_back(readRow());
      if (dataset->BookmarkValid(bookmark)) dataset->GotoBookmark(bookmark);
    } catch (...) {
      // Each DisableControls needs its EnableControls, on failure too, or the bound controls would
      // stay frozen. stale_ remains set, so the next read tries the load again.
      dataset->EnableControls();
      throw;
    }
    dataset->EnableControls();
  }
  stale_ = false;
}

int TcxDBDataController::RecordCount() const {
  Load();
  return static_cast<int>(cache_.size());
}

Variant TcxDBDataController::Value(int record, int column) const {
  Load();
  // Checks against the cache just loaded; calling RecordCount here would run Load a second time.
  CheckRecord(record, static_cast<int>(cache_.size()));
  const auto& row = cache_[static_cast<std::size_t>(record)];
  return column >= 0 && static_cast<std::size_t>(column) < row.size()
             ? row[static_cast<std::size_t>(column)]
             : Variant::Null();
}

// Writes through the dataset: moves to the record, opens an edit if none is open, and sets the
// field. The move has to come before Edit so that the edit opens on the record asked for. Nothing
// is posted here, and the new value reaches the grid when Load re-reads the edited row.
void TcxDBDataController::SetValue(int record, int column, const Variant& value) {
  TDataSet* dataset = link_->DataSet();
  if (dataset == nullptr || !dataset->Active())
    throw EInvalidOperation("A grade não tem registros para alterar");
  SetFocusedRecordIndex(record);
  TField& field = dataset->FieldByName(view_->Columns(column)->FieldName);
  if (dataset->State() != dsEdit && dataset->State() != dsInsert) dataset->Edit();
  field.SetValue(value);
}

// Gives null for a closed dataset or a column out of range, where Columns would raise, so callers
// need to test the result.
const TField* TcxDBDataController::ColumnField(int column) const {
  TDataSet* dataset = link_->DataSet();
  if (dataset == nullptr || !dataset->Active() || column < 0 || column >= view_->ColumnCount())
    return nullptr;
  return dataset->FindField(view_->Columns(column)->FieldName);
}

// The dataset's position is the focus, so it follows moves made outside the grid. RecNo 1 gives 0;
// without an open dataset the result is -1.
int TcxDBDataController::FocusedRecordIndex() const {
  TDataSet* dataset = link_->DataSet();
  return dataset != nullptr && dataset->Active() ? dataset->RecNo() - 1 : -1;
}

// Does nothing without an open dataset. With one, the index must be an existing record, so -1
// raises here, unlike in the unbound controller. A record that is already current is not set
// again, which spares the dataset a needless move.
void TcxDBDataController::SetFocusedRecordIndex(int record) {
  TDataSet* dataset = link_->DataSet();
  if (dataset == nullptr || !dataset->Active()) return;
  CheckRecord(record, RecordCount());
  if (dataset->RecNo() != record + 1) dataset->SetRecNo(record + 1);
}

// --- columns and views ---

TcxGridColumn::TcxGridColumn(TComponent* AOwner) : TComponent(AOwner) {}

// Takes the column out of its view so that columns_ keeps no dangling pointer. view_ is null when
// the view was destroyed first.
TcxGridColumn::~TcxGridColumn() {
  if (view_ != nullptr) view_->RemoveColumn(this);
}

// The position in the view's list, found by search, so it shifts when an earlier column is
// removed. It is -1 without a view.
int TcxGridColumn::Index() const {
  if (view_ == nullptr) return -1;
  const auto& list = view_->columns_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// Setting an order clears it on the view's other columns, so one column at a time sorts. Setting
// soNone affects this column alone.
void TcxGridColumn::SetSortOrder(TcxDataSortOrder order) {
  if (view_ != nullptr && order != soNone)
    for (TcxGridColumn* other : view_->columns_) other->sort_order_ = soNone;
  sort_order_ = order;
}

// Goes by ValueChecked, not by truth: any other value, including an empty one when ValueChecked is
// filled, counts as unchecked.
bool TcxGridColumn::IsChecked(int record) const {
  return view_ != nullptr &&
         SameValue(view_->DataController().Value(record, Index()), Properties.ValueChecked);
}

TcxCustomGridTableView::TcxCustomGridTableView(TComponent* AOwner)
    : TcxCustomGridTableView(AOwner, nullptr) {}

TcxCustomGridTableView::TcxCustomGridTableView(TComponent* AOwner,
                                               std::unique_ptr<TcxCustomDataController> controller)
    : TComponent(AOwner), controller_(std::move(controller)) {
  // The default controller is made here because it needs the view's address, which the delegating
  // constructor can't yet hand over as a finished object.
  if (!controller_) controller_ = std::make_unique<TcxCustomDataController>(this);
}

TcxCustomGridTableView::~TcxCustomGridTableView() {
  // Columns can outlive this body, either with the view's owner or as components the view itself
  // owns. Clearing view_ keeps their destructor from calling RemoveColumn on a view that is gone.
  for (TcxGridColumn* c : columns_) c->view_ = nullptr;
}

TcxGridColumn* TcxCustomGridTableView::Columns(int index) const {
  if (index < 0 || index >= ColumnCount())
    throw EInvalidOperation("Coluna fora dos limites da grade (" + std::to_string(index) + ")");
  return columns_[static_cast<std::size_t>(index)];
}

TcxGridColumn* TcxCustomGridTableView::CreateColumn() {
  // The view's owner also owns the column when there is one; otherwise the view does. columns_
  // merely refers to it.
  TComponent* owner = Owner() != nullptr ? Owner() : this;
  auto* column = Create<TcxGridColumn>(owner);
  column->view_ = this;
  columns_.push_back(column);
  // Cached rows hold one value per column, so they have to be read again to include the new one.
  if (auto* db = dynamic_cast<TcxDBDataController*>(controller_.get())) db->Invalidate();
  return column;
}

// Called from the column's destructor, so the pointer is compared but not followed. The focused
// column is cleared with it to avoid a dangling pointer.
void TcxCustomGridTableView::RemoveColumn(TcxGridColumn* column) {
  columns_.erase(std::remove(columns_.begin(), columns_.end(), column), columns_.end());
  if (focused_column_ == column) focused_column_ = nullptr;
}

TcxGridColumn* TcxCustomGridTableView::ColumnByFieldName(const std::string& name) const {
  for (TcxGridColumn* c : columns_)
    if (c->FieldName == name) return c;
  return nullptr;
}

std::vector<TcxGridColumn*> TcxCustomGridTableView::VisibleColumns() const {
  std::vector<TcxGridColumn*> visible;
  for (TcxGridColumn* c : columns_)
    if (c->Visible) visible.push_back(c);
  return visible;
}

// Returns record indexes in display order. Values 30, 10, 20 sorted ascending give 1, 2, 0. The
// stored records stay put, so an index keeps its meaning for Value and SetValue.
std::vector<int> TcxCustomGridTableView::SortedRecords() const {
  std::vector<int> order(static_cast<std::size_t>(controller_->RecordCount()));
  std::iota(order.begin(), order.end(), 0);
  for (TcxGridColumn* c : columns_) {
    if (c->SortOrder() == soNone) continue;
    const int col = c->Index();
    const bool descending = c->SortOrder() == soDescending;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const Variant va = controller_->Value(a, col), vb = controller_->Value(b, col);
      // Descending swaps the operands instead of reversing the result, so equal records keep their
      // original sequence in both directions.
      return descending ? Less(vb, va) : Less(va, vb);
    });
    // One sort column is enough, as SetSortOrder leaves no more than one set.
    break;
  }
  if (TcxGridColumn* grupo = GroupingColumn()) {
    const int col = grupo->Index();
    // Grouping sorts last, and stably: records of a group come together while keeping the column
    // order set above. Doing it first would let the column sort scatter the groups. Groups
    // themselves run ascending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return Less(controller_->Value(a, col), controller_->Value(b, col));
    });
  }
  return order;
}

// There is a single grouping level: the first column in list order with a GroupIndex of 0 or more.
TcxGridColumn* TcxCustomGridTableView::GroupingColumn() const {
  for (TcxGridColumn* c : columns_)
    if (c->GroupIndex >= 0) return c;
  return nullptr;
}

// Builds the rows as shown, with a group row wherever the grouping value changes. Records 0, 1, 2
// holding A, B, A give group A, 0, 2, group B, 1 when expanded, and the two group rows alone when
// collapsed. It relies on SortedRecords bringing equal values together.
std::vector<TcxGridViewRow> TcxCustomGridTableView::ViewRows() const {
  std::vector<TcxGridViewRow> rows;
  TcxGridColumn* grupo = GroupingColumn();
  bool aberto = true;
  Variant anterior;
  bool primeiro = true;
  for (int record : SortedRecords()) {
    if (grupo != nullptr) {
      const Variant valor = controller_->Value(record, grupo->Index());
      // primeiro forces a heading for the first group, whose value may be empty and so equal to
      // the initial anterior.
      if (primeiro || !SameValue(valor, anterior)) {
        const std::string texto = DisplayText(record, grupo->Index());
        aberto = expanded_all_;
        // A group row carries the index of its first record, so IsGroup must be tested before
        // Record is taken as a data row.
        rows.push_back({true, record, grupo->Caption + " : " + texto, aberto});
        anterior = valor;
        primeiro = false;
      }
      if (!aberto) continue;
    }
    rows.push_back({false, record, {}, true});
  }
  return rows;
}

// Records inside collapsed groups are left out, so a grouped and collapsed view gives an empty
// list.
std::vector<int> TcxCustomGridTableView::ViewRecords() const {
  std::vector<int> records;
  for (const TcxGridViewRow& row : ViewRows())
    if (!row.IsGroup) records.push_back(row.Record);
  return records;
}

void TcxCustomGridTableView::FullExpand() {
  expanded_all_ = true;
}

void TcxCustomGridTableView::FullCollapse() {
  // One flag serves every group and is read when ViewRows next runs. Without a grouping column it
  // has no effect.
  expanded_all_ = false;
}

void TcxCustomGridTableView::SetFocusedRecordIndex(int record) {
  // Read before the move, since a bound controller reports the dataset's current position. If the
  // move raises, the event doesn't run.
  const int previous = controller_->FocusedRecordIndex();
  controller_->SetFocusedRecordIndex(record);
  if (previous != record && OnFocusedRecordChanged) OnFocusedRecordChanged(this, previous, record);
}

Variant TcxCustomGridTableView::FooterValue(const TcxGridColumn* column) const {
  return controller_->Summarize(column->Index(), column->Summary.FooterKind);
}

std::string TcxCustomGridTableView::FooterText(const TcxGridColumn* column) const {
  return SummaryText(FooterValue(column), column->Summary.FooterKind, column->Summary.FooterFormat);
}

// Lists the distinct values of the column over all records, including those in collapsed groups,
// each with its display text. Every value is compared with those already found, so the cost grows
// with records times distinct values.
std::vector<TcxGridColumn::FilterValue> TcxGridColumn::GetFilterValues() {
  std::vector<FilterValue> valores;
  if (view_ == nullptr) return valores;
  const int coluna = Index();
  const TcxCustomDataController& dados = view_->DataController();
  for (int r = 0; r < dados.RecordCount(); ++r) {
    const Variant valor = dados.Value(r, coluna);
    const bool repetido = std::any_of(valores.begin(), valores.end(),
                                      [&](const FilterValue& v) { return v.Value == valor; });
    if (!repetido) valores.push_back({valor, view_->DisplayText(r, coluna)});
  }
  std::stable_sort(valores.begin(), valores.end(), [](const FilterValue& a, const FilterValue& b) {
    return Less(a.Value, b.Value);
  });
  // The handler gets the sorted list and may change it; what it leaves is returned without another
  // sort.
  if (OnGetFilterValues) OnGetFilterValues(this, valores);
  return valores;
}

// The column's own format comes first and applies to numbers. The field's format or mask is tried
// when the column has none, and the plain text is the last resort. A text value in a column with a
// format is therefore shown plain, without asking the field. Check-box and empty cells have no
// text.
std::string TcxCustomGridTableView::DisplayText(int record, int column) const {
  const TcxGridColumn* c = Columns(column);
  if (c->Properties.CheckBox) return {};
  const Variant value = controller_->Value(record, column);
  if (value.IsNullOrEmpty()) return {};
  if (!c->Properties.DisplayFormat.empty() && value.IsNumeric())
    return FormatFloat(c->Properties.DisplayFormat, value.AsFloat());
  if (c->Properties.DisplayFormat.empty()) {
    const TField* field = controller_->ColumnField(column);
    if (field != nullptr && (!field->DisplayFormat.empty() || !field->EditMask.empty()))
      return field->DisplayTextOf(value);
  }
  return value.AsString();
}

TcxCanvas TcxCustomGridTableView::DrawCell(int record, int column) {
  TcxGridTableDataCellViewInfo info;
  info.RecordIndex = record;
  info.Column = Columns(column);
  info.Value = controller_->Value(record, column);
  info.Text = DisplayText(record, column);
  info.Focused = record == controller_->FocusedRecordIndex();
  info.Selected = info.Focused;
  TcxCanvas canvas;
  // Highlight colours are set before the event so that the handler sees them and can replace them.
  if (info.Selected) {
    canvas.BrushColor = clHighlight;
    canvas.Font.Color = clHighlightText;
  }
  bool done = false;
  if (OnCustomDrawCell) OnCustomDrawCell(this, canvas, info, done);
  return canvas;
}

void TcxCustomGridTableView::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TcxCustomGridTableView::ClickHeader(TcxGridColumn* column) {
  // Set before the event, so the handler already finds the clicked column focused. Sorting is left
  // to the handler.
  focused_column_ = column;
  if (OnColumnHeaderClick) OnColumnHeaderClick(this, column);
}

// The user's toggle. The column must be a check box, not read-only and open to editing, and the
// view must allow editing too; otherwise it raises. A value matching neither setting counts as
// unchecked and becomes ValueChecked. On a bound view the record is left in edit, not posted.
void TcxCustomGridTableView::ClickCheckBox(int record, TcxGridColumn* column) {
  if (!column->Properties.CheckBox || column->Properties.ReadOnly || !column->Editing ||
      !OptionsData.Editing)
    throw EInvalidOperation("A coluna " + column->Caption + " não pode ser marcada");
  const bool checked = column->IsChecked(record);
  controller_->SetValue(
      record, column->Index(),
      checked ? column->Properties.ValueUnchecked : column->Properties.ValueChecked);
  focused_column_ = column;
}

// The controller receives the view's address before the view is built, so its constructor may
// store the pointer but must not use it.
TcxGridDBTableView::TcxGridDBTableView(TComponent* AOwner)
    : TcxGridTableView(AOwner, std::make_unique<TcxDBDataController>(this)) {}

TcxDBDataController& TcxGridDBTableView::DBDataController() {
  // The cast holds because the constructor above installs a TcxDBDataController; a view given
  // another controller type would break it.
  return static_cast<TcxDBDataController&>(DataController());
}

TcxGridDBBandedTableView::TcxGridDBBandedTableView(TComponent* AOwner)
    : TcxGridBandedTableView(AOwner, std::make_unique<TcxDBDataController>(this)) {}

TcxDBDataController& TcxGridDBBandedTableView::DBDataController() {
  return static_cast<TcxDBDataController&>(DataController());
}

TcxGrid::TcxGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
}

TcxGridLevel& TcxGrid::AddLevel(TcxCustomGridTableView* view) {
  Levels.push_back({view, {}});
  return Levels.back();
}

// The first level added is the active one; without levels the result is null.
TcxCustomGridTableView* TcxGrid::ActiveView() const {
  return Levels.empty() ? nullptr : Levels.front().GridView;
}

}  // namespace zumar
