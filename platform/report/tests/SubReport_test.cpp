/*
 * Prints receipts whose detail band holds a sub-report and checks that the child rows land inside
 * the right parent row. Receipts wires two queries on the same table: for a parent row, the
 * detail's BeforePrint reopens the child query, then the sub-report prints its rows and a sum, and
 * a closing band follows. BodyTexts takes the texts out of the document and Expected builds the
 * list they should match. The tests vary the child counts to cover empty children, stretching,
 * page breaks, indentation, errors and PDF output.
 */
#include "platform/report/SubReport.h"
#include "platform/report/tests/PdfTexto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/EDatabaseError.h"
#include "platform/report/Aliases.h"
#include "platform/report/Render.h"
#include "platform/report/tests/TestData.h"

namespace zumar::report {
namespace {

using testing::ItemsDatabase;

// A receipt-like report: one detail per parent row with a caption, a
// sub-report listing the child rows chosen for that parent, and a closing
// band after it. The child query is reopened by the parent's BeforePrint,
// as the screens do.
struct Receipts {
  // The database must be open for as long as the report is printed.
  Receipts(ItemsDatabase& /*open*/, std::vector<int> child_rows)
      : report(CreateOwned<Report>()), counts(std::move(child_rows)) {
    // Both queries find the database by this name, so an ItemsDatabase must be alive while they
    // are open.
    parent.DatabaseName = child.DatabaseName = "Report_Test_Base";
    // One parent row per entry of counts: codes 1 to counts.size().
    parent.SQL.Add("SELECT CODIGO, NOME FROM ITENS WHERE CODIGO <= " +
                   std::to_string(counts.size()) + " ORDER BY CODIGO");
    report->DataSet = &parent;
    Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 30);
    header.Add<Label>("Titulo").Caption = "Recibos";
    Band& detail = report->AddBand(BandType::Detail, "Detalhe", 40);
    auto& name = detail.Add<DBText>("Recibo");
    name.DataSet = &parent;
    name.DataField = "NOME";
    name.Width = 200;
    // The event captures this, so a Receipts must stay where it was built: a copy or move would
    // leave it pointing at the old object.
    detail.BeforePrint = [this](Band&, bool&) {
      const int code = parent.FieldByName("CODIGO").AsInteger();
      child.Close();
      child.SQL.Clear();
      // Codes start at 1 and the vector at 0. With counts {3, 0, 2}, parent 2 asks for CODIGO <= 0
      // and gets no rows. The table needs at least as many rows as the largest count.
      child.SQL.Add("SELECT CODIGO, NOME FROM ITENS WHERE CODIGO <= " +
                    std::to_string(counts[code - 1]) + " ORDER BY CODIGO");
      child.Open();
    };
    auto& sub = detail.Add<TppSubReport>("Formas");
    // The child starts 20 units down its 40-unit band, under the receipt's name. Its own bands are
    // 20 units high, so it outgrows the parent band from the first row on.
    sub.Top = 20;
    sub.Left = 30;
    sub.Child().DataSet = &child;
    Band& forms = sub.Child().AddBand(BandType::Detail, "DetalheFormas", 20);
    auto& form = forms.Add<DBText>("Forma");
    form.DataSet = &child;
    form.DataField = "NOME";
    form.Width = 300;
    Band& total = sub.Child().AddBand(BandType::Summary, "ResumoFormas", 20);
    auto& sum = total.Add<DBCalc>("TotalFormas");
    sum.DataSet = &child;
    sum.DataField = "CODIGO";
    sum.DisplayFormat = "0";
    // A second Detail band prints for the same parent row, after the first one with its
    // sub-report.
    Band& closing = report->AddBand(BandType::Detail, "Fecho", 20);
    closing.Add<Label>("Local").Caption = "Local e data";
    Band& footer = report->AddBand(BandType::PageFooter, "Rodape", 20);
    footer.Add<SysData>("Pagina").Data = SysDataKind::PageNumber;
  }
  // The queries are closed here while the test's ItemsDatabase, declared before the Receipts, is
  // still open.
  ~Receipts() {
    child.Close();
    parent.Close();
  }

  TQuery parent, child;
  Owned<Report> report;
  std::vector<int> counts;
};

// Drops the page title and texts made only of digits, which are the page numbers and child sums.
// What stays is the sequence of names and closing lines, independent of where the pages break.
std::vector<std::string> BodyTexts(const Document& document) {
  std::vector<std::string> texts;
  for (const DocumentPage& page : document.pages) {
    for (const std::string& t : page.Texts()) {
      if (t != "Recibos" && t.find_first_not_of("0123456789") != std::string::npos)
        texts.push_back(t);
    }
  }
  return texts;
}

// Parent and child rows read the same table, so both say "Item n". Counts {0, 2} give Item 1,
// Local e data, Item 2, Item 1, Item 2, Local e data.
std::vector<std::string> Expected(const std::vector<int>& counts) {
  std::vector<std::string> texts;
  for (std::size_t p = 0; p < counts.size(); ++p) {
    texts.push_back("Item " + std::to_string(p + 1));
    for (int c = 1; c <= counts[p]; ++c) texts.push_back("Item " + std::to_string(c));
    texts.push_back("Local e data");
  }
  return texts;
}

struct RowsCase {
  const char* name;
  std::vector<int> child_rows;  // per parent row
};

TEST(SubReport, PrintsTheChildRowsOfEachParentRowInsideItsBand) {
  const RowsCase cases[] = {
      {"no child rows", {0}},
      {"one child row", {1}},
      {"many child rows", {6}},
      {"parents with none, one and many", {0, 1, 6, 0}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemsDatabase data(10);
    Receipts receipts(data, c.child_rows);
    const Document document = receipts.report->Prepare();
    ASSERT_EQ(document.PageCount(), 1);
    std::vector<std::string> texts;
    for (const std::string& t : document.pages[0].Texts()) {
      if (t.rfind("Item", 0) == 0 || t == "Local e data") texts.push_back(t);
    }
    EXPECT_EQ(texts, Expected(c.child_rows));
  }
}

TEST(SubReport, ChildSummaryRestartsForEachParentRow) {
  ItemsDatabase data(10);
  Receipts receipts(data, {3, 0, 2});
  const Document document = receipts.report->Prepare();
  std::vector<std::string> sums;
  // An empty child still prints its summary, as "0". A sum carried over from one receipt to the
  // next would show as 6, 6, 9.
  for (const std::string& t : document.pages[0].Texts()) {
    if (t.find_first_not_of("0123456789") == std::string::npos) sums.push_back(t);
  }
  // Sums of CODIGO 1..n, then the page number.
  EXPECT_EQ(sums, (std::vector<std::string>{"6", "0", "3", "1"}));
}

TEST(SubReport, StretchesItsBandSoTheNextBandPrintsBelowTheRows) {
  struct Case {
    const char* name;
    int child_rows;
    double closing_top;  // relative to the receipt's top
  };
  // The offset is the sub-report's Top of 20, plus 20 for each row, plus 20 for the summary. With
  // no rows that is 40, exactly the band's own height, so nothing stretches.
  const Case cases[] = {
      {"empty child keeps the band's height", 0, 40},
      {"one row and the child's summary stretch it", 1, 20 + 20 + 20},
      {"many rows stretch it further", 4, 20 + 4 * 20 + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemsDatabase data(10);
    Receipts receipts(data, {c.child_rows});
    const Document document = receipts.report->Prepare();
    double receipt_top = -1, closing_top = -1;
    for (const PageOp& op : document.pages[0].ops) {
      if (op.kind != PageOp::Kind::Text) continue;
      // The first child row also reads "Item 1", so only the first match, the receipt's own name,
      // is taken.
      if (op.text.text == "Item 1" && receipt_top < 0) receipt_top = op.text.top;
      if (op.text.text == "Local e data") closing_top = op.text.top;
    }
    EXPECT_DOUBLE_EQ(closing_top - receipt_top, c.closing_top);
  }
}

TEST(SubReport, ChildRowsContinueOnTheNextPageWithThePageFrame) {
  ItemsDatabase data(80);
  // Seventy rows of 20 units make 1400, more than an A4 page holds, so the second receipt has to
  // break inside its sub-report.
  Receipts receipts(data, {1, 70, 2});
  const Document document = receipts.report->Prepare();
  ASSERT_GE(document.PageCount(), 2);
  // Equal lists mean that no child row is lost or repeated at the break and that the closing band
  // waits for the last row.
  EXPECT_EQ(BodyTexts(document), Expected(receipts.counts));
  for (int p = 0; p < document.PageCount(); ++p) {
    SCOPED_TRACE(p);
    const std::vector<std::string> texts = document.pages[p].Texts();
    EXPECT_EQ(texts.front(), "Recibos");
    EXPECT_EQ(texts.back(), std::to_string(p + 1));
  }
}

TEST(SubReport, IndentsTheChildRowsByItsLeftOnEveryPage) {
  ItemsDatabase data(80);
  Receipts receipts(data, {60});
  const Document document = receipts.report->Prepare();
  ASSERT_GE(document.PageCount(), 2);
  const double parent_left = document.pages[0].ops[1].text.left;  // after the page header
  int child_rows = 0;
  for (const DocumentPage& page : document.pages) {
    for (const PageOp& op : page.ops) {
      if (op.kind != PageOp::Kind::Text || op.text.text.rfind("Item", 0) != 0) continue;
      // The parent's name starts with "Item" as well, so it is told apart by its address, not its
      // text.
      if (&op == &document.pages[0].ops[1]) continue;
      ++child_rows;
      EXPECT_DOUBLE_EQ(op.text.left, parent_left + 30) << op.text.text;
    }
  }
  EXPECT_EQ(child_rows, 60);
}

TEST(SubReport, AChildFieldTheDatasetLacksStopsThePrint) {
  ItemsDatabase data(10);
  Receipts receipts(data, {2});
  receipts.report->Get<DBText>("Recibo").DataField = "NOME";
  // Bands counts from 0 in the order added, so 1 is the detail band. The child's items are reached
  // through Child().
  receipts.report->Bands(1).Get<TppSubReport>("Formas").Child().Get<DBText>("Forma").DataField =
      "INEXISTENTE";
  // The dataset's own error comes out of Prepare as it is, not turned into an EReportError.
  EXPECT_THROW(receipts.report->Prepare(), EDatabaseError);
}

TEST(SubReport, KeepsTheChildsCurrentRow) {
  ItemsDatabase data(10);
  Receipts receipts(data, {4});
  receipts.report->Prepare();
  // The event reopened the child, which put it on row 1. Printing then reads all four rows and
  // must return there, leaving the query open.
  EXPECT_EQ(receipts.child.RecNo(), 1);
}

TEST(SubReport, PdfHoldsTheChildRowsInOrderAcrossPages) {
  ItemsDatabase data(80);
  Receipts receipts(data, {2, 60});
  const auto pdf = std::filesystem::temp_directory_path() /
                   ("zumar_subreport_" + std::to_string(::getpid()) + ".pdf");
  RenderPdf(receipts.report->Prepare(), pdf.string());
  // Read in flow, without the layout option, so the indentation of child rows does not add spaces
  // to the text.
  const std::string text = report::testing::PdfToText(pdf, false);
  std::filesystem::remove(pdf);
  std::size_t at = 0;
  for (const std::string& expected : Expected(receipts.counts)) {
    SCOPED_TRACE(expected);
    // The line break keeps "Item 1" from matching "Item 10". Each search starts where the last
    // match ended, so the texts must appear in this order, while titles and page numbers between
    // them are passed over.
    const std::size_t found = text.find(expected + "\n", at);
    ASSERT_NE(found, std::string::npos) << text;
    at = found + expected.size();
  }
}

}  // namespace
}  // namespace zumar::report
