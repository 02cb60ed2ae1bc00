/*
 * Turns a grid's column descriptions into report items: a title label in the column header band
 * and a field text in the detail band. GridColumns and ViewColumns reduce the two grid families to
 * the same GridColumnInfo list; CriaColunas walks it in order, filters with PrintsColumn and hands
 * the rest to AdicionaColuna. What passes from one column to the next lives in the bands and the
 * page: a column starts from the rightmost item already placed, and a turn to landscape holds for
 * the columns after it. The order of the list therefore decides both positions and what still
 * fits.
 */
#include "framework/Relatorios/Listagem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TField.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Grids.h"

namespace zumar::relatorios {
namespace {

bool PrintsColumn(const GridColumnInfo& column, GridKind kind, Generation generation) {
  if (generation == Generation::Older) return column.visible;
  return kind != GridKind::BandedView || column.visible;
}

// The newer listing right-justifies numbers; the grid library's views also
// texts and dates, as their columns were drawn.
bool RightJustified(const TField* field, GridKind kind) {
  // A column whose field name the dataset does not know arrives here as null and stays
  // left-justified.
  if (!field) return false;
  switch (field->DataType()) {
    case ftInteger:
    case ftFloat:
    case ftCurrency:
      return true;
    case ftString:
    case ftDateTime:
      return kind != GridKind::DBGrid;
    default:
      return false;
  }
}

// A title is printed whole: a column narrower than its title's longest word
// widens to that word, and the title takes as many lines as its words need,
// the header band growing to hold them.
void TituloInteiro(TQRLabel& header, TQRBand& band) {
  const report::FontSpec fonte{header.Font.Size, Has(header.Font.Style, fsBold),
                               Has(header.Font.Style, fsItalic)};
  double palavra = 0;
  // The bound includes size() so that an empty caption still makes one pass. For "Saldo a
  // Vincular" (16 characters) words start at 0, 6 and 8; the last sets inicio to 17, which ends
  // the loop.
  for (std::size_t inicio = 0; inicio <= header.Caption.size();) {
    std::size_t fim = header.Caption.find(' ', inicio);
    if (fim == std::string::npos) fim = header.Caption.size();
    palavra = std::max(
        palavra,
        report::TextWidth(std::string_view(header.Caption).substr(inicio, fim - inicio), fonte));
    inicio = fim + 1;
  }
  // The width must be final before WrapText runs, since the line count below depends on it.
  header.Width = std::max(header.Width, std::ceil(palavra));
  const auto linhas = report::WrapText(header.Caption, fonte, header.Width, true);
  header.WordWrap = true;
  header.Height = std::max(
      header.Height, std::ceil(static_cast<double>(linhas.size()) * report::LineHeight(fonte)));
  // Taking the maximum keeps the height that a taller title of an earlier column already gave the
  // band.
  band.Height = std::max(band.Height, header.Top + header.Height);
}

void AdicionaColuna(const ListingBands& bands, TDataSet* dataset, const GridColumnInfo& column,
                    GridKind kind, Generation generation) {
  TQRBand& header_band = *bands.column_header;
  TQRBand& detail_band = *bands.detail;
  // Both left edges are read before anything is added, while the bands hold just the earlier
  // columns. The first column starts at 10; after one of width 400 the next starts at 420.
  const double header_left =
      header_band.ItemCount() ? header_band.RightmostEdge() + kColumnGap : kColumnGap;
  const double detail_left =
      detail_band.ItemCount() ? detail_band.RightmostEdge() + kColumnGap : kColumnGap;

  TQRLabel& header = header_band.Add<TQRLabel>("");
  header.AutoSize = false;
  header.Caption = column.caption;
  header.Width = column.width;
  header.Left = header_left;
  header.Font.Style = fsBold;
  header.Transparent = true;
  TituloInteiro(header, header_band);

  TQRDBText& text = detail_band.Add<TQRDBText>("");
  text.AutoSize = false;
  text.DataSet = dataset;
  text.DataField = column.field_name;
  // Copied after TituloInteiro, so a column widened for its title widens its cells too.
  text.Width = header.Width;
  text.Left = kind == GridKind::BandedView ? detail_left : header.Left;

  if (generation == Generation::Older) {
    header.Alignment = column.title_alignment;
    text.Alignment = column.alignment;
  } else {
    const TAlignment alignment = RightJustified(dataset->FindField(column.field_name), kind)
                                     ? taRightJustify
                                     : taLeftJustify;
    header.Alignment = alignment;
    text.Alignment = alignment;
  }

  TQuickRep& report = *bands.report;
  // Testing for portrait makes the turn, and with it the footer shift, happen at most once per
  // listing; a second shift would add another 328 units.
  if (text.Left + text.Width > detail_band.Width() &&
      report.Page.Orientation == report::poPortrait) {
    report.Page.Orientation = report::poLandscape;
    if (kind != GridKind::BandedView) {
      for (report::Item* item : bands.footer_items) item->Left += kLandscapeShift;
    }
  }
  // The width is asked for again because the page may just have turned. Label and text leave
  // together to keep the bands in step, and their space is free for a narrower column later in the
  // list.
  if (text.Left + text.Width > detail_band.Width()) {
    header_band.Remove(header);
    detail_band.Remove(text);
  }
}

}  // namespace

TDataSet* GridDataSet(const TDBGrid& grid) {
  return grid.DataSet();
}

std::vector<GridColumnInfo> GridColumns(const TDBGrid& grid) {
  std::vector<GridColumnInfo> columns;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    const TColumn& c = *grid.Columns(i);
    columns.push_back(
        {c.Title.Caption, c.Width, c.Visible, c.Alignment, c.Title.Alignment, c.FieldName});
  }
  return columns;
}

TDataSet* ViewDataSet(TcxCustomGridTableView& view) {
  // A view whose data controller is not a database one, or has no data source, yields null, and
  // CriaColunas then builds no columns.
  auto* controller = dynamic_cast<TcxDBDataController*>(&view.DataController());
  if (!controller || !controller->DataSource()) return nullptr;
  return controller->DataSource()->DataSet();
}

std::vector<GridColumnInfo> ViewColumns(const TcxCustomGridTableView& view) {
  std::vector<GridColumnInfo> columns;
  for (int i = 0; i < view.ColumnCount(); ++i) {
    const TcxGridColumn& c = *view.Columns(i);
    // Both alignments are placeholders: views go to the newer generation, which aligns by field
    // type.
    columns.push_back({c.Caption, c.Width, c.Visible, taLeftJustify, taLeftJustify, c.FieldName});
  }
  return columns;
}

void CriaColunas(const ListingBands& bands, TDataSet* dataset,
                 const std::vector<GridColumnInfo>& columns, GridKind kind, Generation generation) {
  // Assigned ahead of the check, so a null dataset also replaces whatever the report held before.
  bands.report->DataSet = dataset;
  if (!dataset) return;
  for (const GridColumnInfo& column : columns) {
    if (PrintsColumn(column, kind, generation))
      AdicionaColuna(bands, dataset, column, kind, generation);
  }
}

}  // namespace zumar::relatorios
