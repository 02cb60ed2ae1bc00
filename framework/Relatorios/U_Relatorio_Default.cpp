/*
 * Builds the older page frame in the constructor, keeps pointers to its items, and loads the logo
 * when the report is about to print.
 */
#include "framework/Relatorios/U_Relatorio_Default.h"

#include "framework/Relatorios/PageFrame.h"

namespace zumar {

TF_Relatorio_Default::TF_Relatorio_Default(TComponent* AOwner) : TQuickRep(AOwner) {
  // The names go in the order header line, footer line, footer text.
  const relatorios::PageFrame f =
      relatorios::BuildPageFrame(*this, {"QRShape1", "QRShape2", "ZUMAR - Sistemas Corporativos"});
  QRBand2 = f.header;
  QRLabel1 = f.title;
  QRImage1 = f.logo;
  QRShape1 = f.header_line;
  QRBand4 = f.footer;
  QRLabel4 = f.system_name;
  QRLabel5 = f.date_caption;
  QRSysData1 = f.date;
  QRLabel6 = f.page_caption;
  QRSysData2 = f.page;
  QRShape2 = f.footer_line;
  // The handler captures this, so it is valid just as long as the report object.
  BeforePrint = [this](TQuickRep& Sender, bool& PrintReport) {
    F_Relatorio_DefaultBeforePrint(Sender, PrintReport);
  };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TQuickRep&, bool&) {
  CarregaLogotipo();
}

void TF_Relatorio_Default::CarregaLogotipo() {
  relatorios::CarregaLogotipo(*QRImage1);
}

}  // namespace zumar
