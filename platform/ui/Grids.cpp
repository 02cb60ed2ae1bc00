#include "platform/ui/Grids.h"

#include <algorithm>

#include "platform/db/TField.h"
#include "platform/ui/Exceptions.h"

namespace zumar {

class TDBGrid::Link : public TDataLink {
 public:
  explicit Link(TDBGrid* grid) : grid_(grid) {}

 protected:
  void ActiveChanged() override {
    if (Active() && grid_->default_columns_) grid_->DefaultColumns();
  }
  void LayoutChanged() override { ActiveChanged(); }

 private:
  TDBGrid* grid_;
};

int TColumn::Index() const {
  for (int i = 0; i < grid_->ColumnCount(); ++i)
    if (grid_->Columns(i) == this) return i;
  return -1;
}

TField* TColumn::Field() const {
  TDataSet* dataset = grid_->DataSet();
  if (dataset == nullptr || !dataset->Active() || FieldName.empty()) return nullptr;
  return dataset->FindField(FieldName);
}

TDBGrid::TDBGrid(TComponent* AOwner) : TCustomControl(AOwner), link_(std::make_unique<Link>(this)) {
  SetTabStop(true);
  SetColor(clWindow);
}

TDBGrid::~TDBGrid() = default;

TDataSource* TDBGrid::DataSource() const {
  return link_->DataSource();
}

void TDBGrid::SetDataSource(TDataSource* source) {
  link_->SetDataSource(source);
  if (link_->Active() && default_columns_) DefaultColumns();
}

TDataSet* TDBGrid::DataSet() const {
  return link_->DataSet();
}

TColumn* TDBGrid::Columns(int index) const {
  if (index < 0 || index >= ColumnCount())
    throw EInvalidOperation("Índice de coluna fora dos limites (" + std::to_string(index) + ")");
  return columns_[static_cast<std::size_t>(index)].get();
}

TColumn* TDBGrid::AddColumn(std::string fieldName) {
  if (default_columns_) {
    columns_.clear();
    default_columns_ = false;
  }
  auto column = std::make_unique<TColumn>(this);
  column->FieldName = std::move(fieldName);
  column->Title.Caption = column->FieldName;
  columns_.push_back(std::move(column));
  return columns_.back().get();
}

void TDBGrid::AddHeading(TColumnHeading heading) {
  const int last = heading.First + heading.Count - 1;
  if (default_columns_ || heading.First < 0 || heading.Count < 1 || last >= ColumnCount())
    throw EInvalidOperation("Título sobre colunas fora dos limites (" +
                            std::to_string(heading.First) + " a " + std::to_string(last) + ")");
  for (const TColumnHeading& h : headings_)
    if (heading.First <= h.First + h.Count - 1 && h.First <= last)
      throw EInvalidOperation("Título sobre colunas que já têm um (" + h.Caption + ")");
  headings_.push_back(std::move(heading));
}

const TColumnHeading* TDBGrid::HeadingOf(int index) const {
  for (const TColumnHeading& h : headings_)
    if (index >= h.First && index < h.First + h.Count) return &h;
  return nullptr;
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  headings_.clear();
  default_columns_ = true;
  selected_index_ = 0;
  if (link_->Active()) DefaultColumns();
}

void TDBGrid::DefaultColumns() {
  columns_.clear();
  TDataSet* dataset = DataSet();
  if (dataset == nullptr) return;
  for (int i = 0; i < dataset->FieldCount(); ++i) {
    TField& field = dataset->Fields(i);
    if (!field.Visible) continue;
    auto column = std::make_unique<TColumn>(this);
    column->FieldName = field.FieldName();
    column->Title.Caption = field.DisplayName();
    if (field.IsNumeric()) column->Alignment = taRightJustify;
    columns_.push_back(std::move(column));
  }
  selected_index_ = std::min(selected_index_, std::max(0, ColumnCount() - 1));
}

void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= ColumnCount())
    throw EInvalidOperation("Índice de coluna fora dos limites (" + std::to_string(index) + ")");
  if (index == selected_index_) return;
  if (OnColExit) OnColExit(this);
  selected_index_ = index;
  if (OnColEnter) OnColEnter(this);
}

TField* TDBGrid::SelectedField() const {
  return selected_index_ < ColumnCount() ? Columns(selected_index_)->Field() : nullptr;
}

bool TDBGrid::CurrentRowSelected() const {
  TDataSet* dataset = DataSet();
  if (dataset == nullptr || !dataset->Active()) return false;
  const TBookmark current = dataset->GetBookmark();
  return std::any_of(selected_rows_.begin(), selected_rows_.end(),
                     [&](const TBookmark& b) { return b.id == current.id; });
}

void TDBGrid::SetCurrentRowSelected(bool selected) {
  TDataSet* dataset = DataSet();
  if (dataset == nullptr || !dataset->Active() || (options_ & dgMultiSelect) == 0) return;
  const TBookmark current = dataset->GetBookmark();
  auto it = std::find_if(selected_rows_.begin(), selected_rows_.end(),
                         [&](const TBookmark& b) { return b.id == current.id; });
  if (selected && it == selected_rows_.end()) selected_rows_.push_back(current);
  if (!selected && it != selected_rows_.end()) selected_rows_.erase(it);
}

TGridCanvas TDBGrid::DrawCell(int column, bool shownRow) {
  TColumn* col = Columns(column);
  const TGridDrawState state{CurrentRowSelected(),
                             shownRow && Focused() && column == selected_index_};
  canvas_ = TGridCanvas{};
  canvas_.BrushColor = col->Color;
  canvas_.Font = col->Font;
  if (state.Selected || state.Focused) {
    canvas_.BrushColor = clHighlight;
    canvas_.Font.Color = clHighlightText;
  }
  const TRect rect{};
  if (OnDrawColumnCell) {
    if (DefaultDrawing) DefaultDrawColumnCell(rect, column, col, state);
    OnDrawColumnCell(this, rect, column, col, state);
  } else {
    DefaultDrawColumnCell(rect, column, col, state);
  }
  return canvas_;
}

void TDBGrid::DefaultDrawColumnCell(const TRect&, int, TColumn* column, TGridDrawState) {
  TField* field = column->Field();
  canvas_.Text = field != nullptr ? field->DisplayText() : std::string();
}

void TDBGrid::TitleClick(int column) {
  if (OnTitleClick) OnTitleClick(Columns(column));
}

void TDBGrid::CellClick(int column) {
  SetSelectedIndex(column);
  if (OnCellClick) OnCellClick(Columns(column));
}

bool TDBGrid::WantsKey(TKey key) const {
  return key == VK_TAB && (options_ & dgTabs) != 0;
}

void TDBGrid::KeyDown(TKey& key, TShiftState shift) {
  TDataSet* dataset = DataSet();
  const bool active = dataset != nullptr && dataset->Active();
  switch (key) {
    case VK_DOWN:
      if (active) dataset->Next();
      break;
    case VK_UP:
      if (active) dataset->Prior();
      break;
    case VK_HOME:
      if (active && Has(shift, ssCtrl)) dataset->First();
      break;
    case VK_END:
      if (active && Has(shift, ssCtrl)) dataset->Last();
      break;
    case VK_LEFT:
      if (selected_index_ > 0) SetSelectedIndex(selected_index_ - 1);
      break;
    case VK_RIGHT:
    case VK_TAB:
      if (selected_index_ + 1 < ColumnCount()) SetSelectedIndex(selected_index_ + 1);
      break;
    default:
      break;
  }
}

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
}

int TDBCtrlGrid::PanelIndex() const {
  TDataSet* dataset = source_ != nullptr ? source_->DataSet() : nullptr;
  if (dataset == nullptr || !dataset->Active() || dataset->RecNo() == 0) return 0;
  return (dataset->RecNo() - 1) % std::max(1, RowCount * ColCount);
}

}  // namespace zumar
