#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/TField.h"
#include "platform/ui/Application.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/User.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;

class GridsTest : public ::testing::Test {
 public:
  GridsTest()
      : data({{"DATA", ftString}, {"VALOR", ftFloat}, {"AUTOMATICO", ftInteger}},
             {{std::string("01/03/2024"), 100.0, std::int64_t{1}},
              {std::string("02/03/2024"), 250.5, std::int64_t{0}},
              {std::string("03/03/2024"), db::SqlValue{}, std::int64_t{0}}}),
        source(&data) {}
  void SetUp() override {
    form->Show();
    data.Open();
  }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  TMemDataSet data;
  TDataSource source;
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(GridsTest, FooterSumFollowsTheRows) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* valor = view->CreateColumn();
  valor->FieldName = "VALOR";
  valor->Summary.FooterKind = skSum;
  valor->Summary.FooterFormat = ",0.00";
  EXPECT_EQ(view->FooterText(valor), "350,50");
  data.Edit();
  data.FieldByName("VALOR").SetAsFloat(1000);
  EXPECT_EQ(view->FooterText(valor), "1.250,50");
  data.Post();
  data.Last();
  data.Delete();
  data.First();
  data.Delete();
  EXPECT_EQ(view->FooterText(valor), "250,50");
}

TEST_F(GridsTest, FooterKindsOverUnboundRecords) {
  struct Case {
    const char* name;
    TcxSummaryKind kind;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"count", skCount, "Total:,0", "Total:2"},
      {"sum", skSum, ",0.00", "30,00"},
      {"min", skMin, "0", "10"},
      {"max", skMax, "0", "20"},
      {"average", skAverage, "0.0", "15,0"},
      {"none", skNone, "0", ""},
  };
  auto* view = Create<TcxGridTableView>(form.get());
  auto* column = view->CreateColumn();
  view->DataController().SetRecordCount(3);
  view->DataController().SetValue(0, 0, Variant(10));
  view->DataController().SetValue(1, 0, Variant(20));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    column->Summary = {c.kind, c.format};
    EXPECT_EQ(view->FooterText(column), c.expected);
  }
  EXPECT_THROW(view->DataController().Value(3, 0), EInvalidOperation);
}

TEST_F(GridsTest, EmptyViewSumsToNothing) {
  auto* view = Create<TcxGridTableView>(form.get());
  auto* column = view->CreateColumn();
  column->Summary = {skSum, ",0.00"};
  EXPECT_EQ(view->FooterText(column), "");
  data.Close();
  auto* dbView = Create<TcxGridDBTableView>(form.get());
  dbView->DBDataController().SetDataSource(&source);
  auto* valor = dbView->CreateColumn();
  valor->FieldName = "VALOR";
  valor->Summary = {skSum, ",0.00"};
  EXPECT_EQ(dbView->FooterText(valor), "");
  // A format with a section for zero shows it.
  valor->Summary = {skSum, ",0.00;,0.00;,0.00"};
  EXPECT_EQ(dbView->FooterText(valor), "0,00");
  dbView->DataController().FooterSummaryItems().push_back({valor, skSum, ",0.00;,0.00;,0.00"});
  EXPECT_EQ(dbView->DataController().FooterSummaryText(0), "0,00");
}

TEST_F(GridsTest, FocusedRecordIsTheDatasetCurrentRow) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  view->CreateColumn()->FieldName = "DATA";
  data.Next();
  EXPECT_EQ(view->FocusedRecordIndex(), 1);
  view->SetFocusedRecordIndex(2);
  EXPECT_EQ(data.RecNo(), 3);
}

TEST_F(GridsTest, CustomDrawColoursRowsAndCheckBoxFlips) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* automatico = view->CreateColumn();
  automatico->FieldName = "AUTOMATICO";
  automatico->Properties.CheckBox = true;
  view->OnCustomDrawCell = [](TcxCustomGridTableView* v, TcxCanvas& canvas,
                              TcxGridTableDataCellViewInfo& info, bool&) {
    if (v->DataController().Value(info.RecordIndex, 0).AsInteger() == 1) canvas.Font.Color = clBlue;
  };
  EXPECT_EQ(view->DrawCell(0, 0).Font.Color, clBlue);
  EXPECT_NE(view->DrawCell(1, 0).Font.Color, clBlue);
  EXPECT_TRUE(automatico->IsChecked(0));
  view->ClickCheckBox(1, automatico);
  data.Post();
  EXPECT_EQ(data.FieldByName("AUTOMATICO").AsInteger(), 1);
  automatico->Editing = false;
  EXPECT_THROW(view->ClickCheckBox(1, automatico), EInvalidOperation);
}

TEST_F(GridsTest, AClickOnAHyperlinkCellStartsItOnItsRecord) {
  auto* grid = Create<TcxGrid>(form.get());
  grid->SetParent(form.get());
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* data_col = view->CreateColumn();
  data_col->FieldName = "DATA";
  data_col->Properties.HyperLink = true;
  view->CreateColumn()->FieldName = "VALOR";
  grid->AddLevel(view);
  std::vector<std::string> iniciados;
  data_col->Properties.OnStartClick = [&](TObject*) {
    iniciados.push_back(data.FieldByName("DATA").AsString());
  };
  user::ClickCell(grid, 1, 0);
  user::ClickCell(grid, 2, 1);
  EXPECT_EQ(iniciados, std::vector<std::string>{"02/03/2024"});
}

TEST_F(GridsTest, SortOrderOrdersTheShownRecords) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* dataCol = view->CreateColumn();
  dataCol->FieldName = "DATA";
  auto* valor = view->CreateColumn();
  valor->FieldName = "VALOR";
  valor->SetSortOrder(soDescending);
  EXPECT_EQ(view->ViewRecords(), (std::vector<int>{1, 0, 2}));
  dataCol->SetSortOrder(soAscending);
  EXPECT_EQ(valor->SortOrder(), soNone);
  EXPECT_EQ(view->ViewRecords(), (std::vector<int>{0, 1, 2}));
}

TEST_F(GridsTest, DataGridListsFieldsAndKeepsItsSelection) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetParent(form.get());
  grid->SetDataSource(&source);
  ASSERT_EQ(grid->ColumnCount(), 3);
  EXPECT_EQ(grid->Columns(1)->FieldName, "VALOR");
  EXPECT_EQ(grid->Columns(1)->Alignment, taRightJustify);
  grid->ClearColumns();
  grid->AddColumn("VALOR")->Title.Caption = "Valor";
  EXPECT_EQ(grid->ColumnCount(), 1);
  EXPECT_EQ(grid->SelectedField(), &data.FieldByName("VALOR"));
  EXPECT_THROW(grid->SetSelectedIndex(1), EInvalidOperation);
  std::vector<std::string> titles;
  grid->OnTitleClick = [&](TColumn* c) { titles.push_back(c->Title.Caption); };
  grid->TitleClick(0);
  EXPECT_EQ(titles, (std::vector<std::string>{"Valor"}));
}

TEST_F(GridsTest, DataGridOwnerDrawSeesTheCurrentRecord) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetParent(form.get());
  grid->SetDataSource(&source);
  grid->OnDrawColumnCell = [grid](TObject*, const TRect&, int, TColumn* column, TGridDrawState) {
    TField* field = column->Field();
    if (field != nullptr && field->FieldName() == "VALOR" && field->IsNull())
      grid->Canvas().Font.Color = clRed;
  };
  data.Last();
  EXPECT_EQ(grid->DrawCell(1).Font.Color, clRed);
  data.First();
  EXPECT_EQ(grid->DrawCell(1).Text, "100");
}

TEST_F(GridsTest, AHeadingStandsOverItsColumnsAndOnlyOverColumnsOfTheGrid) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetParent(form.get());
  grid->SetDataSource(&source);
  // Over the columns the dataset gives by itself there is no heading.
  EXPECT_THROW(grid->AddHeading({"Lançamento", 0, 2}), EInvalidOperation);
  for (const char* campo : {"DATA", "VALOR", "AUTOMATICO"}) grid->AddColumn(campo);
  grid->AddHeading({"Lançamento", 0, 2, clYellow});
  struct Caso {
    const char* name;
    TColumnHeading heading;
  };
  const Caso recusados[] = {
      {"past the last column", {"Fora", 2, 2}},
      {"before the first column", {"Fora", -1, 1}},
      {"over no column", {"Vazio", 2, 0}},
      {"over a column under another heading", {"Outro", 1, 2}},
  };
  for (const Caso& c : recusados) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(grid->AddHeading(c.heading), EInvalidOperation);
  }
  ASSERT_EQ(grid->Headings().size(), 1u);
  EXPECT_EQ(grid->HeadingOf(1)->Caption, "Lançamento");
  EXPECT_EQ(grid->HeadingOf(1)->Color, clYellow);
  EXPECT_EQ(grid->HeadingOf(2), nullptr);
  grid->ClearColumns();
  EXPECT_TRUE(grid->Headings().empty());
}

TEST_F(GridsTest, MultiSelectMarksRowsByBookmark) {
  auto* grid = Create<TDBGrid>(form.get());
  grid->SetDataSource(&source);
  grid->SetOptions(grid->Options() | dgMultiSelect);
  grid->SetCurrentRowSelected(true);
  data.Next();
  EXPECT_FALSE(grid->CurrentRowSelected());
  data.First();
  EXPECT_TRUE(grid->CurrentRowSelected());
  EXPECT_EQ(grid->SelectedRows().size(), 1u);
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

TEST_F(GridsTest, AColumnsFilterListHasEachValueOnceInValueOrderAndMayBeRewritten) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* automatico = view->CreateColumn();
  automatico->FieldName = "AUTOMATICO";
  std::vector<std::string> textos;
  for (const auto& v : automatico->GetFilterValues()) textos.push_back(v.Text);
  EXPECT_EQ(textos, (std::vector<std::string>{"0", "1"}));
  automatico->OnGetFilterValues = [](TcxGridColumn*,
                                     std::vector<TcxGridColumn::FilterValue>& valores) {
    for (auto& v : valores) v.Text = v.Value.AsInteger() == 1 ? "Sim" : "Não";
  };
  textos.clear();
  for (const auto& v : automatico->GetFilterValues()) textos.push_back(v.Text);
  EXPECT_EQ(textos, (std::vector<std::string>{"Não", "Sim"}));
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

TEST_F(GridsTest, AGroupedViewShowsAGroupRowPerValueAndItsRecordsOnlyWhenExpanded) {
  auto* view = Create<TcxGridDBTableView>(form.get());
  view->DBDataController().SetDataSource(&source);
  auto* dataCol = view->CreateColumn();
  dataCol->FieldName = "DATA";
  auto* automatico = view->CreateColumn();
  automatico->FieldName = "AUTOMATICO";
  automatico->Caption = "Automático";
  automatico->Visible = false;
  automatico->GroupIndex = 0;
  auto descreve = [&] {
    std::vector<std::string> linhas;
    for (const TcxGridViewRow& r : view->ViewRows())
      linhas.push_back(r.IsGroup ? r.Text : view->DisplayText(r.Record, 0));
    return linhas;
  };
  EXPECT_EQ(descreve(), (std::vector<std::string>{"Automático : 0", "Automático : 1"}));
  EXPECT_TRUE(view->ViewRecords().empty());
  view->FullExpand();
  EXPECT_EQ(descreve(), (std::vector<std::string>{"Automático : 0", "02/03/2024", "03/03/2024",
                                                  "Automático : 1", "01/03/2024"}));
  EXPECT_EQ(view->ViewRecords(), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace zumar
