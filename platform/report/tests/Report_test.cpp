/*
 * Lays out a listing over an in-test items table and checks the texts and positions in the
 * prepared Document. Listing supplies the usual bands; a test then adds bands, swaps items or sets
 * BeforePrint events before calling Prepare, which walks the dataset and fills the pages. Texts
 * come back in print order, so comparing lists also checks the order of the bands. The later tests
 * need no data and cover page size, system data and the rules for names.
 */
#include "platform/report/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/report/ReportError.h"
#include "platform/report/Units.h"
#include "platform/report/tests/TestData.h"

namespace zumar::report {
namespace {

using testing::ItemsDatabase;

// The time's value is a fraction of a day, added to the whole days of the date.
TDateTime FixedMoment() {
  return EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 0).value;
}

// A listing-like report: header, column header, one detail line per row,
// summary and a footer with the page number.
struct Listing {
  // The report keeps pointers to data.query, so data must outlive the Listing; the tests declare
  // it first.
  explicit Listing(ItemsDatabase& data) : report(CreateOwned<Report>()) {
    report->Clock = FixedMoment;
    report->DataSet = &data.query;
    Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 40);
    header.Add<Label>("Titulo").Caption = "Lista de Itens";
    Band& columns = report->AddBand(BandType::ColumnHeader, "Colunas", 20);
    columns.Add<Label>("TituloNome").Caption = "Nome";
    Band& detail = report->AddBand(BandType::Detail, "Detalhe", 20);
    auto& name = detail.Add<DBText>("Nome");
    name.DataSet = &data.query;
    name.DataField = "NOME";
    name.Width = 300;
    Band& summary = report->AddBand(BandType::Summary, "Resumo", 20);
    auto& total = summary.Add<DBCalc>("Total");
    total.DataSet = &data.query;
    total.DataField = "VALOR";
    // The pattern uses a comma for thousands and a point for decimals, whatever the printed
    // separators are: the sum of three rows prints as "61,50".
    total.DisplayFormat = "#,##0.00";
    Band& footer = report->AddBand(BandType::PageFooter, "Rodape", 20);
    auto& page = footer.Add<SysData>("Pagina");
    // Prints the page number and the page count after Text, as in "Página: 1 de 1". The count is
    // known only once the whole report is laid out.
    page.Data = SysDataKind::PageNofM;
    page.Text = "Página: ";
  }
  Owned<Report> report;
};

std::vector<std::string> AllTexts(const Document& document) {
  std::vector<std::string> texts;
  for (const DocumentPage& page : document.pages) {
    for (const std::string& t : page.Texts()) texts.push_back(t);
  }
  return texts;
}

TEST(Report, PrintsBandsInOrderWithOneDetailPerRow) {
  ItemsDatabase data(3);
  Listing listing(data);
  const Document document = listing.report->Prepare();
  ASSERT_EQ(document.PageCount(), 1);
  EXPECT_EQ(document.pages[0].Texts(),
            (std::vector<std::string>{"Lista de Itens", "Nome", "Item 1", "Item 2", "Item 3",
                                      "61,50", "Página: 1 de 1"}));
}

TEST(Report, BreaksPagesAndRepeatsHeaderAndFooterOnEach) {
  // An A4 page is about 1122 units high; margins, headers and footer leave room for some 48 rows
  // of 20 units, so 120 rows need three pages.
  ItemsDatabase data(120);
  Listing listing(data);
  const Document document = listing.report->Prepare();
  ASSERT_GT(document.PageCount(), 2);
  for (int p = 0; p < document.PageCount(); ++p) {
    SCOPED_TRACE(p);
    const std::vector<std::string> texts = document.pages[p].Texts();
    EXPECT_EQ(texts.front(), "Lista de Itens");
    EXPECT_EQ(texts.back(),
              "Página: " + std::to_string(p + 1) + " de " + std::to_string(document.PageCount()));
  }
  // Collecting the rows over the pages shows that a page break neither drops a row nor prints it
  // twice.
  std::vector<std::string> rows;
  for (const std::string& t : AllTexts(document)) {
    if (t.rfind("Item ", 0) == 0) rows.push_back(t);
  }
  ASSERT_EQ(rows.size(), 120u);
  EXPECT_EQ(rows.front(), "Item 1");
  EXPECT_EQ(rows.back(), "Item 120");
}

// Pages outside the window kept are laid out all the same, so the kept ones
// read exactly as in the whole report (numbers, count and the summary's sum
// after rows of pages left out), and the others are empty with their size.
TEST(Report, PagesOutsideTheWindowKeptAreLaidOutButLeftEmpty) {
  ItemsDatabase data(200);
  Listing listing(data);
  const Document whole = listing.report->Prepare();
  ASSERT_GT(whole.PageCount(), 3);
  const int last = whole.PageCount();
  // The window is 1-based and includes both ends: {3, last} keeps indexes 2 and up and leaves
  // indexes 0 and 1 without drawing.
  const Document part = listing.report->Prepare(PageWindow{3, last});
  ASSERT_EQ(part.PageCount(), last);
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(part.pages[p].ops.empty());
    EXPECT_EQ(part.pages[p].width, whole.pages[p].width);
    EXPECT_EQ(part.pages[p].height, whole.pages[p].height);
  }
  for (int p = 2; p < last; ++p) {
    SCOPED_TRACE(p + 1);
    EXPECT_EQ(part.pages[p].Texts(), whole.pages[p].Texts());
  }
  // A window that ends before it starts keeps no page, yet the pages themselves are still there.
  EXPECT_TRUE(listing.report->Prepare(PageWindow{1, 0}).pages.back().ops.empty());
}

TEST(Report, NothingPrintsBelowThePageFooter) {
  ItemsDatabase data(120);
  Listing listing(data);
  const Document document = listing.report->Prepare();
  // The footer sits on the 10 mm bottom margin and is 20 units high. On A4 portrait its top is
  // 1122.5 - 37.8 - 20 = 1064.7, and a 20-unit row has to end by there.
  const double footer_top = listing.report->PageHeight() - MmToUnits(10) - 20;
  for (const DocumentPage& page : document.pages) {
    for (const PageOp& op : page.ops) {
      if (op.kind == PageOp::Kind::Text && op.text.text.rfind("Item ", 0) == 0) {
        EXPECT_LE(op.text.top + 20, footer_top + 0.01) << op.text.text;
      }
    }
  }
}

TEST(Report, KeepsTheDatasetOnItsCurrentRow) {
  ItemsDatabase data(5);
  data.query.Open();
  // From row 1 this moves to row 3. Prepare reads the same query from first row to last, so it has
  // to put the cursor back.
  data.query.MoveBy(2);
  Listing listing(data);
  listing.report->Prepare();
  EXPECT_EQ(data.query.FieldByName("CODIGO").AsInteger(), 3);
}

TEST(Report, BandEventCanSkipTheBandForOneRow) {
  ItemsDatabase data(4);
  Listing listing(data);
  // The event runs once per row with the query standing on that row. Clearing print leaves out the
  // band, not the row's turn: rows 2 and 4 are skipped and row 3 still prints.
  listing.report->BandByName("Detalhe").BeforePrint = [&](Band&, bool& print) {
    print = data.query.FieldByName("CODIGO").AsInteger() % 2 == 1;
  };
  const std::vector<std::string> texts = listing.report->Prepare().pages[0].Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Item 2"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Item 3"), 1);
}

TEST(Report, ReportEventCanCancelThePrint) {
  ItemsDatabase data(4);
  Listing listing(data);
  // Cancelling gives a document with no pages rather than one blank page, so callers must not
  // index pages without checking the count.
  listing.report->BeforePrint = [](Report&, bool& print) { print = false; };
  EXPECT_EQ(listing.report->Prepare().PageCount(), 0);
}

TEST(Report, LabelSetInTheBeforePrintEventIsPrinted) {
  ItemsDatabase data(1);
  Listing listing(data);
  // The report's event runs before the bands are laid out, so captions changed here reach even the
  // header of page 1.
  listing.report->BeforePrint = [](Report& r, bool&) {
    r.Get<Label>("Titulo").Caption = "Outro título";
  };
  EXPECT_EQ(listing.report->Prepare().pages[0].Texts().front(), "Outro título");
}

TEST(Report, StretchingMemoPushesTheNextRowsDown) {
  ItemsDatabase data(3, 2);  // row 2 has a long name
  Listing listing(data);
  Band& detail = listing.report->BandByName("Detalhe");
  detail.Remove(detail.Get<DBText>("Nome"));
  auto& memo = detail.Add<DBMemo>("NomeMemo");
  memo.DataSet = &data.query;
  memo.DataField = "NOME";
  memo.Width = 200;
  // With Stretch the memo wraps at its width and its band grows to hold the lines; the rows below
  // start after the grown band.
  memo.Stretch = true;
  const Document document = listing.report->Prepare();
  double top_of_row2 = 0, top_of_row3 = 0;
  int lines = 0;
  for (const PageOp& op : document.pages[0].ops) {
    if (op.kind != PageOp::Kind::Text) continue;
    if (op.text.text.rfind("Item 2", 0) == 0) top_of_row2 = op.text.top;
    if (op.text.text == "Item 3") top_of_row3 = op.text.top;
    // Each wrapped line is its own text op. Counting starts with the op that sets row 2's top and
    // stops at the one that sets row 3's, so it counts the lines of row 2 alone.
    if (top_of_row2 > 0 && top_of_row3 == 0) ++lines;
  }
  EXPECT_GT(lines, 1);
  // The detail band is 20 units high; the long row takes more.
  EXPECT_GT(top_of_row3 - top_of_row2, 20);
}

TEST(Report, GroupBandsFollowTheFieldAndSumsCountEveryRow) {
  ItemsDatabase data(7);  // groups G1 (1-3), G2 (4-6), G3 (7)
  Listing listing(data);
  Band& group = listing.report->AddBand(BandType::GroupHeader, "Grupo", 20);
  group.GroupField = "GRUPO";
  auto& name = group.Add<DBText>("NomeGrupo");
  name.DataSet = &data.query;
  name.DataField = "GRUPO";
  // The footer sees its own group's last row: its field and its event.
  Band& footer = listing.report->AddBand(BandType::GroupFooter, "FimGrupo", 20);
  auto& fim = footer.Add<Label>("FimGrupoTexto");
  // A group's end shows only when the next row has another value, or when the rows run out. The
  // footer must still read the closing group's last row, so the event sees Item 3 here, not Item
  // 4.
  footer.BeforePrint = [&](Band&, bool&) {
    fim.Caption = "fim " + data.query.FieldByName("NOME").AsString();
  };
  auto& grupoNoFim = footer.Add<DBText>("FimGrupoCampo");
  grupoNoFim.DataSet = &data.query;
  grupoNoFim.DataField = "GRUPO";
  // This link is what ties the footer to the group header.
  group.FooterBand = &footer;
  const std::vector<std::string> texts = listing.report->Prepare().pages[0].Texts();
  // The last group closes before the summary, whose 283,50 adds up the rows of all three groups.
  // In the footer the label comes before the field because it was added first.
  const std::vector<std::string> expected = {
      "Lista de Itens", "Nome",       "G1",         "Item 1", "Item 2",
      "Item 3",         "fim Item 3", "G1",         "G2",     "Item 4",
      "Item 5",         "Item 6",     "fim Item 6", "G2",     "G3",
      "Item 7",         "fim Item 7", "G3",         "283,50", "Página: 1 de 1"};
  EXPECT_EQ(texts, expected);
}

TEST(Report, TitleBandOnlyOnTheFirstPage) {
  ItemsDatabase data(120);
  Listing listing(data);
  // Bands and items have separate names: the page header already holds a label called Titulo.
  listing.report->AddBand(BandType::Title, "Titulo", 30).Add<Label>("TextoTitulo").Caption =
      "Só na primeira";
  const Document document = listing.report->Prepare();
  int count = 0;
  for (const std::string& t : AllTexts(document)) count += t == "Só na primeira";
  EXPECT_EQ(count, 1);
}

TEST(Report, LandscapeSwapsThePageSides) {
  auto report = CreateOwned<Report>();
  EXPECT_NEAR(report->PageWidth(), MmToUnits(210), 1e-9);
  report->Page.Orientation = poLandscape;
  // A landscape page takes the paper's 297 mm as its width and 210 mm as its height; the paper
  // size itself is not changed.
  EXPECT_NEAR(report->PageWidth(), MmToUnits(297), 1e-9);
  EXPECT_NEAR(report->PageHeight(), MmToUnits(210), 1e-9);
  // The designer's 328 units are the 87 mm a page gains when it turns.
  EXPECT_NEAR(MmToUnits(297 - 210), 328.8, 0.1);
}

TEST(Report, SystemDataUsesThePrintMoment) {
  auto report = CreateOwned<Report>();
  report->Clock = FixedMoment;
  Band& footer = report->AddBand(BandType::PageFooter, "Rodape", 20);
  footer.Add<SysData>("Data").Data = SysDataKind::Date;
  auto& time = footer.Add<SysData>("Hora");
  time.Data = SysDataKind::DateTime;
  // Without a DisplayFormat the date prints day first. In this pattern mm is the month and nn the
  // minutes, so 14:30:05 needs h:nn:ss.
  time.DisplayFormat = "mm/dd/yyyy h:nn:ss";
  const std::vector<std::string> texts = report->Prepare().pages[0].Texts();
  EXPECT_EQ(texts, (std::vector<std::string>{"15/03/2024", "03/15/2024 14:30:05"}));
}

// Item names are unique across the whole report, not just within a band, and case does not count:
// ROTULO in the footer clashes with Rotulo in the header. Band names follow the same rule.
// Removing an item through a band that does not hold it and asking for a name with the wrong type
// are errors too.
TEST(Report, RefusesMisuseOfNames) {
  auto report = CreateOwned<Report>();
  Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 20);
  Band& other = report->AddBand(BandType::PageFooter, "Rodape", 20);
  Label& label = header.Add<Label>("Rotulo");
  EXPECT_THROW(other.Add<Label>("ROTULO"), EReportError);
  EXPECT_THROW(report->AddBand(BandType::Detail, "cabecalho", 20), EReportError);
  EXPECT_THROW(other.Remove(label), EReportError);
  EXPECT_THROW(report->Get<Label>("Nenhum"), EReportError);
  EXPECT_THROW(report->Get<DBText>("Rotulo"), EReportError);
  EXPECT_THROW(report->BandByName("Nenhuma"), EReportError);
}

TEST(Report, RemovedItemIsGoneAndItsNameFree) {
  auto report = CreateOwned<Report>();
  Band& header = report->AddBand(BandType::PageHeader, "Cabecalho", 20);
  // Remove ends the item's life, so the reference Add returned must not be used afterwards.
  header.Remove(header.Add<Label>("Rotulo"));
  // FindItem answers null for an unknown name, where Get raises EReportError.
  EXPECT_EQ(report->FindItem("Rotulo"), nullptr);
  EXPECT_EQ(header.Add<Label>("Rotulo").Name(), "Rotulo");
}

}  // namespace
}  // namespace zumar::report
