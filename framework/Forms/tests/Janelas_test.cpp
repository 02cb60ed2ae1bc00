/*
 * Drives windows with simulated keys and clicks to pin down how the older frames, the newer frames
 * and the filter dialog differ. The Janela template puts the same four controls on whichever
 * window class it is given, so one key press can be compared across classes. Further tests cover
 * the ways a window closes, the result a dialog returns, and the names and order of the tool bar
 * controls that the base windows create. Windows are created with the shared application as owner,
 * which is reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Forms/C_DetailGrid2.h"
#include "framework/Forms/C_DetailGrid5.h"
#include "framework/Forms/C_EntryGrid2.h"
#include "framework/Forms/C_EntryGrid5.h"
#include "framework/Forms/C_Filter.h"
#include "framework/Forms/C_Global_Form.h"
#include "framework/Forms/C_Global_Form5.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

class JanelasTest : public ::testing::Test {
 protected:
  // Most tests leave their windows with the application, so the reset keeps them from meeting the
  // next test.
  void TearDown() override { Application().Reset(); }
};

// A window with an edit, a memo, a grid of three columns and a last edit.
template <class Base>
struct Janela {
  Base* form;
  TEdit* primeiro;
  TMemo* memo;
  TDBGrid* grade;
  TEdit* ultimo;

  // Tab orders 0 to 3 fix the path Enter is expected to take: edit, memo, grid, last edit. The
  // window is shown last, once the controls and the grid's columns exist.
  Janela() {
    form = Create<Base>(&Application());
    primeiro = Controle<TEdit>("Primeiro", 0);
    memo = Controle<TMemo>("Memo", 1);
    grade = Controle<TDBGrid>("Grade", 2);
    for (const char* campo : {"A", "B", "C"}) grade->AddColumn(campo);
    ultimo = Controle<TEdit>("Ultimo", 3);
    form->Show();
  }
  // The form is both owner and parent. Being a tab stop matters, because the tests expect Enter to
  // land on the control with the next tab order.
  template <class T>
  T* Controle(const char* nome, int ordem) {
    T* c = Create<T>(form);
    c->SetName(nome);
    c->SetParent(form);
    c->SetTabStop(true);
    c->SetTabOrder(ordem);
    return c;
  }
};

TEST_F(JanelasTest, EnterMovesToTheNextFieldInEveryWindow) {
  Janela<TF_Single_Form> antiga;
  user::PressKey(antiga.primeiro, VK_RETURN);
  EXPECT_EQ(antiga.form->ActiveControl(), antiga.memo);
  Janela<TF_Single_Form5> nova;
  user::PressKey(nova.primeiro, VK_RETURN);
  EXPECT_EQ(nova.form->ActiveControl(), nova.memo);
  Janela<TFilter> dialogo;
  user::PressKey(dialogo.primeiro, VK_RETURN);
  EXPECT_EQ(dialogo.form->ActiveControl(), dialogo.memo);
}

TEST_F(JanelasTest, EnterInAMemoMakesANewLineOnlyInTheNewerWindowsAndDialogs) {
  struct Case {
    const char* name;
    TCustomForm* form;
    TMemo* memo;
    // True when Enter stays in the memo and adds a line; this one flag decides both expectations
    // of the loop.
    bool fica;
  };
  Janela<TF_Single_Form> antiga;
  Janela<TF_Single_Form5> nova;
  Janela<TFilter> dialogo;
  const std::vector<Case> cases = {
      {"older single window leaves the memo", antiga.form, antiga.memo, false},
      {"newer single window keeps it", nova.form, nova.memo, true},
      {"dialog keeps it", dialogo.form, dialogo.memo, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The typed letter gives the memo its first line, so an Enter kept by the memo brings the
    // count to 2, while one that leaves the memo must not.
    user::Type(c.memo, "a");
    user::PressKey(c.memo, VK_RETURN);
    EXPECT_EQ(c.form->ActiveControl() == c.memo, c.fica);
    EXPECT_EQ(c.memo->Lines().Count() == 2, c.fica);
  }
}

TEST_F(JanelasTest, EnterInAGridMovesItsColumnAndWrapsFromTheLast) {
  Janela<TF_Single_Form5> janela;
  user::Focus(janela.grade);
  std::vector<int> colunas;
  // With three columns, starting from column 0, the presses select 1, then 2, then wrap to 0.
  // Focus has to stay on the grid even at the wrap, although another edit follows it in tab order.
  for (int i = 0; i < 3; ++i) {
    user::PressKey(janela.grade, VK_RETURN);
    colunas.push_back(janela.grade->SelectedIndex());
  }
  EXPECT_EQ(colunas, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(janela.form->ActiveControl(), janela.grade);
}

TEST_F(JanelasTest, EscapeRunsTheHandlerTheDescendantGaveTheExitButton) {
  for (bool nova : {false, true}) {
    SCOPED_TRACE(nova ? "newer" : "older");
    // The exit button is reached through the concrete class, so each branch hands over the form
    // and its button, and the rest of the test is shared.
    TForm* form;
    TSpeedButton* sair;
    if (nova) {
      auto* f = Create<TF_Single_Form5>(&Application());
      form = f;
      sair = f->B_Sair;
    } else {
      auto* f = Create<TF_Single_Form>(&Application());
      form = f;
      sair = f->B_Sair;
    }
    auto* edit = Create<TEdit>(form);
    edit->SetParent(form);
    edit->SetTabStop(true);
    int cliques = 0;
    // Takes the place of the handler the base gave the button, as a descendant would do.
    sair->OnClick = [&](TObject*) { ++cliques; };
    form->Show();
    user::PressKey(edit, VK_ESCAPE);
    EXPECT_EQ(cliques, 1);
    // The new handler only counts, so a window still visible shows that Escape went through the
    // button's handler and did not close the window itself.
    EXPECT_TRUE(form->Visible());
  }
}

TEST_F(JanelasTest, ExitButtonAndEscapeCloseASingleWindow) {
  auto* antiga = Create<TF_Single_Form>(&Application());
  antiga->Show();
  user::Click(antiga->B_Sair);
  EXPECT_FALSE(antiga->Visible());
  auto* nova = Create<TF_Single_Form5>(&Application());
  auto* edit = Create<TEdit>(nova);
  edit->SetParent(nova);
  edit->SetTabStop(true);
  nova->Show();
  user::PressKey(edit, VK_ESCAPE);
  EXPECT_FALSE(nova->Visible());
}

TEST_F(JanelasTest, DialogButtonsCloseWithAPlainCloseUnlessTheDescendantChoseAResult) {
  struct Case {
    const char* name;
    bool ok;
    // mrNone stands for a descendant that chose nothing. Then OK and Cancel both give mrCancel,
    // the result of a plain close.
    TModalResult escolhido;
    TModalResult esperado;
  };
  const std::vector<Case> cases = {
      {"OK alone", true, mrNone, mrCancel},
      {"Cancel alone", false, mrNone, mrCancel},
      {"OK after the descendant chose OK", true, mrOk, mrOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dialogo = Create<TFilter>(&Application());
    ScriptedUser usuario;
    // The callback runs while ShowModal is waiting, which is why it can press the buttons;
    // ShowModal returns once one of them has closed the dialog.
    usuario.OnModal([&](TCustomForm&) {
      // The result is chosen before the button's handler runs. In the third case mrOk is set
      // first, and B_OKClick must not replace it with mrCancel.
      if (c.escolhido != mrNone) dialogo->SetModalResult(c.escolhido);
      if (c.ok)
        dialogo->B_OKClick(dialogo->B_OK);
      else
        dialogo->B_CancelaClick(dialogo->B_Cancela);
    });
    EXPECT_EQ(dialogo->ShowModal(), c.esperado);
    Free(dialogo);
  }
}

TEST_F(JanelasTest, FramesCarryTheToolBarStripNamedAsDescendantsReferToIt) {
  auto* antiga = Create<TF_Global_Form>(&Application());
  auto* nova = Create<TF_Global_Form5>(&Application());
  // The casts give both pointers one type, so a single loop can look up each name in each frame.
  for (TComponent* form : {static_cast<TComponent*>(antiga), static_cast<TComponent*>(nova)})
    for (const char* nome : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
      EXPECT_NE(form->FindComponent(nome), nullptr) << nome;
  EXPECT_NE(nova->FindComponent("Panel_Separator_1"), nullptr);
  EXPECT_EQ(antiga->Caption(), "<Inserir um Título>");
}

// The tool bar draws its controls in the order of their places, so each of
// the bases' buttons and dividers stands after the one created before it.
TEST_F(JanelasTest, TheBasesToolBarsStandInTheOrderTheirButtonsWereMade) {
  struct Caso {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to; each window is created
    // only when its case runs.
    TComponent* (*make)();
    std::vector<std::string> expected;
  };
  const Caso casos[] = {
      {"list",
       [] { return static_cast<TComponent*>(Create<TF_EntryGrid5>(&Application())); },
       {"B_Novo", "B_Altera", "B_Exclui", "ToolButton1", "B_Localiza", "B_Pesquisa_Principal",
        "B_Filtro", "B_Print", "ToolButton2", "B_Sair"}},
      {"old list",
       [] { return static_cast<TComponent*>(Create<TF_EntryGrid2>(&Application())); },
       {"B_Novo", "B_Altera", "B_Exclui", "ToolButton1", "B_Filtro", "B_Print", "ToolButton2",
        "B_Sair"}},
      {"detail",
       [] { return static_cast<TComponent*>(Create<TF_DetailGrid5>(&Application())); },
       {"B_Novo", "B_Grava", "ToolButton1", "B_Sair"}},
      {"old detail",
       [] { return static_cast<TComponent*>(Create<TF_DetailGrid2>(&Application())); },
       {"B_Novo", "B_Grava", "B_Sair"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.name);
    auto* barra = dynamic_cast<TToolBar*>(caso.make()->FindComponent("ToolBar1"));
    // The cast gives null when the component is missing or is no tool bar, and the assertion ends
    // the test before the pointer is used.
    ASSERT_NE(barra, nullptr);
    std::vector<TControl*> controles;
    for (int i = 0; i < barra->ControlCount(); ++i) controles.push_back(barra->Controls(i));
    // Sorting by Left gives the order seen on screen. The stable sort leaves controls that share a
    // Left in the order the bar lists them, so ties cannot shuffle the result.
    std::stable_sort(controles.begin(), controles.end(),
                     [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    std::vector<std::string> ordem;
    for (TControl* c : controles) ordem.push_back(c->Name());
    EXPECT_EQ(ordem, caso.expected);
  }
}

}  // namespace
}  // namespace zumar
