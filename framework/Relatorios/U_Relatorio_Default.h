#pragma once

#include "platform/report/Aliases.h"

// TF_Relatorio_Default: the page frame of the older generation's printed
// listings; the same frame as TF_Relatorio_Default5 with QRShape1 as the
// header line, QRShape2 as the footer line and the footer text without a
// leading blank. Its report event loads the logo once per report, as the
// newer frame does.
//
// Ownership, threads and errors as TF_Relatorio_Default5.

namespace zumar {

class TF_Relatorio_Default : public TQuickRep {
 public:
  explicit TF_Relatorio_Default(TComponent* AOwner);

  TQRBand* QRBand2;  // page header
  TQRLabel* QRLabel1;
  TQRImage* QRImage1;
  TQRShape* QRShape1;
  TQRBand* QRBand4;  // page footer
  TQRLabel* QRLabel4;
  TQRLabel* QRLabel5;
  TQRSysData* QRSysData1;
  TQRLabel* QRLabel6;
  TQRSysData* QRSysData2;
  TQRShape* QRShape2;

  void F_Relatorio_DefaultBeforePrint(TQuickRep& Sender, bool& PrintReport);

 private:
  void CarregaLogotipo();
};

}  // namespace zumar
