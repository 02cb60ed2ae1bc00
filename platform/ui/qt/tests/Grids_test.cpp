/*
 * Shows grids on a form and reads them back through the Qt table inside each one: its model, its
 * geometry and its painted pixels. A shared fixture holds three records behind a data source, with
 * helpers that build a view grid or a data grid over them and others that look up cells, roles and
 * click points. The tests set up columns, options and drawing handlers first, then call
 * ShowForm(), and only then look for the table. A change made to the dataset after that reaches
 * the table through RefreshWindows(). Rows count from 0 and records from 1, so row 2 is record 3.
 * Several tests also check that drawing or measuring leaves the current record where it was.
 */
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "platform/db/TField.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/qt/Adapters.h"
#include "platform/ui/qt/tests/WindowsFixture.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;

class GridWindowsTest : public testing_ui::WindowsTest {
 public:
  // The amounts add up to 390.5, and only the second is above 200, which the drawing tests use to
  // single out row 1. The dates are plain strings, so they are shown as written.
  GridWindowsTest()
      : data({{"DATA", ftString}, {"VALOR", ftFloat}}, {{std::string("01/03/2024"), 100.0},
                                                        {std::string("02/03/2024"), 250.5},
                                                        {std::string("03/03/2024"), 40.0}}),
        source(&data) {}

  void SetUp() override {
    WindowsTest::SetUp();
    // Opening leaves the first record current, and the tests that expect record 1 or a selected
    // row 0 count on it.
    data.Open();
  }

  // Without a role the model answers with the display text, so this is the cell as the user reads
  // it, after formatting.
  static QString Cell(QTableView* table, int row, int column) {
    return table->model()->data(table->model()->index(row, column)).toString();
  }

  // A grid control showing a view over the dataset, with a footer sum.
  TcxGrid* ViewGrid() {
    // The view is set up in full before AddLevel() puts it into the grid. Tests reach it again
    // through ActiveView() of the grid returned, and may change it until the form is shown.
    auto* view = Create<TcxGridDBTableView>(form.get());
    view->DBDataController().SetDataSource(&source);
    view->OptionsView.Footer = true;
    auto* date = view->CreateColumn();
    date->FieldName = "DATA";
    date->Caption = "Data";
    auto* value = view->CreateColumn();
    value->FieldName = "VALOR";
    value->Caption = "Valor";
    // The format groups thousands and keeps two decimals. The tests expect points between
    // thousands and a comma before decimals, so 1000 reads "1.000,00".
    value->Properties.DisplayFormat = ",0.00";
    value->Summary.FooterKind = skSum;
    value->Summary.FooterFormat = ",0.00";
    auto* grid = Create<TcxGrid>(form.get());
    grid->SetName("G_Parcelas");
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 300, 200);
    grid->AddLevel(view);
    return grid;
  }

  // No columns are added, so the grid takes one for each field of the dataset. Tests that need
  // other columns add them before showing the form.
  TDBGrid* DataGrid() {
    auto* grid = Create<TDBGrid>(form.get());
    grid->SetName("DBG_Parcelas");
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 300, 200);
    grid->SetDataSource(&source);
    return grid;
  }

  // Works only after ShowForm(), when the grid's widget exists. The result is null if that widget
  // holds no table.
  static QTableView* Table(const std::string& grid) {
    return Widget(grid)->findChild<QTableView*>();
  }
  static QVariant Role(QTableView* table, int row, int column, Qt::ItemDataRole role) {
    return table->model()->data(table->model()->index(row, column), role);
  }
  // A cell without a background role gives a default brush, whose colour is black. A check for
  // white therefore needs the model to answer with white itself.
  static QColor Background(QTableView* table, int row, int column) {
    return Role(table, row, column, Qt::BackgroundRole).value<QBrush>().color();
  }
  // Clicks the middle of the row's first cell. The event goes to the viewport because visualRect()
  // uses its coordinates, and the row has to be in sight.
  static void Click(QTableView* table, int row, Qt::KeyboardModifiers held) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, held, cell.center());
  }

  // The source keeps the address of the dataset, so the dataset is declared, and thus constructed,
  // before it.
  TMemDataSet data;
  TDataSource source;
};

TEST_F(GridWindowsTest, AGridViewShowsItsRowsFooterSumAndSortMarker) {
  TcxGrid* grid = ViewGrid();
  grid->ActiveView()->Columns(1)->SetSortOrder(soDescending);
  ShowForm();
  auto* table = Widget("G_Parcelas")->findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->model()->rowCount(), 3);
  // Sorting by value downwards gives 250.5, 100, 40. Row 0 therefore shows the second record and
  // row 2 the third, dated 03/03/2024.
  EXPECT_EQ(Cell(table, 0, 1).toStdString(), "250,50");
  EXPECT_EQ(Cell(table, 2, 0).toStdString(), "03/03/2024");
  EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Valor ▼");
  // The footer labels are numbered by column, so Footer1 belongs to the value column. Its sum is
  // 100 + 250.5 + 40 = 390.5.
  auto* footer = Widget("G_Parcelas")->findChild<QLabel*>("Footer1");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->text().toStdString(), "390,50");
}

TEST_F(GridWindowsTest, AGridViewFollowsTheDataset) {
  ViewGrid();
  ShowForm();
  data.Last();
  data.Edit();
  data.FieldByName("VALOR").SetAsFloat(1000);
  data.Post();
  // Posting changes only the dataset. This call brings the table, its selection and its footer up
  // to date: 100 + 250.5 + 1000 = 1350.5.
  ui_qt::RefreshWindows();
  auto* table = Widget("G_Parcelas")->findChild<QTableView*>();
  EXPECT_EQ(Cell(table, 2, 1).toStdString(), "1.000,00");
  // With nothing selected, value(0) gives an invalid index whose row is -1, so the check fails
  // cleanly instead of reading past the list.
  EXPECT_EQ(table->selectionModel()->selectedRows().value(0).row(), 2);
  EXPECT_EQ(Widget("G_Parcelas")->findChild<QLabel*>("Footer1")->text().toStdString(), "1.350,50");
}

TEST_F(GridWindowsTest, ADataGridShowsItsColumnsAndRows) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetName("DBG_Parcelas");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 300, 200);
  grid->SetDataSource(&source);
  ShowForm();
  auto* table = Widget("DBG_Parcelas")->findChild<QTableView*>();
  ASSERT_EQ(table->model()->rowCount(), 3);
  // No column was added and no title set, so the heading is the name of the field.
  EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "DATA");
  EXPECT_EQ(Cell(table, 1, 0).toStdString(), "02/03/2024");
  EXPECT_EQ(data.RecNo(), 1);  // reading other rows leaves the record where it was
}

TEST_F(GridWindowsTest, AClickOnARowMovesTheDataset) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetName("DBG_Parcelas");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 300, 200);
  grid->SetDataSource(&source);
  ShowForm();
  auto* table = Widget("DBG_Parcelas")->findChild<QTableView*>();
  const QRect cell = table->visualRect(table->model()->index(2, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  // Row 2 of the table is the third record.
  EXPECT_EQ(data.RecNo(), 3);
}

TEST_F(GridWindowsTest, AClickOnACheckBoxCellFlipsItsValue) {
  auto* view = Create<TcxGridTableView>(form.get());
  auto* name = view->CreateColumn();
  name->Caption = "Nome";
  auto* chosen = view->CreateColumn();
  chosen->Caption = "Escolhido";
  chosen->Properties.CheckBox = true;
  // This view has no dataset: its values live in the data controller. The count comes first, so
  // that both records exist when their values are set.
  view->DataController().SetRecordCount(2);
  view->DataController().SetValue(0, 0, Variant(std::string("Ana")));
  view->DataController().SetValue(0, 1, Variant(0));
  view->DataController().SetValue(1, 0, Variant(std::string("Rui")));
  view->DataController().SetValue(1, 1, Variant(0));
  auto* grid = Create<TcxGrid>(form.get());
  grid->SetName("G_Escolha");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 300, 200);
  grid->AddLevel(view);
  ShowForm();
  auto* table = Widget("G_Escolha")->findChild<QTableView*>();
  EXPECT_EQ(Cell(table, 1, 1).toStdString(), "☐");
  const QRect cell = table->visualRect(table->model()->index(1, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  // One click does two things: it flips the value from 0 to checked and moves the focus to record
  // 1. The cell text is read again to see that the table shows the new state.
  EXPECT_TRUE(chosen->IsChecked(1));
  EXPECT_EQ(Cell(table, 1, 1).toStdString(), "☑");
  EXPECT_EQ(view->FocusedRecordIndex(), 1);
}

TEST_F(GridWindowsTest, ADoubleClickOnARowRunsTheViewsOnDblClickThere) {
  TcxGrid* grid = ViewGrid();
  // Stays at -1 if the handler never runs, which no record number can equal.
  int focused = -1;
  grid->ActiveView()->OnDblClick = [&](TObject*) { focused = data.RecNo(); };
  ShowForm();
  auto* table = Widget("G_Parcelas")->findChild<QTableView*>();
  const QRect cell = table->visualRect(table->model()->index(1, 0));
  // The plain click comes first, as it does with a real mouse. The handler reads the record number
  // when it runs, so the dataset must already stand on the row clicked.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(focused, 2);
}

TEST_F(GridWindowsTest, AClickOnAColumnTitleRunsTheViewsHeaderClick) {
  TcxGrid* grid = ViewGrid();
  std::string clicked;
  grid->ActiveView()->OnColumnHeaderClick = [&](TcxCustomGridTableView*, TcxGridColumn* column) {
    clicked = column->Caption;
  };
  ShowForm();
  auto* header = Widget("G_Parcelas")->findChild<QTableView*>()->horizontalHeader();
  // Takes the section's left edge plus half its width, so the click lands well away from the
  // borders where a drag would resize columns.
  const int middle = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, 5));
  EXPECT_EQ(clicked, "Valor");
}

TEST_F(GridWindowsTest, ALongGridReadsOnlyTheRowsInSight) {
  auto* view = Create<TcxGridTableView>(form.get());
  view->CreateColumn()->Caption = "Número";
  view->DataController().SetRecordCount(10000);
  for (int r = 0; r < 10000; ++r) view->DataController().SetValue(r, 0, Variant(r));
  auto* grid = Create<TcxGrid>(form.get());
  grid->SetName("G_Longa");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 300, 200);
  grid->AddLevel(view);
  ShowForm();
  auto* table = Widget("G_Longa")->findChild<QTableView*>();
  table->viewport()->grab();  // draws the rows in sight
  // The model counts the cells it was asked for. If the property were missing, toInt() would give
  // 0 and the first check would fail. The limit of 100 allows several reads of each visible cell,
  // yet is far below the 10000 rows.
  const int read = table->model()->property("cellsRead").toInt();
  EXPECT_GT(read, 0);
  EXPECT_LT(read, 100);
}

TEST_F(GridWindowsTest, NumbersStandRightAndTextLeftInEachKindOfGrid) {
  // Both grids take the same place on the form. That does no harm here, because only their models
  // are read.
  ViewGrid();
  DataGrid();
  ShowForm();
  struct Case {
    const char* name;
    const char* grid;
    int column;
    Qt::Alignment expected;
  };
  const Case cases[] = {
      {"view, text column", "G_Parcelas", 0, Qt::AlignLeft},
      {"view, number column", "G_Parcelas", 1, Qt::AlignRight},
      {"data grid, text field", "DBG_Parcelas", 0, Qt::AlignLeft},
      {"data grid, number field", "DBG_Parcelas", 1, Qt::AlignRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto alignment =
        Role(Table(c.grid), 0, c.column, Qt::TextAlignmentRole).value<Qt::Alignment>();
    // The mask drops the vertical part of the alignment, so vertical centring does not disturb the
    // comparison.
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, c.expected);
  }
}

TEST_F(GridWindowsTest, AFooterSumStandsUnderItsColumn) {
  ViewGrid();
  ShowForm();
  QWidget* frame = Widget("G_Parcelas");
  QTableView* table = Table("G_Parcelas");
  auto* sum = frame->findChild<QLabel*>("Footer1");
  ASSERT_NE(sum, nullptr);
  // The column's position is relative to the viewport and the label's to its own parent. Both are
  // mapped to the grid's frame before they are compared, and the few pixels of tolerance cover
  // borders.
  const int column_left =
      table->viewport()
          ->mapTo(frame, QPoint(table->horizontalHeader()->sectionViewportPosition(1), 0))
          .x();
  EXPECT_NEAR(sum->mapTo(frame, QPoint(0, 0)).x(), column_left, 3);
  EXPECT_NEAR(sum->width(), table->columnWidth(1), 5);
  EXPECT_EQ(sum->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // A column without a sum still has its footer label, with no text in it.
  EXPECT_EQ(frame->findChild<QLabel*>("Footer0")->text().toStdString(), "");
}

// The column's own footer sum and a footer item naming the column are one sum.
TEST_F(GridWindowsTest, ASumToldByTheColumnAndByAFooterItemShowsOnce) {
  TcxGrid* grid = ViewGrid();
  TcxCustomGridTableView* view = grid->ActiveView();
  // The helper already gave this column the same kind and format, so the footer now hears of the
  // sum twice. Showing both texts, or a doubled 781,00, would fail.
  view->DataController().FooterSummaryItems().push_back(
      {.Column = view->Columns(1), .Kind = skSum, .Format = ",0.00"});
  ShowForm();
  EXPECT_EQ(Widget("G_Parcelas")->findChild<QLabel*>("Footer1")->text().toStdString(), "390,50");
}

TEST_F(GridWindowsTest, TheDataGridsDrawingHandlerColoursItsCells) {
  TDBGrid* grid = DataGrid();
  // The handler asks the dataset rather than its arguments, so the dataset must stand on the row
  // being drawn while it runs. It has to be back on record 1 afterwards.
  grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    if (data.FieldByName("VALOR").AsFloat() > 200) grid->Canvas().BrushColor = clRed;
  };
  ShowForm();
  QTableView* table = Table("DBG_Parcelas");
  EXPECT_EQ(Background(table, 1, 0), QColor(Qt::red));
  // Row 2 is drawn after the red row, so white here also shows that a brush colour does not carry
  // over from one row to the next.
  EXPECT_EQ(Background(table, 2, 0), QColor(Qt::white));
  EXPECT_EQ(data.RecNo(), 1);
}

TEST_F(GridWindowsTest, AHeadingOverColumnsIsDrawnInItsColourAboveTheirColouredTitles) {
  TDBGrid* grid = DataGrid();
  // A TColor holds blue, green and red from the highest byte down. C0FFFF is thus blue C0 with
  // full green and red, which Qt writes as (FF, FF, C0).
  const TColor amarelo = TColor(0xC0FFFF);
  for (const char* field : {"DATA", "VALOR"}) {
    TColumn* column = grid->AddColumn(field);
    column->Width = 100;
    // Title and cells are coloured in the second column only, which leaves the first one to show
    // that the colour does not spread.
    if (column->Index() == 1) column->Title.Color = column->Color = amarelo;
  }
  grid->AddHeading({"Cancelamento", 1, 1, amarelo});
  ShowForm();
  QTableView* table = Table("DBG_Parcelas");
  QLabel* heading = nullptr;
  // The headings are labels inside the widget named Bands, and the one wanted is found by its
  // text.
  for (auto* band : Widget("DBG_Parcelas")->findChild<QWidget*>("Bands")->findChildren<QLabel*>())
    if (band->text() == "Cancelamento") heading = band;
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), "Cancelamento");
  // It stands over its column only, and above the titles.
  const QHeaderView* titles = table->horizontalHeader();
  // Heading and titles sit in different widgets, so both corners are mapped to the table's parent.
  // Then equal x means the same column, and a smaller y means above.
  const QPoint over = heading->mapTo(table->parentWidget(), QPoint(0, 0));
  const QPoint column =
      titles->mapTo(table->parentWidget(), QPoint(titles->sectionViewportPosition(1), 0));
  EXPECT_EQ(over.x(), column.x());
  EXPECT_EQ(heading->width(), titles->sectionSize(1));
  EXPECT_LT(over.y(), column.y());
  const QColor drawn = heading->grab().toImage().pixelColor(4, heading->height() / 2);
  EXPECT_EQ(drawn, QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(
      table->model()->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
      QColor(0xFF, 0xFF, 0xC0));
  // The cells too, but on the current row, which is drawn selected.
  EXPECT_EQ(Background(table, 1, 1), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(Background(table, 1, 0), QColor(Qt::white));
}

TEST_F(GridWindowsTest, TheCurrentRowShowsTheColoursTheScreensDrawingGaveIt) {
  TDBGrid* grid = DataGrid();
  grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    // Both 100 and 40 are under 200, so the current row is among those coloured.
    if (data.FieldByName("VALOR").AsFloat() < 200) grid->Canvas().BrushColor = clRed;
  };
  ShowForm();
  QTableView* table = Table("DBG_Parcelas");
  // The pixel check means something only if row 0 is the current and selected row, so the test
  // stops here when it is not.
  ASSERT_EQ(data.RecNo(), 1);
  ASSERT_EQ(table->selectionModel()->selectedRows().value(0).row(), 0);
  // The selection is laid on while painting, so the model's background would not tell which colour
  // wins. The pixel comes from the painted viewport, two pixels inside the cell to keep clear of
  // its edge.
  const QImage drawn = table->viewport()->grab().toImage();
  const QRect current = table->visualRect(table->model()->index(0, 0));
  EXPECT_EQ(drawn.pixelColor(current.topLeft() + QPoint(2, 2)), QColor(Qt::red));
}

// Pairs an alignment set on a column with the horizontal Qt alignment its title must report.
struct TitleCase {
  const char* name;
  TAlignment alignment;
  Qt::Alignment shown;
};

class TitleWindowsTest : public GridWindowsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleWindowsTest, ColumnTitlesStandAsTheirColumnsAlignThem) {
  TDBGrid* data_grid = DataGrid();
  data_grid->Columns(0)->Title.Alignment = GetParam().alignment;
  TcxGrid* view_grid = ViewGrid();
  // Moves the view grid to the right of the data grid, which is 300 wide. The same case then runs
  // through two properties: Title.Alignment in one grid and HeaderAlignment in the other.
  view_grid->SetLeft(320);
  view_grid->ActiveView()->Columns(0)->HeaderAlignment = GetParam().alignment;
  ShowForm();
  for (const char* grid : {"DBG_Parcelas", "G_Parcelas"}) {
    SCOPED_TRACE(grid);
    const QVariant aligned =
        Table(grid)->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole);
    EXPECT_EQ(aligned.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, GetParam().shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleWindowsTest,
                         ::testing::Values(TitleCase{"left", taLeftJustify, Qt::AlignLeft},
                                           TitleCase{"centre", taCenter, Qt::AlignHCenter},
                                           TitleCase{"right", taRightJustify, Qt::AlignRight}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridWindowsTest, TheViewsCustomDrawColoursAndBoldsItsCells) {
  TcxGrid* grid = ViewGrid();
  grid->ActiveView()->OnCustomDrawCell = [](TcxCustomGridTableView*, TcxCanvas& canvas,
                                            TcxGridTableDataCellViewInfo& cell, bool&) {
    // The handler judges the value of the cell itself, not the record, so 250.5 in row 1 turns
    // blue and bold.
    if (cell.Value.AsFloat() > 200) {
      canvas.Font.Color = clBlue;
      canvas.Font.Style = fsBold;
    }
  };
  ShowForm();
  QTableView* table = Table("G_Parcelas");
  EXPECT_EQ(Role(table, 1, 1, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
  EXPECT_TRUE(Role(table, 1, 1, Qt::FontRole).value<QFont>().bold());
  // Row 2 holds 40 and must keep black text, so the font set for an earlier cell may not linger.
  EXPECT_EQ(Role(table, 2, 1, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
}

TEST_F(GridWindowsTest, CtrlClickMarksRowsOfAMultiSelectionGridAndTheyShowSelected) {
  TDBGrid* grid = DataGrid();
  // The option is added to those already set, so the grid's other behaviour stays as it was.
  grid->SetOptions(grid->Options() | dgMultiSelect);
  ShowForm();
  QTableView* table = Table("DBG_Parcelas");
  Click(table, 2, Qt::ControlModifier);
  Click(table, 1, Qt::ControlModifier);
  EXPECT_EQ(grid->SelectedRows().size(), 2u);
  // Row 2 was clicked first and row 1 last, so row 2 shows as marked without being the row last
  // clicked. Row 0 was never clicked and must not have the highlight colour.
  EXPECT_EQ(Background(table, 2, 0), QColor(ui_qt::Rgb(clHighlight)));
  EXPECT_NE(Background(table, 0, 0), QColor(ui_qt::Rgb(clHighlight)));
}

TEST_F(GridWindowsTest, APlainClickMarksNoRow) {
  TDBGrid* grid = DataGrid();
  grid->SetOptions(grid->Options() | dgMultiSelect);
  ShowForm();
  Click(Table("DBG_Parcelas"), 2, {});
  EXPECT_TRUE(grid->SelectedRows().empty());
  // Even with multiple selection on, a click without Ctrl only moves the dataset, here to record
  // 3.
  EXPECT_EQ(data.RecNo(), 3);
}

TEST_F(GridWindowsTest, CtrlClickOnAGridWithoutMultiSelectionMarksNothing) {
  TDBGrid* grid = DataGrid();
  ShowForm();
  Click(Table("DBG_Parcelas"), 2, Qt::ControlModifier);
  // Without the option, Ctrl adds nothing: the click marks no row but still moves to record 3.
  EXPECT_TRUE(grid->SelectedRows().empty());
  EXPECT_EQ(data.RecNo(), 3);
}

TEST_F(GridWindowsTest, ABandedViewThatFitsItsWidthShowsItsBandsOverTheirColumns) {
  auto* view = Create<TcxGridBandedTableView>(form.get());
  view->Bands = {{.Caption = ""}, {.Caption = "Valores"}};
  view->OptionsView.ColumnAutoWidth = true;
  // The widths add up to 560, more than the 400 of the grid, so the columns have to shrink to fit.
  // Nome, at 300, must stay wider than Data, at 80.
  const struct {
    const char* caption;
    int width;
    int band;
  } columns[] = {{"Data", 80, 0}, {"Nome", 300, 0}, {"Total", 90, 1}, {"Saldo", 90, 1}};
  for (const auto& c : columns) {
    auto* column = view->CreateColumn();
    column->Caption = c.caption;
    column->Width = c.width;
    column->BandIndex = c.band;
  }
  view->DataController().SetRecordCount(1);
  auto* grid = Create<TcxGrid>(form.get());
  grid->SetName("G_Ordens");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 400, 200);
  grid->AddLevel(view);
  ShowForm();
  QTableView* table = Table("G_Ordens");
  ASSERT_NE(table, nullptr);
  int total = 0;
  for (int c = 0; c < 4; ++c) total += table->columnWidth(c);
  // The sum has to match exactly, so pixels lost by rounding the shares must be given back to some
  // column.
  EXPECT_EQ(total, table->viewport()->width());
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
  EXPECT_GT(table->columnWidth(1), table->columnWidth(0));  // the shares keep their proportions
  auto* band = Widget("G_Ordens")->findChild<QLabel*>("Band1");
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->isVisible());
  EXPECT_EQ(band->text().toStdString(), "Valores");
  // Over "Total" and "Saldo" only.
  const int start = table->frameWidth() + table->columnViewportPosition(2);
  EXPECT_NEAR(band->x(), start, 1);
  EXPECT_NEAR(band->width(), table->columnWidth(2) + table->columnWidth(3), 1);
}

TEST_F(GridWindowsTest, AColumnWithoutAWidthOfItsOwnIsAsWideAsItsTextsNeed) {
  // One long name and one short one: the measured width has to follow the longest text, not that
  // of the current record.
  TMemDataSet banks({{"CODIGO", ftInteger}, {"NOME", ftString}},
                    {{1, std::string("BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.")},
                     {2, std::string("BANCO DO BRASIL S.A.")}});
  banks.Open();
  TDataSource banks_source(&banks);
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetName("DBG_Bancos");
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, 600, 200);
  grid->SetDataSource(&banks_source);
  grid->AddColumn("CODIGO")->Title.Caption = "Código";
  grid->AddColumn("NOME")->Title.Caption = "Nome";
  // The same field is shown twice, once measured and once with a fixed width of 50, so that the
  // texts are alike and only the width setting differs.
  auto* fixed = grid->AddColumn("NOME");
  fixed->Title.Caption = "Curto";
  fixed->Width = 50;
  ShowForm();
  QTableView* table = Table("DBG_Bancos");
  // Measures with the table's own font, as the same text needs another width in another font.
  const QFontMetrics metrics(table->font());
  EXPECT_GE(table->columnWidth(1),
            metrics.horizontalAdvance("BANCO DO ESTADO DO RIO GRANDE DO SUL S.A."));
  // The long name sets the lower bound, while 320 is the most the column may take. For the code
  // column it is the title that sets the lower bound, being wider than the digits 1 and 2.
  EXPECT_LE(table->columnWidth(1), 320);
  EXPECT_GE(table->columnWidth(0), metrics.horizontalAdvance("Código"));
  EXPECT_LT(table->columnWidth(0), 64);  // a short code needs less than the default
  EXPECT_EQ(table->columnWidth(2), 50);  // the screen's own width holds
  EXPECT_EQ(banks.RecNo(), 1);           // measuring left the dataset where it was
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

// A picture the screen's drawing puts in a cell stands in it, in place of
// its text, and tells its words as the cell's hint.
TEST_F(GridWindowsTest, APictureDrawnInACellStandsInItWithItsWords) {
  // A 2x2 red PNG.
  static const std::vector<std::uint8_t> kVermelho = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
      0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8,
      0xCF, 0xC0, 0x00, 0x44, 0x0C, 0x10, 0x0A, 0x00, 0x1F, 0xEE, 0x03, 0xFD, 0x63, 0x5E, 0xBB,
      0x5B, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The image belongs to the form but gets no parent, so it is not placed as a control. It only
  // lends its picture and hint to the cells.
  TImage* figura = Create<TImage>(form.get());
  figura->Picture().LoadFromBytes(kVermelho);
  figura->SetHint("Vermelho");
  TDBGrid* grid = DataGrid();
  grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    if (data.FieldByName("VALOR").AsFloat() > 200) {
      // The canvas arrives holding the cell's text, and clearing it is what leaves the cell empty.
      // Draw() is given the whole image control, whose hint then serves as the cell's tooltip.
      grid->Canvas().Text.clear();
      grid->Canvas().Draw(2, 2, *figura);
    }
  };
  ShowForm();
  QTableView* table = Table("DBG_Parcelas");
  EXPECT_EQ(Cell(table, 1, 0), "");
  EXPECT_EQ(Role(table, 1, 0, Qt::ToolTipRole).toString(), "Vermelho");
  EXPECT_FALSE(Role(table, 1, 0, Qt::DecorationRole).isNull());
  EXPECT_TRUE(Role(table, 2, 0, Qt::DecorationRole).isNull());
  const QImage drawn = table->viewport()->grab().toImage();
  // Counts pure red pixels inside the row's first cell. QRect's bottom() and right() are the last
  // pixels inside, so both loops include them.
  auto reds = [&](int row) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (drawn.pixelColor(x, y) == QColor(Qt::red)) ++n;
    return n;
  };
  // The picture is 2 by 2, so drawn whole it gives at least 4 red pixels. Row 2 holds 40, under
  // the limit of 200, and must have none.
  EXPECT_GE(reds(1), 4);
  EXPECT_EQ(reds(2), 0);
}

}  // namespace
}  // namespace zumar
