#pragma once

#include <vector>

#include "framework/Relatorios/Listagem.h"
#include "framework/Relatorios/U_Relatorio_Default.h"

// TF_Listagem: the older generation's printed listing of a list screen's
// grid: one column per visible grid column, the header taking the title's
// alignment and the field text the column's, under the page frame of
// TF_Relatorio_Default. Turns to landscape and leaves out columns as
// TF_Listagem5 does.
//
// Ownership, threads and errors as the base report.

namespace zumar {

class TDBGrid;

class TF_Listagem : public TF_Relatorio_Default {
 public:
  explicit TF_Listagem(TComponent* AOwner);

  TQRBand* ColumnHeaderBand1;
  TQRBand* DetailBand1;

  void CriaRelatorio(TDBGrid* Grid);
  // A grid described column by column: what the grid overload hands over.
  void CriaRelatorio(TDataSet* dataset, const std::vector<relatorios::GridColumnInfo>& columns);
};

extern TF_Listagem* F_Listagem;

}  // namespace zumar
