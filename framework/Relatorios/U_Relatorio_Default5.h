#pragma once

#include "platform/report/Aliases.h"

// TF_Relatorio_Default5: the page frame of the newer generation's printed
// listings. An A4 portrait report titled "Visualização" with a page header
// (the title label on the right, the company logo, a line) and a page
// footer (the system's name, print date and time, page number, a line).
// Derived reports add their own bands and set QRLabel1's caption.
//
// The logo is loaded once per report, the first time the report or its
// header is about to print, and only while QRImage1 is enabled; a company
// without a logo, or any failure reading it, leaves the image empty.
//
// Ownership: a component (usually owned by the application object); owns its
// bands and printables. Thread use: the UI thread. Errors: see Report.

namespace zumar {

class TF_Relatorio_Default5 : public TQuickRep {
 public:
  explicit TF_Relatorio_Default5(TComponent* AOwner);

  TQRBand* QRBand2;  // page header
  TQRLabel* QRLabel1;
  TQRImage* QRImage1;
  TQRShape* QRShape2;
  TQRBand* QRBand4;  // page footer
  TQRLabel* QRLabel4;
  TQRLabel* QRLabel5;
  TQRSysData* QRSysData1;
  TQRLabel* QRLabel6;
  TQRSysData* QRSysData2;
  TQRShape* ShapeRodape;

  void QuickRepBeforePrint(TQuickRep& Sender, bool& PrintReport);
  void QRBand2BeforePrint(TQRBand& Sender, bool& PrintBand);

 private:
  void CarregaLogotipo();
};

}  // namespace zumar
