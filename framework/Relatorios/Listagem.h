#pragma once

#include <string>
#include <vector>

#include "platform/report/Aliases.h"
#include "platform/ui/Types.h"

// The run-time construction both listings share: one header label and one
// field text per grid column, placed side by side, the page turned to
// landscape when a column does not fit in portrait, and a column that still
// does not fit left out. Internal to the listings; the grids' overloads of
// CriaRelatorio reduce a grid to this description.

namespace zumar {
class TDataSet;
class TDBGrid;
class TcxCustomGridTableView;
}  // namespace zumar

namespace zumar::relatorios {

// Where the columns come from: a plain data grid or one of the grid
// library's views, which differ in which columns print and how they align.
enum class GridKind { DBGrid, TableView, BandedView };

// What a listing needs of one grid column.
struct GridColumnInfo {
  std::string caption;  // the column title
  int width = 64;
  bool visible = true;
  TAlignment alignment = taLeftJustify;        // of the column's cells
  TAlignment title_alignment = taLeftJustify;  // of its title
  std::string field_name;
};

enum class Generation { Older, Newer };

struct ListingBands {
  TQuickRep* report;
  TQRBand* column_header;
  TQRBand* detail;
  // QRLabel5, QRSysData1, QRLabel6 and QRSysData2: moved right when the page turns.
  std::vector<report::Item*> footer_items;
};

// The design units a page gains when it turns from A4 portrait to landscape.
inline constexpr double kLandscapeShift = 328;
// Space the report library leaves between a new printable and the rightmost one.
inline constexpr double kColumnGap = 10;

// What the listings read of a grid and of a view of the grid library.
TDataSet* GridDataSet(const TDBGrid& grid);
std::vector<GridColumnInfo> GridColumns(const TDBGrid& grid);
TDataSet* ViewDataSet(TcxCustomGridTableView& view);
std::vector<GridColumnInfo> ViewColumns(const TcxCustomGridTableView& view);

// Builds the listing's columns (CriaRelatorio's steps); nothing without a dataset.
void CriaColunas(const ListingBands& bands, TDataSet* dataset,
                 const std::vector<GridColumnInfo>& columns, GridKind kind, Generation generation);

}  // namespace zumar::relatorios
