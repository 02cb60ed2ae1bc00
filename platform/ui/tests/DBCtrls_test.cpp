/*
 * Exercises the data-aware standard controls against a two-row in-memory table. A control shows
 * its field of the current row through a data source. Typing puts the dataset into edit state, but
 * an edit's text reaches the field only when the edit is left or the dataset posts; radio groups
 * store a choice at once. Text the field cannot read keeps the focus in the control. Tests that
 * loop over cases share one dataset and form, so each round cancels its change and frees its
 * controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/TField.h"
#include "platform/ui/Application.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBTimeEdit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;

// A toy detail form: data-aware controls over a small list of companies.
class DBCtrlsTest : public ::testing::Test {
 public:
  // OPERACAO is one character wide, which the typing limit test relies on. The second row leaves
  // DATA and VALOR null, so moving there shows how date and time controls display a missing value.
  DBCtrlsTest()
      : data({{"CODIGO", ftInteger},
              {"NOME", ftString},
              {"OPERACAO", ftString, 1},
              {"ATIVA", ftString},
              {"DATA", ftDateTime},
              {"VALOR", ftFloat}},
             {{std::int64_t{1}, std::string("Frigorífico Sul"), std::string("P"), std::string("S"),
               std::string("2024-03-05 00:00:00"), 10.5},
              {std::int64_t{2}, std::string("Laticínios Norte"), std::string("C"), std::string("N"),
               db::SqlValue{}, db::SqlValue{}}}),
        source(&data) {}
  void SetUp() override {
    form->Show();
    data.Open();
  }
  void TearDown() override {
    // Freed while the source its controls point to still exists.
    form.reset();
    Application().Reset();
  }
  template <class T>
  T* Add(const char* field) {
    T* c = Create<T>(form.get());
    c->SetParent(form.get());
    c->SetDataSource(&source);
    c->SetDataField(field);
    return c;
  }
  TMemDataSet data;
  TDataSource source;
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(DBCtrlsTest, EditWritesItsFieldOnExit) {
  auto* nome = Add<TDBEdit>("NOME");
  auto* other = Add<TDBEdit>("CODIGO");
  user::Retype(nome, "Frigorífico Oeste");
  // Typing has opened the edit state, but the field keeps the old name until the focus moves.
  EXPECT_EQ(data.State(), dsEdit);
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "Frigorífico Sul");
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "Frigorífico Oeste");
}

TEST_F(DBCtrlsTest, EditShowsTheNextRowAfterScrolling) {
  auto* nome = Add<TDBEdit>("NOME");
  EXPECT_EQ(nome->Text(), "Frigorífico Sul");
  // Nothing touches the control here: it follows the record through the source.
  data.Next();
  EXPECT_EQ(nome->Text(), "Laticínios Norte");
  data.Close();
  EXPECT_EQ(nome->Text(), "");
}

TEST_F(DBCtrlsTest, PostTakesTheTextStillInTheEdit) {
  auto* nome = Add<TDBEdit>("NOME");
  user::Retype(nome, "Novo nome");
  // The focus never leaves the edit, so posting itself has to collect the pending text first.
  // Otherwise the old name would be stored.
  data.Post();
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "Novo nome");
  EXPECT_EQ(nome->Text(), "Novo nome");
}

TEST_F(DBCtrlsTest, ExitHandlerSeesTheStoredValue) {
  auto* nome = Add<TDBEdit>("NOME");
  auto* other = Add<TDBEdit>("CODIGO");
  std::string seen;
  // The field is written before this handler runs, so exit handlers can work with the new value.
  nome->OnExit = [&](TObject*) { seen = data.FieldByName("NOME").AsString(); };
  user::Retype(nome, "X");
  user::Focus(other);
  EXPECT_EQ(seen, "X");
}

TEST_F(DBCtrlsTest, EditRefusesTypingWhenItCannotEdit) {
  struct Case {
    const char* name;
    // Sets just one obstacle per case, since each of the four alone must be enough to block
    // typing.
    std::function<void(DBCtrlsTest&, TDBEdit*)> setup;
  };
  const Case cases[] = {
      {"read-only control", [](DBCtrlsTest&, TDBEdit* e) { e->SetReadOnly(true); }},
      {"read-only field",
       [](DBCtrlsTest& t, TDBEdit*) { t.data.FieldByName("NOME").ReadOnly = true; }},
      {"source without auto edit", [](DBCtrlsTest& t, TDBEdit*) { t.source.AutoEdit = false; }},
      {"read-only dataset", [](DBCtrlsTest& t, TDBEdit*) { t.data.ReadOnly = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* nome = Add<TDBEdit>("NOME");
    c.setup(*this, nome);
    // The refusal is silent: nothing is thrown, and the dataset stays in browse state.
    user::Type(nome, "zz");
    EXPECT_EQ(data.State(), dsBrowse);
    EXPECT_EQ(data.FieldByName("NOME").AsString(), "Frigorífico Sul");
    // These flags sit on the shared field, source and dataset. Left set, one would block the
    // typing in the next case and hide whether that case's own obstacle works.
    data.FieldByName("NOME").ReadOnly = false;
    source.AutoEdit = true;
    data.ReadOnly = false;
    Free(nome);
  }
}

TEST_F(DBCtrlsTest, MaskedEditStoresWithoutLiterals) {
  // The 0 in the second part of the mask keeps the literals out of the value: eight typed digits
  // show as 05/03/2024 but are stored as 05032024.
  data.FieldByName("NOME").EditMask = "!99/99/0000;0;_";
  auto* nome = Add<TDBEdit>("NOME");
  auto* other = Add<TDBEdit>("CODIGO");
  user::Focus(nome);
  // Typing then replaces the old name instead of adding to it.
  nome->SelectAll();
  user::Type(nome, "05032024");
  EXPECT_EQ(nome->EditText(), "05/03/2024");
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "05032024");
}

TEST_F(DBCtrlsTest, ATextFieldWithAMaskShowsItsValueThroughTheMask) {
  data.FieldByName("NOME").EditMask = "99/99/9999;0";
  data.Edit();
  // Stores bare digits through the field, so no control has had a part in the value that the three
  // displays below format.
  data.FieldByName("NOME").SetAsString("05032024");
  data.Post();
  auto* nome = Add<TDBEdit>("NOME");
  auto* texto = Add<TDBText>("NOME");
  auto* visao = Create<TcxGridDBTableView>(form.get());
  visao->DBDataController().SetDataSource(&source);
  // The grid column finds its field by name, and DisplayText(0, 0) below reads the first record in
  // the only column.
  visao->CreateColumn()->FieldName = "NOME";
  EXPECT_EQ(data.FieldByName("NOME").DisplayText(), "05/03/2024");
  EXPECT_EQ(nome->EditText(), "05/03/2024");
  // EditText is the masked form and Text the bare value, which is also what the field holds.
  EXPECT_EQ(nome->Text(), "05032024");
  EXPECT_EQ(texto->Caption(), "05/03/2024");
  EXPECT_EQ(visao->DisplayText(0, 0), "05/03/2024");
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "05032024");
}

TEST_F(DBCtrlsTest, AMaskOnANumberOrAnEmptyTextChangesNothingShown) {
  // On an integer field the mask is ignored, so 1 is shown as "1" and not padded to four places.
  data.FieldByName("CODIGO").EditMask = "9999;0";
  data.FieldByName("OPERACAO").EditMask = "9999;0";
  data.Edit();
  // A cleared text must not show the blanks of its mask.
  data.FieldByName("OPERACAO").Clear();
  data.Post();
  EXPECT_EQ(data.FieldByName("CODIGO").DisplayText(), "1");
  EXPECT_EQ(data.FieldByName("OPERACAO").DisplayText(), "");
}

TEST_F(DBCtrlsTest, CheckBoxReadsAndWritesItsValues) {
  auto* ativa = Add<TDBCheckBox>("ATIVA");
  ativa->ValueChecked = "S";
  ativa->ValueUnchecked = "N";
  // The checked values were set after binding. Leaving the row and coming back makes the box
  // compare the stored "S" with them.
  data.Next();
  data.First();
  EXPECT_TRUE(ativa->Checked());
  user::Toggle(ativa);
  data.Post();
  EXPECT_EQ(data.FieldByName("ATIVA").AsString(), "N");
}

TEST_F(DBCtrlsTest, RadioGroupStoresTheChosenValue) {
  auto* operacao = Add<TDBRadioGroup>("OPERACAO");
  operacao->Items().SetCommaText("Pronto,ACC,ACE");
  // Runs parallel to the items: the choice at index 2 shows ACE and stores "E".
  operacao->Values().SetCommaText("P,C,E");
  data.Next();
  data.First();
  EXPECT_EQ(operacao->ItemIndex(), 0);
  std::string seen;
  operacao->OnClick = [&](TObject*) { seen = data.FieldByName("OPERACAO").AsString(); };
  user::Choose(operacao, 2);
  // Stored as soon as it is chosen, with no focus change or Post as an edit would need.
  EXPECT_EQ(data.FieldByName("OPERACAO").AsString(), "E");
  data.Next();
  EXPECT_EQ(operacao->ItemIndex(), 1);
}

TEST_F(DBCtrlsTest, RadioGroupReportsEachChangeOfItsValue) {
  auto* operacao = Add<TDBRadioGroup>("OPERACAO");
  operacao->Items().SetCommaText("Pronto,ACC,ACE");
  operacao->Values().SetCommaText("P,C,E");
  std::vector<std::string> valores;
  // Attached after binding, so only later changes are recorded. Moves of the record count as well
  // as the user's choices.
  operacao->OnChange = [&](TObject*) { valores.push_back(operacao->Value()); };
  data.Next();   // the record moves to 'C'
  data.First();  // and back to 'P'
  user::Choose(operacao, 2);
  user::Choose(operacao, 2);  // the same item again changes nothing
  EXPECT_EQ(valores, (std::vector<std::string>{"C", "P", "E"}));
}

TEST_F(DBCtrlsTest, DateEditShowsAndStoresTheDay) {
  auto* dataEdit = Add<TDBDateEdit>("DATA");
  auto* other = Add<TDBEdit>("CODIGO");
  EXPECT_EQ(dataEdit->Text(), "05/03/2024");
  user::Focus(dataEdit);
  dataEdit->SelectAll();
  // Digits are enough, as the edit supplies the slashes: this becomes 10/04/2024.
  user::Type(dataEdit, "10042024");
  user::Focus(other);
  EXPECT_EQ(data.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 4, 10));
  data.Next();
  EXPECT_EQ(dataEdit->Text(), "");
}

TEST_F(DBCtrlsTest, TimeEditShowsAndStoresTheTimeKeepingTheDay) {
  auto* hora = Add<TDBTimeEdit>("DATA");
  auto* other = Add<TDBEdit>("CODIGO");
  // The 1 in the second part keeps the literals, so Text includes the colon.
  EXPECT_EQ(hora->EditMask(), "!90:00;1;_");
  EXPECT_EQ(hora->Text(), "00:00");
  user::Retype(hora, "1430");
  user::Focus(other);
  // A date-time is the sum of a day and a fraction of a day. Only the fraction is replaced, so the
  // fifth of March stays.
  EXPECT_EQ(data.FieldByName("DATA").AsDateTime(),
            TDateTime(EncodeDate(2024, 3, 5).value + EncodeTime(14, 30, 0).value));
  EXPECT_EQ(hora->Text(), "14:30");
  // Undoes the 14:30, which is why coming back to this row shows 00:00 again.
  data.Cancel();
  data.Next();
  EXPECT_EQ(hora->Text(), "");
  data.Prior();
  EXPECT_EQ(hora->Text(), "00:00");
  // Showing another record's time must not count as an edit.
  EXPECT_FALSE(data.State() == dsEdit);
}

TEST_F(DBCtrlsTest, TextTheFieldCannotReadIsRefusedAtTheEdit) {
  struct Case {
    const char* name;
    // A plain function pointer, so the maker gets the fixture as its argument and creates the
    // control when its case runs.
    TWinControl* (*edit)(DBCtrlsTest&);
    const char* typed;
    const char* shown;  // the edit's text after the refusal
    const char* message;
  };
  // Every typed text is made of characters its field accepts, so it gets past the character filter
  // and fails only when read as a whole. "1-2" passes because a minus sign may belong to a number,
  // and "2575" fills the time mask as 25:75.
  const Case cases[] = {
      {"a day that does not exist in a date edit",
       [](DBCtrlsTest& t) -> TWinControl* { return t.Add<TDBDateEdit>("DATA"); }, "31022024",
       "31/02/2024", "'31/02/2024' não é uma data válida."},
      {"a day that does not exist in a plain edit",
       [](DBCtrlsTest& t) -> TWinControl* { return t.Add<TDBEdit>("DATA"); }, "31/02/2024",
       "31/02/2024", "'31/02/2024' não é uma data válida."},
      {"a time that does not exist in a time edit",
       [](DBCtrlsTest& t) -> TWinControl* { return t.Add<TDBTimeEdit>("DATA"); }, "2575", "25:75",
       "'25:75' não é uma hora válida."},
      {"a number written wrong",
       [](DBCtrlsTest& t) -> TWinControl* { return t.Add<TDBEdit>("VALOR"); }, "1,2,3", "1,2,3",
       "'1,2,3' não é um número válido."},
      {"signs in a whole number",
       [](DBCtrlsTest& t) -> TWinControl* { return t.Add<TDBEdit>("CODIGO"); }, "1-2", "1-2",
       "'1-2' não é um número válido."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    std::vector<std::string> errors;
    // Collects what would reach the application. It stays empty because the refusal ends in a
    // message to the user.
    Application().OnException = [&](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
    TWinControl* edit = c.edit(*this);
    auto* other = Add<TDBEdit>("NOME");
    user::Retype(edit, c.typed);
    user::Focus(other);
    // The other edit does not get the focus until the text is corrected or the change cancelled.
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(data.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 10.5);
    EXPECT_EQ(data.FieldByName("CODIGO").AsInteger(), 1);
    data.Cancel();
    Free(other);
    Free(edit);
  }
}

TEST_F(DBCtrlsTest, EditsDropCharactersTheirFieldCannotHold) {
  struct Case {
    const char* name;
    const char* field;
    const char* typed;
    const char* kept;
  };
  // The filter works on single characters and depends on the field's type: "1a2b,5x" in an amount
  // loses a, b and x and keeps the decimal comma, giving 12,5.
  const Case cases[] = {
      {"letters in an amount", "VALOR", "1a2b,5x", "12,5"},
      {"letters in a whole number", "CODIGO", "4x2", "42"},
      {"letters in a date", "DATA", "0x1/02/2024", "01/02/2024"},
      {"a text keeps everything", "NOME", "Sul 2", "Sul 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = Add<TDBEdit>(c.field);
    user::Retype(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.kept);
    data.Cancel();
    Free(edit);
  }
}

// A text field's width stops the typing there; a limit the form set is kept.
TEST_F(DBCtrlsTest, EditsStopTheTypingAtTheirFieldsWidth) {
  struct Case {
    const char* name;
    bool memo;
    const char* field;
    int formLimit;  // 0: none
    const char* typed;
    const char* kept;
  };
  // At width 1, typing "ACE" keeps "A". The form's limit of 2 wins over the narrower field and
  // keeps "AC".
  const Case cases[] = {
      {"one character", false, "OPERACAO", 0, "ACE", "A"},
      {"a memo too", true, "OPERACAO", 0, "ACE", "A"},
      {"an unbounded text", false, "NOME", 0, "Sul 2", "Sul 2"},
      {"the form's own limit", false, "OPERACAO", 2, "ACE", "AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The casts give both branches one type, as pointers to the memo and to the edit do not
    // convert to each other.
    TCustomEdit* edit = c.memo ? static_cast<TCustomEdit*>(Add<TDBMemo>(c.field))
                               : static_cast<TCustomEdit*>(Add<TDBEdit>(c.field));
    // Set after binding, so it has to replace a limit that was taken from the field.
    if (c.formLimit > 0) edit->SetMaxLength(c.formLimit);
    user::Retype(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.kept);
    data.Cancel();
    data.Next();  // the record moves: the limit stays
    data.First();
    user::Retype(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.kept);
    data.Cancel();
    Free(edit);
  }
}

TEST_F(DBCtrlsTest, ALeftEditShowsTheFieldsDisplayText) {
  data.FieldByName("VALOR").DisplayFormat = ",0.00";
  auto* valor = Add<TDBEdit>("VALOR");
  auto* other = Add<TDBEdit>("NOME");
  std::string duringExit;
  // By now the value is stored and the text already formatted, so the handler reads "9,00" and not
  // the typed "9".
  valor->OnExit = [&](TObject*) { duringExit = valor->Text(); };
  user::Retype(valor, "9");
  EXPECT_EQ(valor->Text(), "9");
  user::Focus(other);
  EXPECT_EQ(form->ActiveControl(), other);
  EXPECT_EQ(data.FieldByName("VALOR").AsFloat(), 9.0);
  EXPECT_EQ(duringExit, "9,00");
  EXPECT_EQ(valor->Text(), "9,00");
  // Focus brings back the plain number for editing. The display format applies only while the edit
  // is not focused.
  user::Focus(valor);
  EXPECT_EQ(valor->Text(), "9");
}

TEST_F(DBCtrlsTest, LookupComboMovesTheListToTheKey) {
  TMemDataSet list({{"CODIGO_EMPRESA", ftInteger}, {"RAZAO_SOCIAL", ftString}},
                   {{std::int64_t{0}, std::string("(00) <Todas> ")},
                    {std::int64_t{10}, std::string("(10) ZUMAR")}});
  // The combo box draws its rows from this list and has no link to the fixture's own dataset.
  TDataSource listSource(&list);
  list.Open();
  auto* empresa = Create<TDBLookupComboBox>(form.get());
  empresa->SetParent(form.get());
  empresa->SetListSource(&listSource);
  empresa->KeyField = "CODIGO_EMPRESA";
  empresa->ListField = "RAZAO_SOCIAL";
  int closeUps = 0;
  empresa->OnCloseUp = [&](TObject*) { ++closeUps; };
  // Setting the key moves the list dataset to the matching row and takes the text from ListField.
  // It does not count as closing the list, so only the choice below raises closeUps.
  empresa->SetKeyValue(Variant(10));
  EXPECT_EQ(list.FieldByName("CODIGO_EMPRESA").AsInteger(), 10);
  EXPECT_EQ(empresa->Text(), "(10) ZUMAR");
  // Zero is an ordinary key here, held by the first row. RecNo counts from 1.
  empresa->Choose(Variant(0));
  EXPECT_EQ(list.RecNo(), 1);
  EXPECT_EQ(closeUps, 1);
}

TEST_F(DBCtrlsTest, MemoAndTextFollowTheRecord) {
  auto* memo = Add<TDBMemo>("NOME");
  auto* label = Add<TDBText>("NOME");
  // Both follow the move without having the focus, and the label shows the field in its caption.
  data.Next();
  EXPECT_EQ(memo->Text(), "Laticínios Norte");
  EXPECT_EQ(label->Caption(), "Laticínios Norte");
}

TEST_F(DBCtrlsTest, FreedSourceLeavesNoDanglingLink) {
  auto* nome = Create<TDBEdit>(form.get());
  {
    // Dies at the end of the block while the edit lives on. Its destruction has to clear the
    // edit's pointer, or the check after the block would find the address of a dead object.
    TDataSource temporary(&data);
    nome->SetDataSource(&temporary);
    nome->SetDataField("NOME");
    EXPECT_EQ(nome->Text(), "Frigorífico Sul");
  }
  EXPECT_EQ(nome->DataSource(), nullptr);
}

}  // namespace
}  // namespace zumar
