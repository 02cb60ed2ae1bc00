#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sheet/CellValue.h"
#include "platform/sheet/Formula.h"

namespace zumar::sheet {

namespace detail {
class Calculation;
}

// Font colours as 0xRRGGBB.
inline constexpr std::uint32_t kBlue = 0x0000FF;

// What one cell holds: a constant, or a formula with its last calculated
// result, and the colour of its font when one was set.
struct Cell {
  CellValue value;
  std::shared_ptr<const Formula> formula;  // null for a constant
  std::optional<std::uint32_t> fontColor;  // 0xRRGGBB
};

// A worksheet of a Workbook, which owns it. Columns and rows are zero-based.
// Setting a cell replaces whatever it held (keeping its font colour).
// Throws SheetError for a cell outside the grid and, from SetFormula, for a
// formula that cannot be parsed (the cell is then left as it was).
// Not thread-safe; one thread uses a workbook at a time.
class Sheet {
 public:
  explicit Sheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  // Removes every cell: values, formulas and colours.
  void Clear() { cells_.clear(); }

  void SetNumber(int column, int row, double number);
  void SetText(int column, int row, std::string text);
  void SetBool(int column, int row, bool value);
  void SetFormula(int column, int row, std::string_view formula);
  void SetFontColor(int column, int row, std::uint32_t rgb);

  // The constant, or the formula's result as of the last Workbook::Calculate.
  CellValue Value(int column, int row) const;
  // The formula of the cell as stored in a file (without "="), if it has one.
  std::optional<std::string> FormulaText(int column, int row) const;
  const Cell* Find(int column, int row) const;

  // The cells held, by (row, column).
  const std::map<std::pair<int, int>, Cell>& Cells() const { return cells_; }

 private:
  friend class Workbook;
  friend class detail::Calculation;
  Cell& At(int column, int row);
  Cell* FindMutable(int column, int row);

  std::string name_;
  std::map<std::pair<int, int>, Cell> cells_;
};

}  // namespace zumar::sheet
