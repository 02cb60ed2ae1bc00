#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zumar::sheet {

// Excel 2007's grid: 16384 columns (A..XFD) and 1048576 rows.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 1048576;

// A cell of a sheet, zero-based. A plain value type.
struct CellAddress {
  int sheet = 0;
  int column = 0;
  int row = 0;
  friend auto operator<=>(const CellAddress&, const CellAddress&) = default;
};

// A reference as written in a formula: an optional sheet name, a column and
// row (zero-based) each either relative or absolute ("$").
struct CellRef {
  std::string sheet;  // empty: the formula's own sheet
  int column = 0;
  int row = 0;
  bool absoluteColumn = false;
  bool absoluteRow = false;
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// "A" for 0, "Z" for 25, "AA" for 26.
std::string ColumnLetters(int column);
// The column of letters "A".."XFD" in any case; no value past XFD or for
// anything that is not letters.
std::optional<int> ColumnFromLetters(std::string_view letters);
// Reads "B2", "$B$2", "b$2" (without sheet); no value when the text is not a
// whole cell reference inside the grid.
std::optional<CellRef> ParseCellRef(std::string_view text);
// Writes "$B$2" / "B2" with the sheet prefix when there is one, quoting sheet
// names that need it ("'My Sheet'!A1").
std::string FormatCellRef(const CellRef& ref);
// The sheet prefix of a reference: "Sheet1!" or "'My Sheet'!".
std::string SheetPrefix(std::string_view sheet);

}  // namespace zumar::sheet
