// A window in detail, as a script's `show` prints it.

#include "shell/common/DescricaoTela.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/MemDataSet.h"

namespace zumar {
namespace {

template <class T>
T* Add(TWinControl* parent, TComponent* owner, const char* name) {
  T* control = Create<T>(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

class DescricaoDetalhadaTest : public ::testing::Test {
 public:
  DescricaoDetalhadaTest()
      : dados({{"NUMERO", ftInteger}},
              {{std::int64_t{10}}, {std::int64_t{20}}, {std::int64_t{30}}}),
        fonte(&dados) {}
  void SetUp() override { dados.Open(); }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  testing_ui::TMemDataSet dados;
  TDataSource fonte;
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(DescricaoDetalhadaTest, ShowsStatesValuesTabsAndMarkedRows) {
  form->SetCaption("Títulos");
  auto* numero = Add<TEdit>(form.get(), form.get(), "E_Numero");
  numero->SetText("123");
  numero->SetReadOnly(true);
  numero->SetColor(clBtnFace);
  Add<TButton>(form.get(), form.get(), "B_Oculto")->Hide();
  auto* ativo = Add<TCheckBox>(form.get(), form.get(), "CB_Ativo");
  ativo->SetCaption("Ativo");
  ativo->SetChecked(true);
  ativo->SetEnabled(false);
  auto* paginas = Add<TPageControl>(form.get(), form.get(), "Paginas");
  for (const char* legenda : {"Geral", "Valores", "Deságio"}) {
    auto* folha = Create<TTabSheet>(form.get());
    folha->SetCaption(legenda);
    folha->SetPageControl(paginas);
  }
  paginas->Pages(2)->SetTabVisible(false);
  paginas->SetActivePage(paginas->Pages(1));
  auto* grade = Add<TDBGrid>(form.get(), form.get(), "DBGrid1");
  grade->SetDataSource(&fonte);
  grade->SetOptions(grade->Options() | dgMultiSelect);
  dados.First();
  grade->SetCurrentRowSelected(true);
  dados.Next();
  form->Show();
  const std::vector<std::string> esperado = {
      "janela TForm \"Títulos\"",
      "  TEdit E_Numero (somente leitura, cor clBtnFace): 123",
      "  TButton B_Oculto (oculto)",
      "  TCheckBox CB_Ativo (desabilitado): Ativo [x]",
      "  TPageControl Paginas: abas: Geral | [Valores] (ocultas: Deságio)",
      "    TTabSheet (oculto)",
      "    TTabSheet: Valores",
      "    TTabSheet (oculto)",
      "  TDBGrid DBGrid1:",
      "    NUMERO",
      "    *  10",
      "     > 20",
      "       30",
  };
  const auto linhas = DescreveJanelaDetalhada(*form);
  ASSERT_GE(linhas.size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(linhas[i], esperado[i]);
  }
  EXPECT_EQ(dados.RecNo(), 2);
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

TEST_F(DescricaoDetalhadaTest, AGridsHeadingOverColumnsAndItsColoursStandAboveAndBelowItsTitles) {
  auto* grade = Add<TDBGrid>(form.get(), form.get(), "DBGrid1");
  grade->SetDataSource(&fonte);
  for (const char* titulo : {"Número", "Usuário", "Data"}) {
    TColumn* coluna = grade->AddColumn("NUMERO");
    coluna->Title.Caption = titulo;
    if (coluna->Index() > 0) coluna->Color = coluna->Title.Color = clYellow;
  }
  grade->AddHeading({"Cancelamento", 1, 2, clYellow});
  form->Show();
  const std::vector<std::string> esperado = {
      "  TDBGrid DBGrid1:",
      "    título \"Cancelamento\" sobre Usuário | Data (cor clYellow)",
      "    Número | Usuário | Data",
      "    títulos em cor clYellow: Usuário | Data",
      "    células em cor clYellow: Usuário | Data",
      "    10 | 10 | 10",
  };
  const auto linhas = DescreveJanela(*form);
  ASSERT_GE(linhas.size(), esperado.size() + 1);
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(linhas[i + 1], esperado[i]);
  }
}

TEST_F(DescricaoDetalhadaTest, PrintingAGridLeavesItOnTheRowThePersonHad) {
  Add<TDBGrid>(form.get(), form.get(), "DBGrid1")->SetDataSource(&fonte);
  form->Show();
  dados.Last();
  DescreveJanela(*form);
  EXPECT_EQ(dados.RecNo(), 3);
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

TEST_F(DescricaoDetalhadaTest, AGroupedGridShowsItsGroupRows) {
  form->SetCaption("Campos");
  auto* grade = Add<TcxGrid>(form.get(), form.get(), "grdCampos");
  auto* visao = Create<TcxGridDBTableView>(form.get());
  visao->DBDataController().SetDataSource(&fonte);
  auto* numero = visao->CreateColumn();
  numero->Caption = "Número";
  numero->FieldName = "NUMERO";
  grade->AddLevel(visao);
  auto* faixa = visao->CreateColumn();
  faixa->Caption = "Faixa";
  faixa->FieldName = "NUMERO";
  faixa->Visible = false;
  faixa->GroupIndex = 0;
  visao->FullExpand();
  form->Show();
  const std::vector<std::string> esperado = {"    Número", "    ▾ Faixa : 10", "      10",
                                             "    ▾ Faixa : 20", "      20"};
  const auto linhas = DescreveJanela(*form);
  ASSERT_GE(linhas.size(), 6u);
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(linhas[i + 2], esperado[i]);
  }
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

TEST_F(DescricaoDetalhadaTest, AControlGridShowsEachRowAndKeepsTheRowThePersonHad) {
  Add<TDBCtrlGrid>(form.get(), form.get(), "DBCtrlGrid1")->SetDataSource(&fonte);
  form->Show();
  dados.Last();
  const auto linhas = DescreveJanela(*form);
  const std::vector<std::string> esperado = {"  TDBCtrlGrid DBCtrlGrid1:", "    10", "    20",
                                             "    30"};
  ASSERT_GE(linhas.size(), esperado.size() + 1);
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(linhas[i + 1], esperado[i]);
  EXPECT_EQ(dados.RecNo(), 3);
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

// A picture the screen draws in a cell is told by its words, where the
// window shows it.
TEST_F(DescricaoDetalhadaTest, APictureDrawnInACellIsReadByItsWords) {
  auto* grade = Add<TDBGrid>(form.get(), form.get(), "DBGrid1");
  grade->SetDataSource(&fonte);
  auto* alto = Create<TImage>(form.get());
  alto->SetHint("Alto");
  grade->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
    if (dados.FieldByName("NUMERO").AsInteger() > 15) grade->Canvas().Draw(2, 2, *alto);
  };
  form->Show();
  const auto linhas = DescreveJanela(*form);
  const std::vector<std::string> esperado = {"  TDBGrid DBGrid1:", "    NUMERO", "    10",
                                             "    Alto", "    Alto"};
  ASSERT_GE(linhas.size(), esperado.size() + 1);
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(linhas[i + 1], esperado[i]);
  }
}

}  // namespace
}  // namespace zumar
