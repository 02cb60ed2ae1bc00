/*
 * Renders small prepared documents to PDF and PNG and checks what comes out: the text read back by
 * pdftotext, the bytes, the pixel size in the PNG header, and the errors for pages or paths that
 * cannot be written. SampleDocument builds the input through a real Report with a fixed clock, so
 * two runs can be compared byte for byte. Tests that write files put them in a TempDir, which
 * removes them when the test ends.
 */
#include "platform/report/Render.h"
#include "platform/report/tests/PdfTexto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/tests/TestData.h"

namespace zumar::report {
namespace {

namespace fs = std::filesystem;

// The folder name joins the process id and the running test's name, so parallel runs do not
// collide. It must be created inside a test, because current_test_info() is null elsewhere, and
// two in one test would share the folder.
struct TempDir {
  TempDir()
      : path(fs::temp_directory_path() /
             ("zumar_report_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

Document SampleDocument(int pages, TPrinterOrientation orientation = poPortrait) {
  auto report = CreateOwned<Report>();
  report->Page.Orientation = orientation;
  // The PDF carries the print moment as its creation date, so a running clock would make two
  // renderings differ.
  report->Clock = [] { return EncodeDate(2024, 3, 15) + EncodeTime(9, 0, 0, 0).value; };
  Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 30);
  auto& title = header.Add<Label>("Titulo");
  title.Caption = "Relação de Títulos – Ação";
  title.Font.Size = 12;
  title.Font.Style = fsBold;
  header.Add<Shape>("Linha").Width = 700;
  Band& detail = report->AddBand(BandType::Detail, "Detalhe", 20);
  for (int i = 0; i < 2; ++i) {
    auto& value = detail.Add<Label>("Valor" + std::to_string(i));
    value.Caption = i == 0 ? "1.234,56" : "Emissão";
    value.Left = 10 + 200 * i;
  }
  // The layout has no dataset and is short, so further pages are copies of the first, added until
  // the count is reached.
  Document document = report->Prepare();
  while (document.PageCount() < pages) document.pages.push_back(document.pages.front());
  return document;
}

// Reads a big-endian 32-bit number. A PNG starts with an 8-byte signature, then the IHDR chunk's
// length and type, 4 bytes each, so the width is at 16 and the height at 20. Bytes 00 00 03 1A
// give 794.
std::uint32_t PngDimension(const std::vector<std::uint8_t>& png, int at) {
  return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
         (std::uint32_t(png[at + 2]) << 8) | png[at + 3];
}

TEST(Render, PdfHoldsTheTextsAsText) {
  TempDir dir;
  const fs::path pdf = dir.path / "saida.pdf";
  RenderPdf(SampleDocument(2), pdf.string());
  const std::string text = report::testing::PdfToText(pdf);
  EXPECT_NE(text.find("Relação de Títulos – Ação"), std::string::npos) << text;
  EXPECT_NE(text.find("1.234,56"), std::string::npos) << text;
  EXPECT_NE(text.find("Emissão"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << "one form feed per page";
}

TEST(Render, SameDocumentGivesTheSameBytes) {
  const std::vector<std::uint8_t> first = RenderPdfBytes(SampleDocument(2));
  const std::vector<std::uint8_t> second = RenderPdfBytes(SampleDocument(2));
  EXPECT_EQ(first, second);
  const std::string text(first.begin(), first.end());
  EXPECT_NE(text.find("20240315090000"), std::string::npos) << "creation date is the print moment";
  EXPECT_EQ(RenderPngBytes(SampleDocument(1), 0), RenderPngBytes(SampleDocument(1), 0));
}

TEST(Render, PngHasThePageSizeOfTheFormat) {
  struct Case {
    std::string name;
    TPrinterOrientation orientation;
    double dpi;
    std::uint32_t width, height;
  };
  // Sizes are millimetres / 25.4 * dpi, rounded to the nearest pixel: 210 mm at 96 dpi is 793.7,
  // so 794, and at 150 dpi 1240.2, so 1240.
  const std::vector<Case> cases = {
      {"A4 portrait at 96 dpi", poPortrait, 96, 794, 1123},
      {"A4 landscape at 96 dpi", poLandscape, 96, 1123, 794},
      {"A4 portrait at 150 dpi", poPortrait, 150, 1240, 1754},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> png =
        RenderPngBytes(SampleDocument(1, c.orientation), 0, c.dpi);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(PngDimension(png, 16), c.width);
    EXPECT_EQ(PngDimension(png, 20), c.height);
  }
}

TEST(Render, RefusesWhatCannotBeWritten) {
  TempDir dir;
  EXPECT_THROW(RenderPdf(Document{}, (dir.path / "vazio.pdf").string()), EReportError);
  EXPECT_THROW(RenderPdf(SampleDocument(1), (dir.path / "nao" / "existe.pdf").string()),
               EReportError);
  // Page indexes count from 0, so 1 is already past the end of a one-page document.
  EXPECT_THROW(RenderPngBytes(SampleDocument(1), 1), EReportError);
  EXPECT_THROW(RenderPngBytes(SampleDocument(1), -1), EReportError);
  EXPECT_THROW(RenderPng(SampleDocument(1), 0, (dir.path / "nao" / "existe.png").string()),
               EReportError);
}

TEST(Render, DrawsAPictureOnThePage) {
  auto report = CreateOwned<Report>();
  Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 60);
  Picture red;
  red.width = 4;
  red.height = 4;
  red.pixels.assign(16, 0xFF0000);
  auto& image = header.Add<Image>("Logo");
  image.Stretch = true;
  image.Width = image.Height = 40;
  image.SetPicture(red);
  const Document document = report->Prepare();
  TempDir dir;
  const fs::path png = dir.path / "logo.png";
  RenderPng(document, 0, png.string());
  EXPECT_TRUE(fs::exists(png));
  // The image sits at the margin: 10 mm = 38 units from the corner.
  ASSERT_EQ(document.pages[0].ops.size(), 1u);
  EXPECT_NEAR(document.pages[0].ops[0].image.left, 37.8, 0.1);
}

}  // namespace
}  // namespace zumar::report
