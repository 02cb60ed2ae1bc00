/*
 * Checks how controls are locked and opened for editing, and how a control is brought to the front
 * and focused. A test builds controls on a fresh form, calls HabilitaCampos or HabilitaControles
 * for the whole form, or HabilitaCampoModo or HabilitaCampo for one control, and reads back
 * ReadOnly, Enabled, TabStop and the colour. Several tests first set a property to the opposite of
 * the expected result, so that a call that does nothing would fail. The form-wide and
 * single-control functions treat some classes differently, and the tests pin those differences.
 */
#include <gtest/gtest.h>

#include "framework/U_ZUMAR.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

// An edit of its own class: the exact-class rules leave it alone.
class TMinhaEdit : public TEdit {
 public:
  using TEdit::TEdit;
};

class ControlesTest : public ::testing::Test {
 protected:
  void SetUp() override { form->Show(); }
  // The form goes before Application is reset. Left to the member's own destructor, which runs
  // after TearDown, it would outlive that reset.
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  // The form is the owner whatever the parent is, so a test must not delete the returned pointer.
  // Without a parent the control sits directly on the form.
  template <class T>
  T* Add(TWinControl* parent = nullptr) {
    T* c = Create<T>(form.get());
    c->SetParent(parent != nullptr ? parent : form.get());
    return c;
  }
  Owned<TForm> form = CreateOwned<TForm>();
};

// HabilitaControles has no single-child rule, so it reaches the same edit. Tests that expect
// HabilitaCampos to reach controls on a panel must put at least two there.
TEST_F(ControlesTest, HabilitaCamposSkipsAPanelWithOneEditButHabilitaControlesDoesNot) {
  auto* painel = Add<TPanel>();
  auto* edit = Add<TEdit>(painel);
  HabilitaCampos(*form, 0);
  EXPECT_FALSE(edit->ReadOnly()) << "a container with a single child is skipped";
  HabilitaControles(*form, false);
  EXPECT_TRUE(edit->ReadOnly());
  HabilitaControles(*form, true);
  EXPECT_FALSE(edit->ReadOnly());
}

TEST_F(ControlesTest, HabilitaCamposWalksAPanelWithTwoEdits) {
  auto* painel = Add<TPanel>();
  auto* a = Add<TEdit>(painel);
  auto* b = Add<TEdit>(painel);
  // Set so that the False after mode 0 must come from the call. Mode 1 then gives both edits a tab
  // stop, though only this one was given it here.
  a->SetTabStop(true);
  HabilitaCampos(*form, 0);
  for (TEdit* e : {a, b}) {
    EXPECT_TRUE(e->ReadOnly());
    EXPECT_FALSE(e->TabStop());
    EXPECT_EQ(e->Color(), clMenu);
  }
  HabilitaCampos(*form, 1);
  for (TEdit* e : {a, b}) {
    EXPECT_FALSE(e->ReadOnly());
    EXPECT_TRUE(e->TabStop());
    EXPECT_TRUE(e->Enabled());
    EXPECT_EQ(e->Color(), clWhite);
  }
}

TEST_F(ControlesTest, HabilitaCamposEnablesButtonsOnlyInModeOne) {
  auto* botao = Add<TButton>();
  auto* rapido = Add<TSpeedButton>();
  auto* caixa = Add<TCheckBox>();
  auto* grupo = Add<TRadioGroup>();
  struct Case {
    int modo;
    bool habilitado;
  };
  // Mode 2 comes after mode 1, so the buttons are enabled when it starts and the call itself has
  // to disable them again.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.modo);
    HabilitaCampos(*form, c.modo);
    EXPECT_EQ(botao->Enabled(), c.habilitado);
    EXPECT_EQ(rapido->Enabled(), c.habilitado);
    EXPECT_EQ(caixa->Enabled(), c.habilitado);
    EXPECT_EQ(grupo->Enabled(), c.habilitado);
  }
}

TEST_F(ControlesTest, HabilitaControlesDisablesOtherEditorsAndButtons) {
  auto* memo = Add<TMemo>();
  auto* botao = Add<TButton>();
  auto* rotulo = Add<TLabel>();
  // A memo is switched through Enabled and keeps ReadOnly false, whereas a plain edit is made
  // read-only by the same call.
  HabilitaControles(*form, false);
  EXPECT_FALSE(memo->Enabled());
  EXPECT_FALSE(memo->ReadOnly());
  EXPECT_FALSE(botao->Enabled());
  EXPECT_TRUE(rotulo->Enabled()) << "other controls are left alone";
  HabilitaControles(*form, true);
  EXPECT_TRUE(memo->Enabled());
  EXPECT_TRUE(botao->Enabled());
}

TEST_F(ControlesTest, HabilitaCampoModoKeepsAMemoInTheTabOrder) {
  auto* memo = Add<TMemo>();
  auto* edit = Add<TEdit>();
  // Both tab stops start opposite to what mode 0 should leave: the memo goes from false to true,
  // the edit from true to false.
  memo->SetTabStop(false);
  edit->SetTabStop(true);
  HabilitaCampoModo(*memo, 0);
  HabilitaCampoModo(*edit, 0);
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_TRUE(memo->TabStop());
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_FALSE(edit->TabStop());
}

TEST_F(ControlesTest, HabilitaCampoModoTouchesExactClassesOnly) {
  auto* minha = Add<TMinhaEdit>();
  // Disabled first, so that mode 1 would show if it touched the derived class. The plain edit
  // below starts the same way and is enabled.
  minha->SetEnabled(false);
  HabilitaCampoModo(*minha, 1);
  EXPECT_FALSE(minha->Enabled());
  HabilitaCampoModo(*minha, 0);
  EXPECT_FALSE(minha->ReadOnly());
  auto* edit = Add<TEdit>();
  edit->SetEnabled(false);
  HabilitaCampo(*edit, true);
  EXPECT_TRUE(edit->Enabled());
  HabilitaCampo(*edit, false);
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(edit->Enabled()) << "read-only leaves Enabled as it was";
}

TEST_F(ControlesTest, DataAwareEditorsFollowTheMode) {
  auto* painel = Add<TPanel>();
  auto* edit = Add<TDBEdit>(painel);
  auto* memo = Add<TDBMemo>(painel);
  auto* data = Add<TDBDateEdit>(painel);
  auto* lista = Add<TDBLookupComboBox>(painel);
  auto* combo = Add<TDBComboBox>(painel);
  auto* caixa = Add<TDBCheckBox>(painel);
  HabilitaCampos(*form, 0);
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_FALSE(edit->TabStop());
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_TRUE(memo->TabStop()) << "a memo stays reachable to be read";
  EXPECT_TRUE(data->ReadOnly());
  EXPECT_TRUE(lista->ReadOnly());
  EXPECT_EQ(lista->Color(), clMenu);
  EXPECT_TRUE(combo->ReadOnly());
  // The check box is switched through Enabled, while the other five editors are made read-only.
  EXPECT_FALSE(caixa->Enabled());
  HabilitaCampos(*form, 1);
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_FALSE(memo->ReadOnly());
  EXPECT_FALSE(data->ReadOnly());
  EXPECT_FALSE(lista->ReadOnly());
  EXPECT_TRUE(lista->TabStop());
  EXPECT_FALSE(combo->ReadOnly());
  EXPECT_TRUE(caixa->Enabled());
}

// The lookup is disabled here, although HabilitaCampos makes it read-only instead. The data-aware
// edit is made read-only and stays enabled.
TEST_F(ControlesTest, HabilitaControlesDisablesGridsAndLookups) {
  auto* grade = Add<TcxGrid>();
  auto* lista = Add<TDBLookupComboBox>();
  auto* edit = Add<TDBEdit>();
  HabilitaControles(*form, false);
  EXPECT_FALSE(grade->Enabled());
  EXPECT_FALSE(lista->Enabled());
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(edit->Enabled());
}

TEST_F(ControlesTest, GridEditorMemoIsLeftByHabilitaCamposButNotByHabilitaCampoModo) {
  auto* painel = Add<TPanel>();
  auto* memo = Add<TcxDBMemo>(painel);
  auto* data = Add<TcxDBDateEdit>(painel);
  auto* grupo = Add<TcxDBRadioGroup>(painel);
  // Gives the memo a tab stop that mode 0 could take away, as it does for a plain edit.
  memo->SetTabStop(true);
  HabilitaCampos(*form, 0);
  EXPECT_FALSE(memo->Properties.ReadOnly);
  EXPECT_TRUE(data->Properties.ReadOnly);
  EXPECT_EQ(data->Style.Color, clMenu);
  EXPECT_TRUE(grupo->Properties.ReadOnly);
  HabilitaCampoModo(*memo, 0);
  EXPECT_TRUE(memo->Properties.ReadOnly);
  EXPECT_TRUE(memo->TabStop()) << "its tab stop is left alone";
  EXPECT_EQ(memo->Style.Color, clMenu);
  // Disabled by hand, so that an enabling side effect of mode 1 would show.
  memo->SetEnabled(false);
  HabilitaCampoModo(*memo, 1);
  EXPECT_FALSE(memo->Properties.ReadOnly);
  EXPECT_FALSE(memo->Enabled()) << "nor is it enabled";
  HabilitaCampos(*form, 1);
  EXPECT_FALSE(data->Properties.ReadOnly);
  EXPECT_FALSE(grupo->Properties.ReadOnly);
}

// The edit sits two page controls deep: externo has folha_a and folha_b, folha_b holds interno,
// and interno has folha_c and folha_d with the edit's panel. Both page controls have to change
// page for the edit to be in view.
TEST_F(ControlesTest, FocaCampoBringsNestedTabSheetsToTheFront) {
  auto* externo = Add<TPageControl>();
  auto* folha_a = Add<TTabSheet>();
  folha_a->SetPageControl(externo);
  auto* folha_b = Add<TTabSheet>();
  folha_b->SetPageControl(externo);
  auto* interno = Add<TPageControl>(folha_b);
  auto* folha_c = Add<TTabSheet>();
  folha_c->SetPageControl(interno);
  auto* folha_d = Add<TTabSheet>();
  folha_d->SetPageControl(interno);
  auto* painel = Add<TPanel>(folha_d);
  auto* edit = Add<TEdit>(painel);
  // Both page controls must start on the other sheet, or the checks after FocaCampo would prove
  // nothing.
  ASSERT_EQ(externo->ActivePage(), folha_a);
  ASSERT_EQ(interno->ActivePage(), folha_c);

  FocaCampo(*edit);
  EXPECT_EQ(externo->ActivePage(), folha_b);
  EXPECT_EQ(interno->ActivePage(), folha_d);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(ControlesTest, FocaCampoLeavesAControlThatCannotTakeTheFocus) {
  auto* edit = Add<TEdit>();
  auto* outro = Add<TEdit>();
  // Another edit holds the focus first, so that losing it or moving it to the disabled edit would
  // show.
  outro->SetFocus();
  edit->SetEnabled(false);
  FocaCampo(*edit);
  EXPECT_EQ(form->ActiveControl(), outro);
}

}  // namespace
}  // namespace zumar
