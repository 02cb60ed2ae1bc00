/*
 * Builds the newer page frame in the constructor and keeps pointers to its items. Two print
 * events, the report's and the header band's, both lead to the logo loader.
 */
#include "framework/Relatorios/U_Relatorio_Default5.h"

#include "framework/Relatorios/PageFrame.h"

namespace zumar {

TF_Relatorio_Default5::TF_Relatorio_Default5(TComponent* AOwner) : TQuickRep(AOwner) {
  const relatorios::PageFrame f = relatorios::BuildPageFrame(
      *this, {"QRShape2", "ShapeRodape", " ZUMAR - Sistemas Corporativos"});
  QRBand2 = f.header;
  QRLabel1 = f.title;
  QRImage1 = f.logo;
  QRShape2 = f.header_line;
  QRBand4 = f.footer;
  QRLabel4 = f.system_name;
  QRLabel5 = f.date_caption;
  QRSysData1 = f.date;
  QRLabel6 = f.page_caption;
  QRSysData2 = f.page;
  ShapeRodape = f.footer_line;
  BeforePrint = [this](TQuickRep& Sender, bool& PrintReport) {
    QuickRepBeforePrint(Sender, PrintReport);
  };
  // Whichever event comes first loads the logo; the image's tag turns the later one, and repeats
  // on further pages, into a no-op.
  QRBand2->BeforePrint = [this](TQRBand& Sender, bool& PrintBand) {
    QRBand2BeforePrint(Sender, PrintBand);
  };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TQuickRep&, bool&) {
  CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(TQRBand&, bool&) {
  CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo() {
  relatorios::CarregaLogotipo(*QRImage1);
}

}  // namespace zumar
