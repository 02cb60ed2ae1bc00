#include "platform/report/Viewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace zumar::report {
namespace {

Document Pages(int count) {
  Document document;
  for (int i = 0; i < count; ++i) {
    DocumentPage page;
    page.width = 794;
    page.height = 1123;
    document.pages.push_back(page);
  }
  return document;
}

struct ViewerFixture : ::testing::Test {
  ViewerFixture() : viewer(CreateOwned<TppViewer>()) {
    viewer->SetBounds(0, 0, 854, 600);
    viewer->OnPageChange = [this](TObject*) { page_changes.push_back(viewer->AbsolutePageNo()); };
    viewer->OnStatusChange = [this](TObject*) { statuses.push_back(viewer->Status()); };
    viewer->ShowDocument(Pages(5));
  }
  Owned<TppViewer> viewer;
  std::vector<int> page_changes;
  std::vector<std::string> statuses;
};

TEST_F(ViewerFixture, OpensOnTheFirstPageAndSaysWhereItIs) {
  EXPECT_EQ(viewer->AbsolutePageNo(), 1);
  EXPECT_EQ(viewer->PageCount(), 5);
  EXPECT_EQ(viewer->Status(), "Página 1 de 5");
  EXPECT_EQ(page_changes, std::vector<int>{1});
}

TEST_F(ViewerFixture, TurnsPagesAndStaysInsideTheReport) {
  struct Step {
    std::string name;
    void (*action)(TppViewer&);
    int page;
  };
  const std::vector<Step> steps = {
      {"prior on the first", [](TppViewer& v) { v.PriorPage(); }, 1},
      {"next", [](TppViewer& v) { v.NextPage(); }, 2},
      {"last", [](TppViewer& v) { v.LastPage(); }, 5},
      {"next on the last", [](TppViewer& v) { v.NextPage(); }, 5},
      {"go to 3", [](TppViewer& v) { v.GotoPage(3); }, 3},
      {"go to 0", [](TppViewer& v) { v.GotoPage(0); }, 1},
      {"go to 99", [](TppViewer& v) { v.GotoPage(99); }, 5},
      {"go to -4", [](TppViewer& v) { v.GotoPage(-4); }, 1},
      {"first", [](TppViewer& v) { v.FirstPage(); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.action(*viewer);
    EXPECT_EQ(viewer->AbsolutePageNo(), s.page);
    EXPECT_EQ(page_changes.back(), s.page);
  }
}

TEST_F(ViewerFixture, ZoomSetsTheScaleAndTheScrollRange) {
  struct Case {
    std::string name;
    TppZoomSettingType setting;
    int percentage;
    double scale;
  };
  const std::vector<Case> cases = {
      {"page width", zsPageWidth, 0, (854.0 - 60) / 794},
      {"whole page", zsWholePage, 0, (600.0 - 60) / 1123},
      {"50%", zsPercentage, 50, 0.5},
      {"150%", zsPercentage, 150, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.setting == zsPercentage) {
      viewer->SetZoomPercentage(c.percentage);
    } else {
      viewer->SetZoomSetting(c.setting);
    }
    EXPECT_NEAR(viewer->Scale(), c.scale, 1e-9);
    EXPECT_EQ(viewer->VertScrollBar().Range, static_cast<int>(std::lround(1123 * c.scale)) + 60);
  }
}

TEST_F(ViewerFixture, ScrollPositionStaysBetweenTopAndBottom) {
  viewer->SetZoomPercentage(100);
  viewer->SetVertPosition(-10);
  EXPECT_EQ(viewer->VertScrollBar().Position, 0);
  viewer->SetVertPosition(100000);
  EXPECT_EQ(viewer->VertScrollBar().Position, 1123 + 60 - 600);
  EXPECT_EQ(viewer->VertBottom(), 1123 + 60 - 600);
  viewer->SetZoomSetting(zsWholePage);
  EXPECT_EQ(viewer->VertBottom(), 0) << "a page that fits has its bottom at the top";
}

TEST(Viewer, GeneratesTheReportItShows) {
  auto report = CreateOwned<Report>();
  report->AddBand(BandType::PageHeader, "Cabecalho", 20).Add<Label>("Titulo").Caption = "Título";
  auto viewer = CreateOwned<TppViewer>();
  viewer->SetReport(report.get());
  EXPECT_EQ(viewer->PageCount(), 0);
  viewer->PrintToDevices();
  ASSERT_EQ(viewer->PageCount(), 1);
  EXPECT_EQ(viewer->CurrentPage()->Texts(), std::vector<std::string>{"Título"});
}

// A long report opens with the pages around the first one drawn; a page far
// on is laid out again when shown, as the whole report prints it and at the
// moment of the first generation.
TEST(Viewer, ALongReportDrawsOnlyThePagesAroundTheOneShown) {
  auto report = CreateOwned<Report>();
  int clock_reads = 0;
  report->Clock = [&] { return EncodeDate(2026, 12, 17) + ++clock_reads; };
  report->AddBand(BandType::PageHeader, "Cabecalho", 20).Add<SysData>("Data").Data =
      SysDataKind::Date;
  auto& numero = report->AddBand(BandType::PageFooter, "Rodape", 20).Add<SysData>("Pagina");
  numero.Data = SysDataKind::PageNumber;
  auto& linha = report->AddBand(BandType::Detail, "Linha", 20).Add<Label>("Texto");
  linha.Caption = "linha";
  // A detail band without a dataset prints once: a tall one makes pages.
  report->Bands(2).Height = 1000;
  for (int i = 0; i < 120; ++i) report->AddBand(BandType::Detail, "", 1000);
  auto viewer = CreateOwned<TppViewer>();
  viewer->SetReport(report.get());
  viewer->PrintToDevices();
  const int pages = viewer->PageCount();
  ASSERT_GT(pages, 2 * TppViewer::kPagesAround + 2);
  EXPECT_TRUE(viewer->GetDocument().pages[pages - 1].ops.empty());
  EXPECT_EQ(viewer->CurrentPage()->Texts(), (std::vector<std::string>{"18/12/2026", "linha", "1"}));
  viewer->LastPage();
  EXPECT_EQ(viewer->AbsolutePageNo(), pages);
  EXPECT_EQ(viewer->CurrentPage()->Texts(),
            (std::vector<std::string>{"18/12/2026", std::to_string(pages)}));
  EXPECT_EQ(viewer->Status(), "Página " + std::to_string(pages) + " de " + std::to_string(pages));
  EXPECT_EQ(clock_reads, 1);
  viewer->FirstPage();
  EXPECT_EQ(viewer->CurrentPage()->Texts(), (std::vector<std::string>{"18/12/2026", "linha", "1"}));
}

}  // namespace
}  // namespace zumar::report
