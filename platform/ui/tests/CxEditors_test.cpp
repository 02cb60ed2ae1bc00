/*
 * Runs the cx editors, bound and unbound, against an in-memory dataset with a single row. Typed
 * text stays in the editor until the focus leaves it; then it is parsed and stored in the field,
 * or refused with a message. That is why many tests add a second editor just to have somewhere to
 * move to. Tests that set items or checked values after binding close and reopen the dataset so
 * that the editors read the row again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/db/TField.h"
#include "platform/ui/Application.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;

// Members are public because captureless lambdas in the tests reach them through a plain reference
// to this class, where protected access would not compile.
class CxEditorsTest : public ::testing::Test {
 public:
  CxEditorsTest()
      : data({{"DATA", ftDateTime},
              {"VALOR", ftFloat},
              {"OPERACAO", ftString},
              {"OBS", ftString},
              {"ATIVO", ftString}},
             {{std::string("2024-03-05 00:00:00"), 10.5, std::string("P"), std::string("linha"),
               std::string("S")}}),
        source(&data) {}
  void SetUp() override {
    form->Show();
    data.Open();
  }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  template <class T>
  T* Add(const char* field = nullptr) {
    T* c = Create<T>(form.get());
    c->SetParent(form.get());
    // Binds only classes that have a DataBinding member. For an unbound editor the field argument
    // is ignored, so callers may leave it out.
    if constexpr (requires { c->DataBinding; }) {
      c->DataBinding.SetDataSource(&source);
      c->DataBinding.SetDataField(field);
    }
    return c;
  }
  // Declared before the source, which takes its address in the constructor.
  TMemDataSet data;
  TDataSource source;
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(CxEditorsTest, EditorsAreTheirOwnClassesNotStandardEdits) {
  struct Case {
    const char* name;
    TComponent* editor;
    bool custom_edit;
    bool date_edit;
  };
  // The data-source date edit does not descend from the plain date edit, so a check for
  // TcxDateEdit misses it. Their common ground is TcxCustomEdit.
  const Case cases[] = {
      {"memo", Add<TcxDBMemo>("OBS"), false, false},
      {"data-source date edit", Add<TcxDBDateEdit>("DATA"), false, false},
      {"date edit", Add<TcxDateEdit>(), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.editor->Is<TCustomEdit>(), c.custom_edit);
    EXPECT_EQ(c.editor->Is<TcxDateEdit>(), c.date_edit);
    EXPECT_TRUE(c.editor->Is<TcxCustomEdit>());
  }
  EXPECT_EQ(cases[1].editor->ClassName(), "TcxDBDateEdit");
}

TEST_F(CxEditorsTest, DateEditWritesTheFieldOnExit) {
  auto* date = Add<TcxDBDateEdit>("DATA");
  auto* other = Add<TcxDBCalcEdit>("VALOR");
  EXPECT_EQ(date->Date(), EncodeDate(2024, 3, 5));
  user::Focus(date);
  // The date shows as 05/03/2024, ten characters, so ten backspaces empty the editor.
  for (int i = 0; i < 10; ++i) user::PressKey(date, VK_BACK);
  user::Type(date, "10/04/2024");
  user::Focus(other);
  // Dates are read day first: 10/04/2024 is the tenth of April.
  EXPECT_EQ(data.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 4, 10));
}

TEST_F(CxEditorsTest, RetypingReplacesTheWholeTextOfAnEditor) {
  auto* date = Add<TcxDBDateEdit>("DATA");
  auto* other = Add<TcxDBCalcEdit>("VALOR");
  // Unlike the previous test, no focus call or backspaces come first: Retype replaces whatever the
  // editor holds.
  user::Retype(date, "10/04/2024");
  EXPECT_EQ(date->EditingText(), "10/04/2024");
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 4, 10));
  user::Retype(other, "7");
  user::Focus(date);
  EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 7.0);
}

TEST_F(CxEditorsTest, TextThatCannotBeReadIsRefusedWithItsMessage) {
  struct Case {
    const char* name;
    // A maker and not a ready editor, so that each case creates its own only when its turn comes,
    // after the previous one is freed.
    TcxCustomEdit* (*edit)(CxEditorsTest&);
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"a day that does not exist",
       [](CxEditorsTest& t) -> TcxCustomEdit* { return t.Add<TcxDateEdit>(); }, "31/02/2024",
       "'31/02/2024' não é uma data válida."},
      {"a bound date",
       [](CxEditorsTest& t) -> TcxCustomEdit* { return t.Add<TcxDBDateEdit>("DATA"); },
       "31/02/2024", "'31/02/2024' não é uma data válida."},
      {"a bound amount",
       [](CxEditorsTest& t) -> TcxCustomEdit* { return t.Add<TcxDBCalcEdit>("VALOR"); }, "1,2,3",
       "'1,2,3' não é um número válido."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so MessageTexts holds this case's messages only.
    ScriptedUser user;
    std::vector<std::string> errors;
    // Must stay unused: the refusal is shown as one message and does not reach the application as
    // an exception.
    Application().OnException = [&](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
    TcxCustomEdit* edit = c.edit(*this);
    auto* other = Add<TcxTextEdit>();
    user::Retype(edit, c.typed);
    user::Focus(other);
    // The refusal holds the user in the editor with the text as typed, ready to be corrected,
    // while the fields keep their old values.
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(edit->EditingText(), c.typed);
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(data.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 10.5);
    // Drops the pending change before the editors go, so the next case starts from the stored row.
    data.Cancel();
    Free(other);
    Free(edit);
  }
}

TEST_F(CxEditorsTest, DateAndAmountEditsDropLetters) {
  auto* date = Add<TcxDBDateEdit>("DATA");
  // Only the letters are dropped: digits and slashes pass, which leaves 01/02/2024. The amount
  // below likewise keeps its decimal comma, and a text field takes everything.
  user::Retype(date, "0a1/0b2/2024");
  EXPECT_EQ(date->EditingText(), "01/02/2024");
  auto* valor = Add<TcxDBCalcEdit>("VALOR");
  user::Retype(valor, "x7,5y");
  EXPECT_EQ(valor->EditingText(), "7,5");
  auto* obs = Add<TcxDBTextEdit>("OBS");
  user::Retype(obs, "a1");
  EXPECT_EQ(obs->EditingText(), "a1");
}

TEST_F(CxEditorsTest, ReadOnlyPropertyRefusesTyping) {
  auto* valor = Add<TcxDBCalcEdit>("VALOR");
  valor->Properties.ReadOnly = true;
  user::Type(valor, "9");
  // The refused key did not even put the dataset into edit state.
  EXPECT_EQ(data.State(), dsBrowse);
  EXPECT_EQ(valor->Value(), 10.5);
}

TEST_F(CxEditorsTest, CalcEditReadsTheTypedNumber) {
  auto* valor = Add<TcxDBCalcEdit>("VALOR");
  auto* other = Add<TcxDBMemo>("OBS");
  user::Focus(valor);
  // 10.5 shows with a decimal comma as "10,5", four characters to delete.
  for (int i = 0; i < 4; ++i) user::PressKey(valor, VK_BACK);
  // The dot groups thousands and the comma marks decimals, giving 1234.5.
  user::Type(valor, "1.234,5");
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 1234.5);
}

TEST_F(CxEditorsTest, SpinEditKeepsWholeNumbersAndStoresThemOnExit) {
  struct Case {
    const char* name;
    const char* typed;
    double stored;
  };
  // A leading minus sign survives the filter that turns "4a2" into 42.
  const Case cases[] = {
      {"digits", "42", 42}, {"letters dropped", "4a2", 42}, {"negative", "-3", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* valor = Add<TcxDBSpinEdit>("VALOR");
    auto* other = Add<TcxDBMemo>("OBS");
    user::Retype(valor, c.typed);
    user::Focus(other);
    EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), c.stored);
    data.Cancel();
    Free(valor);
    Free(other);
  }
}

TEST_F(CxEditorsTest, SpinEditStepsWithinItsLimits) {
  auto* valor = Add<TcxDBSpinEdit>("VALOR");
  auto* other = Add<TcxDBMemo>("OBS");
  valor->Properties.MinValue = 0;
  valor->Properties.MaxValue = 11;
  user::Focus(valor);
  valor->Spin(1);
  EXPECT_EQ(valor->Value(), 11);
  // Already at the maximum, so this step changes nothing.
  valor->Spin(1);
  EXPECT_EQ(valor->Value(), 11);
  // The argument is a signed number of steps: two down from 11 gives 9, stored on leaving.
  valor->Spin(-2);
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 9);
}

TEST_F(CxEditorsTest, RadioGroupAndCheckBoxStoreTheirValues) {
  auto* operacao = Add<TcxDBRadioGroup>("OPERACAO");
  operacao->Properties.Items = {
      {"Pronto", Variant("P")}, {"ACC", Variant("C")}, {"ACE", Variant("E")}};
  // The items were set after the editor was bound. Reloading the row matches its "P" against them
  // and selects item 0.
  data.Close();
  data.Open();
  auto* ativo = Add<TcxDBCheckBox>("ATIVO");
  ativo->Properties.ValueChecked = Variant("S");
  ativo->Properties.ValueUnchecked = Variant("N");
  data.Close();
  data.Open();
  EXPECT_EQ(operacao->ItemIndex(), 0);
  EXPECT_TRUE(ativo->Checked());
  user::Focus(operacao);
  operacao->ClickItem(1);
  ativo->Toggle();
  // The check box has not been left, yet its toggled value has to be in the field after this.
  data.Post();
  EXPECT_EQ(data.FieldByName("OPERACAO").AsString(), "C");
  EXPECT_EQ(data.FieldByName("ATIVO").AsString(), "N");
  operacao->Properties.ReadOnly = true;
  // Read-only also blocks clicks on items, so the choice stays at 1.
  operacao->ClickItem(2);
  EXPECT_EQ(operacao->ItemIndex(), 1);
}

// An editor that posts at once has its value in the field by the time its
// change handler runs, so the handler can act on the field.
TEST_F(CxEditorsTest, AnImmediatePostReachesTheFieldBeforeTheChangeHandler) {
  auto* ativo = Add<TcxDBCheckBox>("ATIVO");
  ativo->Properties.ValueChecked = Variant("S");
  ativo->Properties.ValueUnchecked = Variant("N");
  ativo->Properties.ImmediatePost = true;
  std::vector<std::string> vistos;
  // Already attached when the dataset reopens, and the two recorded values show that loading the
  // row does not fire it. The stored "S" then toggles to "N" and back, without a focus change or a
  // Post.
  ativo->Properties.OnChange = [&](TObject*) {
    vistos.push_back(data.FieldByName("ATIVO").AsString());
  };
  data.Close();
  data.Open();
  ativo->Toggle();
  ativo->Toggle();
  EXPECT_EQ(vistos, (std::vector<std::string>{"N", "S"}));
}

}  // namespace
}  // namespace zumar
