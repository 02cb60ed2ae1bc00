#include "platform/sheet/Sheet.h"

#include "platform/sheet/CellRef.h"
#include "platform/sheet/SheetError.h"

namespace zumar::sheet {

Cell& Sheet::At(int column, int row) {
  if (column < 0 || column >= kMaxColumns || row < 0 || row >= kMaxRows) {
    throw SheetError("Célula fora da planilha " + name_ + ": coluna " + std::to_string(column) +
                     ", linha " + std::to_string(row));
  }
  return cells_[{row, column}];
}

Cell* Sheet::FindMutable(int column, int row) {
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? nullptr : &found->second;
}

const Cell* Sheet::Find(int column, int row) const {
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? nullptr : &found->second;
}

void Sheet::SetNumber(int column, int row, double number) {
  Cell& cell = At(column, row);
  cell.formula.reset();
  cell.value = number;
}

void Sheet::SetText(int column, int row, std::string text) {
  Cell& cell = At(column, row);
  cell.formula.reset();
  cell.value = std::move(text);
}

void Sheet::SetBool(int column, int row, bool value) {
  Cell& cell = At(column, row);
  cell.formula.reset();
  cell.value = value;
}

void Sheet::SetFormula(int column, int row, std::string_view formula) {
  auto parsed = std::make_shared<const Formula>(Formula::Parse(formula));
  Cell& cell = At(column, row);
  cell.formula = std::move(parsed);
  cell.value = CellValue();
}

void Sheet::SetFontColor(int column, int row, std::uint32_t rgb) {
  At(column, row).fontColor = rgb;
}

CellValue Sheet::Value(int column, int row) const {
  const Cell* cell = Find(column, row);
  return cell == nullptr ? CellValue() : cell->value;
}

std::optional<std::string> Sheet::FormulaText(int column, int row) const {
  const Cell* cell = Find(column, row);
  if (cell == nullptr || !cell->formula) return std::nullopt;
  return cell->formula->Text();
}

}  // namespace zumar::sheet
