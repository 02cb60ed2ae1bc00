/*
 * Builds the header and footer that both base reports share and supplies their print moment and
 * logo. BuildPageFrame creates the items and returns plain pointers to them, which the base
 * constructors copy into their own fields. CarregaLogotipo runs later, from print events, and
 * keeps its loaded mark in the image itself.
 */
#include "framework/Relatorios/PageFrame.h"

#include "framework/Relatorios/Logotipo.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"

namespace zumar::relatorios {

PageFrame BuildPageFrame(TQuickRep& report, const PageFrameNames& names) {
  report.ReportTitle = "Visualização";
  // The function is assigned, not its result, so the moment is not fixed while the frame is being
  // built.
  report.Clock = MomentoDeEmissao;
  const double width = report.PrintableWidth();
  PageFrame f{};
  f.header = &report.AddBand(report::BandType::PageHeader, "QRBand2", 64);
  f.logo = &f.header->Add<TQRImage>("QRImage1");
  f.logo->Left = 0;
  f.logo->Top = 0;
  f.logo->Width = 160;
  f.logo->Height = 56;
  f.logo->Stretch = true;
  f.title = &f.header->Add<TQRLabel>("QRLabel1");
  f.title->Caption = "Título do Relatório";
  f.title->Alignment = taRightJustify;
  // The label's right edge meets the printable width, so its right-justified text ends at the
  // margin.
  f.title->Left = width - 400;
  f.title->Top = 18;
  f.title->Width = 400;
  f.title->Height = 22;
  f.title->Font.Size = 14;
  f.title->Font.Style = fsBold;
  f.header_line = &f.header->Add<TQRShape>(names.header_line);
  f.header_line->Kind = report::ShapeKind::HorizontalLine;
  f.header_line->Left = 0;
  f.header_line->Top = 58;
  f.header_line->Width = width;
  f.header_line->Height = 6;

  f.footer = &report.AddBand(report::BandType::PageFooter, "QRBand4", 24);
  f.footer_line = &f.footer->Add<TQRShape>(names.footer_line);
  f.footer_line->Kind = report::ShapeKind::HorizontalLine;
  f.footer_line->Left = 0;
  f.footer_line->Top = 0;
  f.footer_line->Width = width;
  f.footer_line->Height = 4;
  auto caption = [&](const char* name, const char* text, double left) {
    TQRLabel& label = f.footer->Add<TQRLabel>(name);
    label.Caption = text;
    label.Left = left;
    label.Top = 7;
    label.Font.Size = 7;
    return &label;
  };
  f.system_name = caption("QRLabel4", names.system_name, 0);
  f.date_caption = caption("QRLabel5", "Emissão:", 440);
  f.date = &f.footer->Add<TQRSysData>("QRSysData1");
  f.date->Data = report::SysDataKind::DateTime;
  f.date->Left = 486;
  f.date->Top = 7;
  f.date->Font.Size = 7;
  f.page_caption = caption("QRLabel6", "Página:", 630);
  f.page = &f.footer->Add<TQRSysData>("QRSysData2");
  f.page->Data = report::SysDataKind::PageNumber;
  f.page->Left = 672;
  f.page->Top = 7;
  f.page->Font.Size = 7;
  return f;
}

TDateTime MomentoDeEmissao() {
  // The lookup comes first so that the server is asked for its date only where the database is
  // registered.
  if (TDatabase::FindDatabase(kDataBase) == nullptr) return SystemNow();
  return GetDataServidor();
}

void CarregaLogotipo(TQRImage& image) {
  // A disabled image returns before the tag is set, so enabling it later still lets the logo load.
  if (!image.Enabled || image.Tag != 0) return;
  // Marked before the attempt, so a missing logo or a failed read is not tried again at the next
  // print event.
  image.Tag = 1;
  try {
    const auto bytes = LogotipoEmpresa();
    if (bytes && !bytes->empty()) {
      image.LoadFromBytes(*bytes);
    } else {
      image.Clear();
    }
  } catch (...) {
    // The logo never stops a report: whatever went wrong, it prints without one.
    image.Clear();
  }
}

}  // namespace zumar::relatorios
