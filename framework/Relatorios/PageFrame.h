#pragma once

#include <string>

#include "platform/base/TDateTime.h"
#include "platform/report/Aliases.h"

// The page frame both generations of base reports share: the header with
// title, logo and line, the footer with the system's name, print date and
// time and page number. Internal to the base reports.

namespace zumar::relatorios {

struct PageFrame {
  TQRBand* header;
  TQRLabel* title;
  TQRImage* logo;
  TQRShape* header_line;
  TQRBand* footer;
  TQRLabel* system_name;
  TQRLabel* date_caption;
  TQRSysData* date;
  TQRLabel* page_caption;
  TQRSysData* page;
  TQRShape* footer_line;
};

struct PageFrameNames {
  const char* header_line;
  const char* footer_line;
  const char* system_name;
};

PageFrame BuildPageFrame(TQuickRep& report, const PageFrameNames& names);

// Loads the company logo into the image once per report (the image's tag
// marks it loaded) while the image is enabled; no logo or any failure leaves
// it empty.
void CarregaLogotipo(TQRImage& image);

// The moment a report prints, for its print date: the program's day, the
// server's, as every date the screens show; the machine's clock only for a
// report built where no database is bound (as apart from the screens).
TDateTime MomentoDeEmissao();

}  // namespace zumar::relatorios
