/*
 * Drives the standard controls on a shown form by two routes: through their setters, as a program
 * does, and through the user helpers, as a person does. Much of what is checked is the difference
 * between the two, namely which events fire, which requests are refused and where the focus ends
 * up. Handlers are attached after the setup they should not see, and they count or record into
 * locals of the test. The string list test at the end needs no form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { form->Show(); }
  void TearDown() override {
    // The form and its controls go before the application state they run under is reset.
    form.reset();
    Application().Reset();
  }
  // The form owns the control whichever parent is given, so the returned pointer stays good until
  // TearDown.
  template <class T>
  T* Add(TWinControl* parent = nullptr) {
    T* c = Create<T>(form.get());
    c->SetParent(parent != nullptr ? parent : form.get());
    return c;
  }
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(ControlsTest, PageChangeEventFiresWithTheNewPage) {
  auto* pages = Add<TPageControl>();
  auto* first = Add<TTabSheet>();
  first->SetPageControl(pages);
  auto* second = Add<TTabSheet>();
  second->SetPageControl(pages);
  std::vector<TTabSheet*> seen;
  // Attached after both sheets are in place, so only the user's switch is recorded. Reading
  // ActivePage inside the handler shows that the switch is complete before the event fires.
  pages->OnChange = [&](TObject*) { seen.push_back(pages->ActivePage()); };
  user::SelectPage(pages, second);
  EXPECT_EQ(seen, (std::vector<TTabSheet*>{second}));
  EXPECT_TRUE(second->Visible());
  EXPECT_FALSE(first->Visible());
}

TEST_F(ControlsTest, PageChangingCanRefuseAndProgramChangeFiresNoEvent) {
  auto* pages = Add<TPageControl>();
  auto* first = Add<TTabSheet>();
  first->SetPageControl(pages);
  auto* second = Add<TTabSheet>();
  second->SetPageControl(pages);
  int changes = 0, shown = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  second->OnShow = [&](TObject*) { ++shown; };
  // This veto binds SelectPage, which returns false and leaves the first page active.
  // SetActivePage below goes past it and fires no OnChange, yet the sheet's OnShow still runs.
  pages->OnChanging = [](TObject*, bool& allow) { allow = false; };
  EXPECT_FALSE(pages->SelectPage(second));
  EXPECT_EQ(pages->ActivePage(), first);
  pages->SetActivePage(second);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_THROW(pages->SetActivePageIndex(2), EInvalidOperation);
}

TEST_F(ControlsTest, HidingTheActiveTabMovesToTheNextVisibleOne) {
  auto* pages = Add<TPageControl>();
  std::vector<TTabSheet*> sheets;
  for (int i = 0; i < 3; ++i) {
    sheets.push_back(Add<TTabSheet>());
    sheets.back()->SetPageControl(pages);
  }
  sheets[1]->SetTabVisible(false);
  pages->SetActivePage(sheets[2]);
  // No tab follows sheet 2 and sheet 1 is hidden, so the choice falls on sheet 0.
  sheets[2]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
}

TEST_F(ControlsTest, EditTypingHonoursReadOnlyMaxLengthAndCase) {
  struct Case {
    const char* name;
    bool read_only;
    // 0 means no limit. The limit counts characters and not bytes: with 3, the existing "x" leaves
    // room for "çã".
    int max_length;
    TEditCharCase char_case;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", false, 0, ecNormal, "ação", "xação"},
      {"read only refuses", true, 0, ecNormal, "abc", "x"},
      {"max length in characters", false, 3, ecNormal, "çãoé", "xçã"},
      {"upper case", false, 0, ecUpperCase, "ação", "XAÇÃO"},
      {"backspace", false, 0, ecNormal, "ab\b", "xa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = Add<TEdit>();
    edit->SetText("x");
    // With auto-select on, focusing would select the "x" and the first typed character would
    // replace it.
    edit->SetAutoSelect(false);
    edit->SetReadOnly(c.read_only);
    edit->SetMaxLength(c.max_length);
    edit->SetCharCase(c.char_case);
    user::Focus(edit);
    edit->SetSelStart(1);
    user::Type(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.expected);
  }
}

TEST_F(ControlsTest, EditChangeFiresForProgramAndUser) {
  auto* edit = Add<TEdit>();
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("a");
  edit->SetText("a");
  // Replacing "a" by "b" counts as a single change. Together with the first SetText that makes
  // two, as setting the same text again fires nothing.
  user::Retype(edit, "b");
  EXPECT_EQ(edit->Text(), "b");
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, MemoLinesAndText) {
  auto* memo = Add<TMemo>();
  memo->Lines().Add("primeira");
  memo->Lines().Add("segunda");
  EXPECT_EQ(memo->Text(), "primeira\r\nsegunda");
  // Both a lone line feed and a CR LF pair end a line on input, although Text joins lines with CR
  // LF.
  memo->SetText("a\nb\r\nc");
  EXPECT_EQ(memo->Lines().Count(), 3);
  EXPECT_EQ(memo->Lines()[2], "c");
}

TEST_F(ControlsTest, MemoWrapsAtAWidth) {
  struct Case {
    const char* name;
    const char* text;
    int columns;
    std::vector<std::string> expected;
  };
  // A row may fill the width exactly: at 7 columns "abc def" fits and the blank at the break is
  // dropped. A word longer than the width is cut, so ten letters at 4 columns give rows of 4, 4
  // and 2.
  const Case cases[] = {
      {"fits", "abc def", 10, {"abc def"}},
      {"breaks at blank", "abc def ghi", 7, {"abc def", "ghi"}},
      {"cuts a long word", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"counts characters", "ação ação", 4, {"ação", "ação"}},
      {"keeps empty lines", "a\r\n\r\nb", 4, {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* memo = Add<TMemo>();
    memo->SetText(c.text);
    EXPECT_EQ(memo->WrappedLines(c.columns), c.expected);
  }
}

TEST_F(ControlsTest, ComboItemIndexFromProgramFiresNoChange) {
  auto* combo = Add<TComboBox>();
  combo->SetStyle(csDropDownList);
  combo->Items().SetCommaText("Emissão,Vencimento");
  int changes = 0, closeUps = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->OnCloseUp = [&](TObject*) { ++closeUps; };
  // Updates the text silently. Only the user's choice further down fires OnChange and OnCloseUp.
  combo->SetItemIndex(0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo->Text(), "Emissão");
  user::Choose(combo, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(closeUps, 1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_THROW(combo->SetItemIndex(2), EInvalidOperation);
}

TEST_F(ControlsTest, RadioGroupItemsAndPerItemEnabling) {
  auto* group = Add<TRadioGroup>();
  group->Items().SetCommaText("Pronto,ACC,ACE");
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  // Unlike the combo box, the group fires its event for a program's change, but not when the index
  // stays the same.
  group->SetItemIndex(1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  group->Buttons(2).SetEnabled(false);
  EXPECT_THROW(user::Choose(group, 2), EInvalidOperation);
  user::Choose(group, 0);
  EXPECT_EQ(group->ItemIndex(), 0);
  // An index past the end is clamped to the last item, 2, and the program may select it even
  // though its button is disabled. Buttons, in contrast, throws for a bad index.
  group->SetItemIndex(9);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_THROW(group->Buttons(3), EInvalidOperation);
}

TEST_F(ControlsTest, CheckBoxClicksWhenItsStateChanges) {
  auto* box = Add<TCheckBox>();
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  box->SetChecked(true);
  // Already checked, so no click. The two counted clicks come from the first call and the toggle.
  box->SetChecked(true);
  user::Toggle(box);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, RadioButtonsOfAContainerExcludeEachOther) {
  auto* a = Add<TRadioButton>();
  auto* b = Add<TRadioButton>();
  a->SetChecked(true);
  user::Click(b);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

TEST_F(ControlsTest, SpeedButtonClickLeavesTheFocus) {
  auto* edit = Add<TEdit>();
  auto* button = Add<TSpeedButton>();
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  user::Focus(edit);
  // A speed button never takes the focus, so the edit remains the active control and would not run
  // an exit check.
  user::Click(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ActiveControl(), edit);
  button->SetEnabled(false);
  EXPECT_THROW(user::Click(button), EInvalidOperation);
  button->Click();  // a program's click runs whatever the enabling
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonClickTakesTheFocusAndAnExitCheckStopsIt) {
  auto* edit = Add<TEdit>();
  auto* button = Add<TButton>();
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  user::Focus(edit);
  // The click first tries to move the focus, which runs this handler. The abort cancels the move,
  // so OnClick is not reached, and the exception does not escape from user::Click.
  edit->OnExit = [](TObject*) { throw EAbort(); };
  user::Click(button);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->ActiveControl(), edit);
}

TEST_F(ControlsTest, ListBoxSelection) {
  auto* list = Add<TListBox>();
  list->Items().SetCommaText("B,A,C");
  // Sorting also reorders items already present, so index 2 below means "C" by sorted position.
  list->SetSorted(true);
  EXPECT_EQ(list->Items().CommaText(), "A,B,C");
  user::Choose(list, 2);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_TRUE(list->Selected(2));
  EXPECT_EQ(list->SelCount(), 1);
}

TEST(TStrings, CommaTextQuotesItemsWithBlanksAndCommas) {
  struct Case {
    std::vector<std::string> items;
    const char* comma;
  };
  // An item holding a blank, a comma or a quote is wrapped in quotes, with inner quotes doubled.
  // Each text is also read back and must give the same items.
  const Case cases[] = {
      {{"A", "B"}, "A,B"},
      {{"\"CAMPO\" desc", "X"}, "\"\"\"CAMPO\"\" desc\",X"},
      {{"a,b", ""}, "\"a,b\","},
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comma);
    TStrings s;
    s.Assign(c.items);
    EXPECT_EQ(s.CommaText(), c.comma);
    TStrings back;
    back.SetCommaText(c.comma);
    EXPECT_EQ(back.Items(), c.items);
  }
}

}  // namespace
}  // namespace zumar
