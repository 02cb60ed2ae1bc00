/*
 * Newer listing: adds a column header and a detail band to the inherited page frame and fills them
 * through CriaColunas. The three grid overloads differ in how they read their source and in the
 * GridKind they pass; that kind then decides which columns print, how they align and whether the
 * footer moves.
 */
#include "framework/Relatorios/U_Listagem5.h"

#include "platform/ui/CxGrid.h"
#include "platform/ui/Grids.h"

namespace zumar {

TF_Listagem5* F_Listagem5 = nullptr;

TF_Listagem5::TF_Listagem5(TComponent* AOwner) : TF_Relatorio_Default5(AOwner) {
  ColumnHeaderBand1 = &AddBand(report::BandType::ColumnHeader, "ColumnHeaderBand1", 20);
  DetailBand1 = &AddBand(report::BandType::Detail, "DetailBand1", 17);
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) {
  CriaRelatorio(relatorios::GridDataSet(*Grid), relatorios::GridColumns(*Grid),
                relatorios::GridKind::DBGrid);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* cxGridTV) {
  CriaRelatorio(relatorios::ViewDataSet(*cxGridTV), relatorios::ViewColumns(*cxGridTV),
                relatorios::GridKind::TableView);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV) {
  CriaRelatorio(relatorios::ViewDataSet(*cxGridBDTV), relatorios::ViewColumns(*cxGridBDTV),
                relatorios::GridKind::BandedView);
}

void TF_Listagem5::CriaRelatorio(TDataSet* dataset,
                                 const std::vector<relatorios::GridColumnInfo>& columns,
                                 relatorios::GridKind kind) {
  // The four footer items come from the base constructor, which has already run; CriaColunas
  // shifts them if the page turns.
  relatorios::CriaColunas(
      {this, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, dataset,
      columns, kind, relatorios::Generation::Newer);
}

}  // namespace zumar
