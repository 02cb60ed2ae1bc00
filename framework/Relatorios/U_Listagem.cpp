/*
 * Older listing: adds a column header and a detail band to the inherited page frame, then fills
 * them through CriaColunas with the older rules. The grid overload reduces the grid and calls the
 * other.
 */
#include "framework/Relatorios/U_Listagem.h"

#include "platform/ui/Grids.h"

namespace zumar {

TF_Listagem* F_Listagem = nullptr;

TF_Listagem::TF_Listagem(TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
  ColumnHeaderBand1 = &AddBand(report::BandType::ColumnHeader, "ColumnHeaderBand1", 20);
  DetailBand1 = &AddBand(report::BandType::Detail, "DetailBand1", 17);
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
  CriaRelatorio(relatorios::GridDataSet(*Grid), relatorios::GridColumns(*Grid));
}

void TF_Listagem::CriaRelatorio(TDataSet* dataset,
                                const std::vector<relatorios::GridColumnInfo>& columns) {
  // The braces fill ListingBands by position: report, header band, detail band, footer items.
  relatorios::CriaColunas(
      {this, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, dataset,
      columns, relatorios::GridKind::DBGrid, relatorios::Generation::Older);
}

}  // namespace zumar
