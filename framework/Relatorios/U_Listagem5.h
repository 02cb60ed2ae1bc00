#pragma once

#include <vector>

#include "framework/Relatorios/Listagem.h"
#include "framework/Relatorios/U_Relatorio_Default5.h"

// TF_Listagem5: the newer generation's printed listing of what a list
// screen's grid shows, built at run time: one column per grid column under
// the page frame of TF_Relatorio_Default5. Every column of a plain grid or a
// table view prints, only the visible ones of a banded view; numbers (and in
// the views also texts and dates) are right-justified. A listing too wide
// for portrait turns to landscape; columns that still do not fit are left out.
//
// Use: create it (owner the application object) into F_Listagem5, call
// CriaRelatorio, set QRLabel1's caption, Preview, free it.
// Ownership, threads and errors as the base report.

namespace zumar {

class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  explicit TF_Listagem5(TComponent* AOwner);

  TQRBand* ColumnHeaderBand1;
  TQRBand* DetailBand1;

  void CriaRelatorio(TDBGrid* Grid);
  void CriaRelatorio(TcxGridDBTableView* cxGridTV);
  void CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV);
  // A grid described column by column: what the grid overloads hand over.
  void CriaRelatorio(TDataSet* dataset, const std::vector<relatorios::GridColumnInfo>& columns,
                     relatorios::GridKind kind);
};

// The listing being built and previewed.
extern TF_Listagem5* F_Listagem5;

}  // namespace zumar
