/*
 * Checks both listing generations against an items database: which columns print, where they
 * stand, how they align, when the page turns and what the shared frame holds. Most tests describe
 * the grid as a GridColumnInfo list and inspect the bands straight after CriaRelatorio; one builds
 * a real data grid, and a few go on to Prepare to check pages or rendered text. The query is
 * opened before a listing is built, because the newer alignment rule looks up the dataset's
 * fields.
 */
#include "framework/Relatorios/U_Listagem.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "platform/report/tests/PdfTexto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TDataSource.h"
#include "platform/report/Render.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/tests/TestData.h"
#include "platform/ui/Grids.h"

namespace zumar {
namespace {

using relatorios::GridColumnInfo;
using relatorios::GridKind;
using report::testing::ItemsDatabase;

// Casting to a reference throws if an item is not a label, so this suits the column header band
// and not the detail band.
std::vector<std::string> Captions(const TQRBand& band) {
  std::vector<std::string> captions;
  for (int i = 0; i < band.ItemCount(); ++i)
    captions.push_back(dynamic_cast<TQRLabel&>(band.Items(i)).Caption);
  return captions;
}

// The three columns take 60, 200 and 80 units plus gaps, narrow enough to stay in portrait.
std::vector<GridColumnInfo> SmallGrid() {
  return {{"Código", 60, true, taRightJustify, taCenter, "CODIGO"},
          {"Nome", 200, true, taLeftJustify, taLeftJustify, "NOME"},
          {"Valor", 80, true, taRightJustify, taRightJustify, "VALOR"}};
}

TEST(Listagem5, SmallGridPrintsTitleHeadingsAndRowsInOrder) {
  ItemsDatabase data(3);
  data.query.Open();
  auto listing = CreateOwned<TF_Listagem5>();
  // Replaces the clock that the page frame installed, so the printed date does not depend on the
  // machine or a server.
  listing->Clock = [] { return EncodeDate(2024, 5, 2); };
  listing->CriaRelatorio(&data.query, SmallGrid(), GridKind::DBGrid);
  listing->QRLabel1->Caption = "Listagem de Itens";
  const std::string text = report::testing::PdfToText(report::RenderPdfBytes(listing->Prepare()));
  std::vector<std::string> expected = {
      "Listagem de Itens", "Código", "Nome", "Valor", "Item 1", "10,5", "Item 2", "Item 3", "30,5",
      "Emissão:",          "Página:"};
  // Searching resumes after the previous match, so the fragments must appear in this order and not
  // merely be present: title, headings, rows, then footer.
  std::size_t at = 0;
  for (const std::string& fragment : expected) {
    SCOPED_TRACE(fragment);
    const std::size_t found = text.find(fragment, at);
    ASSERT_NE(found, std::string::npos) << text;
    at = found + fragment.size();
  }
  EXPECT_EQ(listing->Page.Orientation, report::poPortrait);
}

// Covers the grid overload end to end. One hidden column separates the generations: the newer
// listing prints "Valor", the older leaves it out.
TEST(Listagem5, BuiltFromADataGridItsColumnsAndDataset) {
  ItemsDatabase data(2);
  data.query.Open();
  TDataSource source(&data.query);
  auto grid = CreateOwned<TDBGrid>();
  grid->SetDataSource(&source);
  TColumn* nome = grid->AddColumn("NOME");
  nome->Title.Caption = "Nome";
  nome->Width = 150;
  TColumn* valor = grid->AddColumn("VALOR");
  valor->Title.Caption = "Valor";
  valor->Visible = false;
  auto newer = CreateOwned<TF_Listagem5>();
  newer->CriaRelatorio(grid.get());
  EXPECT_EQ(newer->DataSet, &data.query);
  EXPECT_EQ(Captions(*newer->ColumnHeaderBand1), (std::vector<std::string>{"Nome", "Valor"}));
  // The title "Nome" is narrower than 150, so the grid's width passes through unwidened.
  EXPECT_EQ(newer->ColumnHeaderBand1->Items(0).Width, 150);
  auto older = CreateOwned<TF_Listagem>();
  older->CriaRelatorio(grid.get());
  EXPECT_EQ(Captions(*older->ColumnHeaderBand1), (std::vector<std::string>{"Nome"}));
  const std::vector<std::string> texts = newer->Prepare().pages[0].Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Item 2"), texts.end());
}

// The first column spans 10 to 410 and the second 420 to 820, which is past the portrait band and
// inside the landscape one.
TEST(Listagem5, GridTooWideForPortraitTurnsLandscapeAndMovesTheFooterRight) {
  ItemsDatabase data(2);
  data.query.Open();
  auto listing = CreateOwned<TF_Listagem5>();
  // Read before CriaRelatorio, as the shift changes Left in place.
  const double emissao = listing->QRLabel5->Left, pagina = listing->QRSysData2->Left;
  listing->CriaRelatorio(&data.query,
                         {{"Nome", 400, true, taLeftJustify, taLeftJustify, "NOME"},
                          {"Grupo", 400, true, taLeftJustify, taLeftJustify, "GRUPO"}},
                         GridKind::DBGrid);
  EXPECT_EQ(listing->Page.Orientation, report::poLandscape);
  // The 328 matches kLandscapeShift; the test writes the number out, so changing the constant
  // makes it fail.
  EXPECT_EQ(listing->QRLabel5->Left, emissao + 328);
  EXPECT_EQ(listing->QRSysData2->Left, pagina + 328);
  EXPECT_EQ(Captions(*listing->ColumnHeaderBand1), (std::vector<std::string>{"Nome", "Grupo"}));
  const report::Document document = listing->Prepare();
  const report::PixelSize size = report::PagePixels(document.pages[0], 96);
  // A4 landscape is 297 by 210 mm; at 96 dots per inch that gives 1122.5 by 793.7, rounded to 1123
  // by 794.
  EXPECT_EQ(size.width, 1123);
  EXPECT_EQ(size.height, 794);
}

// A ends at 410 and B at 820, after the page has turned. C would run from 830 to 1230 and is
// removed; D then starts at the same 830, ends at 930 and stays.
TEST(Listagem5, ColumnsThatStillDoNotFitAreLeftOut) {
  ItemsDatabase data(2);
  data.query.Open();
  auto listing = CreateOwned<TF_Listagem5>();
  listing->CriaRelatorio(&data.query,
                         {{"A", 400, true, taLeftJustify, taLeftJustify, "NOME"},
                          {"B", 400, true, taLeftJustify, taLeftJustify, "GRUPO"},
                          {"C", 400, true, taLeftJustify, taLeftJustify, "VALOR"},
                          {"D", 100, true, taLeftJustify, taLeftJustify, "CODIGO"}},
                         GridKind::DBGrid);
  EXPECT_EQ(Captions(*listing->ColumnHeaderBand1), (std::vector<std::string>{"A", "B", "D"}));
  // Counts the detail band as well, since a column left out must lose its text along with its
  // heading.
  EXPECT_EQ(listing->DetailBand1->ItemCount(), 3);
  const TQRDBText& last = dynamic_cast<TQRDBText&>(listing->DetailBand1->Items(2));
  EXPECT_EQ(last.DataField, "CODIGO");
  // Three gaps of 10 and the widths of A and B make 830, showing that C left no hole behind.
  EXPECT_EQ(last.Left, 10 + 400 + 10 + 400 + 10);
}

// Uses the same columns as the landscape test for a plain grid, so the grid kind alone accounts
// for the footer staying in place.
TEST(Listagem5, BandedViewTurnsThePageWithoutMovingTheFooter) {
  ItemsDatabase data(2);
  data.query.Open();
  auto listing = CreateOwned<TF_Listagem5>();
  const double emissao = listing->QRLabel5->Left;
  listing->CriaRelatorio(&data.query,
                         {{"Nome", 400, true, taLeftJustify, taLeftJustify, "NOME"},
                          {"Grupo", 400, true, taLeftJustify, taLeftJustify, "GRUPO"}},
                         GridKind::BandedView);
  EXPECT_EQ(listing->Page.Orientation, report::poLandscape);
  EXPECT_EQ(listing->QRLabel5->Left, emissao);
}

TEST(Listagem, WhichColumnsPrint) {
  struct Case {
    std::string name;
    bool older;
    GridKind kind;
    std::vector<std::string> captions;
  };
  // The older generation appears with DBGrid alone, because TF_Listagem's overloads pass no other
  // kind.
  const std::vector<Case> cases = {
      {"newer grid prints hidden columns", false, GridKind::DBGrid, {"Código", "Oculta", "Nome"}},
      {"newer table view prints hidden columns",
       false,
       GridKind::TableView,
       {"Código", "Oculta", "Nome"}},
      {"newer banded view prints visible ones", false, GridKind::BandedView, {"Código", "Nome"}},
      {"older grid prints visible ones", true, GridKind::DBGrid, {"Código", "Nome"}},
  };
  // The hidden column stands between two visible ones, so the expected lists also show that order
  // is kept and that skipping one does not stop the walk.
  const std::vector<GridColumnInfo> columns = {
      {"Código", 60, true, taLeftJustify, taLeftJustify, "CODIGO"},
      {"Oculta", 60, false, taLeftJustify, taLeftJustify, "GRUPO"},
      {"Nome", 60, true, taLeftJustify, taLeftJustify, "NOME"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemsDatabase data(1);
    data.query.Open();
    if (c.older) {
      auto listing = CreateOwned<TF_Listagem>();
      listing->CriaRelatorio(&data.query, columns);
      EXPECT_EQ(Captions(*listing->ColumnHeaderBand1), c.captions);
    } else {
      auto listing = CreateOwned<TF_Listagem5>();
      listing->CriaRelatorio(&data.query, columns, c.kind);
      EXPECT_EQ(Captions(*listing->ColumnHeaderBand1), c.captions);
    }
  }
}

// Separates the two alignment rules: the newer listing looks at the field's type and the kind of
// grid, the older copies what the grid column says.
TEST(Listagem, AlignmentOfHeadingsAndTexts) {
  struct Case {
    std::string name;
    bool older;
    GridKind kind;
    std::string field;
    TAlignment header, text;
  };
  const std::vector<Case> cases = {
      {"newer grid: number right", false, GridKind::DBGrid, "VALOR", taRightJustify,
       taRightJustify},
      {"newer grid: text left", false, GridKind::DBGrid, "NOME", taLeftJustify, taLeftJustify},
      {"newer table view: text right", false, GridKind::TableView, "NOME", taRightJustify,
       taRightJustify},
      {"newer banded view: text right", false, GridKind::BandedView, "NOME", taRightJustify,
       taRightJustify},
      {"newer grid: no such field left", false, GridKind::DBGrid, "NADA", taLeftJustify,
       taLeftJustify},
      {"older: title and column alignments", true, GridKind::DBGrid, "VALOR", taCenter,
       taLeftJustify},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemsDatabase data(1);
    data.query.Open();
    // Cells are left and the title centered, a pair the newer rule cannot produce, since it gives
    // heading and text the same alignment. A mix-up between the generations would therefore show.
    const std::vector<GridColumnInfo> columns = {
        {"Coluna", 80, true, taLeftJustify, taCenter, c.field}};
    // Declared outside the branches so that the listing outlives them; header and detail point
    // into bands that the listing owns.
    std::unique_ptr<TQuickRep, ComponentDeleter> holder;
    TQRBand* header = nullptr;
    TQRBand* detail = nullptr;
    if (c.older) {
      auto listing = CreateOwned<TF_Listagem>();
      listing->CriaRelatorio(&data.query, columns);
      header = listing->ColumnHeaderBand1;
      detail = listing->DetailBand1;
      // Ownership passes to the holder under the common base type, which lets one set of checks
      // serve both generations.
      holder.reset(listing.release());
    } else {
      auto listing = CreateOwned<TF_Listagem5>();
      listing->CriaRelatorio(&data.query, columns, c.kind);
      header = listing->ColumnHeaderBand1;
      detail = listing->DetailBand1;
      holder.reset(listing.release());
    }
    EXPECT_EQ(dynamic_cast<TQRLabel&>(header->Items(0)).Alignment, c.header);
    EXPECT_EQ(dynamic_cast<TQRDBText&>(detail->Items(0)).Alignment, c.text);
    EXPECT_EQ(dynamic_cast<TQRLabel&>(header->Items(0)).Font.Style, fsBold);
  }
}

// A title wider than its column prints whole, on both generations: on as
// many lines as its words need (the header band grows to hold them), its
// column widened to its longest word; a title that fits keeps one line.
TEST(Listagem, ATitleWiderThanItsColumnPrintsWhole) {
  // The columns are the title, the grid column's width, the lines expected and whether the column
  // must widen. "Saldo a Vincular" at 60 wraps because its longest word fits; "Vencimento" at 30
  // has no space to break at, so the column widens and one line is enough.
  struct Caso {
    const char* titulo;
    double largura;
    int linhas;
    bool alarga;
  } casos[] = {
      {"Nome", 200, 1, false},
      {"Saldo a Vincular", 60, 2, false},
      {"Vencimento", 30, 1, true},
  };
  ItemsDatabase data(2);
  data.query.Open();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    auto newer = CreateOwned<TF_Listagem5>();
    newer->CriaRelatorio(
        &data.query,
        {{c.titulo, static_cast<int>(c.largura), true, taLeftJustify, taRightJustify, "NOME"}},
        GridKind::DBGrid);
    auto older = CreateOwned<TF_Listagem>();
    older->CriaRelatorio(&data.query, {{c.titulo, static_cast<int>(c.largura), true, taLeftJustify,
                                        taRightJustify, "NOME"}});
    // Runs the same checks on both generations, as the title is fitted before their rules part.
    for (auto [header, detail] : {std::pair{newer->ColumnHeaderBand1, newer->DetailBand1},
                                  std::pair{older->ColumnHeaderBand1, older->DetailBand1}}) {
      const auto& titulo = dynamic_cast<const TQRLabel&>(header->Items(0));
      // Bold is set to match the heading's style; measuring with a lighter font could give other
      // widths and line counts than the listing used.
      const report::FontSpec fonte{titulo.Font.Size, true, false};
      EXPECT_EQ(report::WrapText(titulo.Caption, fonte, titulo.Width, true).size(),
                static_cast<std::size_t>(c.linhas));
      for (const std::string& linha : report::WrapText(titulo.Caption, fonte, titulo.Width, true))
        EXPECT_LE(report::TextWidth(linha, fonte), titulo.Width) << linha;
      EXPECT_TRUE(titulo.WordWrap);
      EXPECT_GE(titulo.Height, c.linhas * report::LineHeight(fonte));
      EXPECT_GE(header->Height, titulo.Top + titulo.Height);
      // Compares two truths: widening must happen where the case expects it and must not happen
      // elsewhere.
      EXPECT_EQ(titulo.Width > c.largura, c.alarga);
      // The cells have to follow a widened title, or the next column would no longer line up with
      // its heading.
      EXPECT_EQ(detail->Items(0).Width, titulo.Width);
    }
  }
}

// The column list is not empty here, so the missing dataset alone explains the empty bands.
TEST(Listagem5, WithoutADatasetNothingIsBuilt) {
  auto listing = CreateOwned<TF_Listagem5>();
  listing->CriaRelatorio(nullptr, SmallGrid(), GridKind::DBGrid);
  EXPECT_EQ(listing->ColumnHeaderBand1->ItemCount(), 0);
  EXPECT_EQ(listing->DetailBand1->ItemCount(), 0);
}

// Compares freshly built listings, before CriaRelatorio, so what is seen comes from the
// constructors alone.
TEST(Relatorio_Default, FramesDifferOnlyInLineNamesAndFooterText) {
  auto older = CreateOwned<TF_Listagem>();
  auto newer = CreateOwned<TF_Listagem5>();
  EXPECT_EQ(older->QRLabel4->Caption, "ZUMAR - Sistemas Corporativos");
  EXPECT_EQ(newer->QRLabel4->Caption, " ZUMAR - Sistemas Corporativos");
  EXPECT_EQ(older->QRShape1->Name(), "QRShape1");
  // QRShape2 is the footer line in the older frame but the header line in the newer one, so the
  // parent band tells them apart where the name cannot.
  EXPECT_EQ(older->QRShape2->Parent(), older->QRBand4);
  EXPECT_EQ(newer->QRShape2->Parent(), newer->QRBand2);
  EXPECT_EQ(newer->ShapeRodape->Parent(), newer->QRBand4);
  EXPECT_EQ(newer->QRLabel1->Caption, "Título do Relatório");
  EXPECT_EQ(newer->QRLabel1->Alignment, taRightJustify);
  EXPECT_EQ(newer->ReportTitle, "Visualização");
  EXPECT_EQ(newer->Page.Orientation, report::poPortrait);
}

}  // namespace
}  // namespace zumar
