#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

// A toy list screen: a panel with three edits, a memo, a button, and the
// form's pop-up menu with shortcuts as list screens have them.
class TToyList : public TForm {
 public:
  explicit TToyList(TComponent* owner) : TForm(owner) {
    SetKeyPreview(true);
    Panel = Create<TPanel>(this);
    Panel->SetParent(this);
    for (auto** e : {&Edit1, &Edit2, &Edit3}) {
      *e = Create<TEdit>(this);
      (*e)->SetParent(Panel);
    }
    Memo = Create<TMemo>(this);
    Memo->SetParent(Panel);
    Menu = Create<TPopupMenu>(this);
    SetPopupMenu(Menu);
    for (auto [item, text] : {std::pair{&Exclui1, "Ctrl+Del"}, {&Novo1, "Insert"}}) {
      *item = Create<TMenuItem>(this);
      (*item)->SetShortCut(TextToShortCut(text));
      Menu->Items()->Add(*item);
    }
    Exclui1->OnClick = [this](TObject*) { log.push_back("Exclui1"); };
    Novo1->OnClick = [this](TObject*) { log.push_back("Novo1"); };
  }
  TPanel* Panel;
  TEdit *Edit1, *Edit2, *Edit3;
  TMemo* Memo;
  TPopupMenu* Menu;
  TMenuItem *Exclui1, *Novo1;
  std::vector<std::string> log;
};

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = CreateOwned<TToyList>();
    form->Show();
  }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  Owned<TToyList> form;
};

TEST(ShortCuts, TextRoundTrips) {
  struct Case {
    const char* text;
    TShortCut shortcut;
    const char* written;
  };
  const Case cases[] = {
      {"Ctrl+Del", ShortCut(VK_DELETE, ssCtrl), "Ctrl+Del"},
      {"F3", ShortCut(VK_F3), "F3"},
      {"Alt+Enter", ShortCut(VK_RETURN, ssAlt), "Alt+Enter"},
      {"Insert", ShortCut(VK_INSERT), "Ins"},
      {"Ctrl+P", ShortCut('P', ssCtrl), "Ctrl+P"},
      {"Alt+F4", ShortCut(VK_F4, ssAlt), "Alt+F4"},
      {"Escape", ShortCut(VK_ESCAPE), "Esc"},
      {"Ctrl+Shift+S", ShortCut('S', ssCtrl | ssShift), "Shift+Ctrl+S"},
      {"Ctrl+", scNone, ""},
      {"Hyper+X", scNone, ""},
      {"F13", scNone, ""},
      {"", scNone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.shortcut);
    EXPECT_EQ(ShortCutToText(c.shortcut), c.written);
  }
}

TEST_F(KeysTest, FormShortcutReachesTheMenuHandler) {
  user::Focus(form->Edit2);
  user::PressKey(VK_DELETE, ssCtrl);
  user::PressKey(VK_INSERT);
  EXPECT_EQ(form->log, (std::vector<std::string>{"Exclui1", "Novo1"}));
}

TEST_F(KeysTest, ShortcutOfADisabledItemIsNotTaken) {
  form->Exclui1->SetEnabled(false);
  std::vector<TKey> seen;
  form->Edit1->OnKeyDown = [&](TObject*, TKey& key, TShiftState) { seen.push_back(key); };
  user::PressKey(form->Edit1, VK_DELETE, ssCtrl);
  EXPECT_TRUE(form->log.empty());
  EXPECT_EQ(seen, (std::vector<TKey>{VK_DELETE}));
}

TEST_F(KeysTest, ControlMenuAnswersBeforeTheFormMenu) {
  auto* gridMenu = Create<TPopupMenu>(form.get());
  auto* exclui = Create<TMenuItem>(form.get());
  exclui->SetShortCut(ShortCut(VK_DELETE, ssCtrl));
  exclui->OnClick = [&](TObject*) { form->log.push_back("grid Exclui1"); };
  gridMenu->Items()->Add(exclui);
  form->Edit3->SetPopupMenu(gridMenu);
  user::PressKey(form->Edit3, VK_DELETE, ssCtrl);
  EXPECT_EQ(form->log, (std::vector<std::string>{"grid Exclui1"}));
}

TEST_F(KeysTest, MainMenuAnswersAfterPopupMenus) {
  auto* main = Create<TMainMenu>(form.get());
  auto* imprime = Create<TMenuItem>(form.get());
  imprime->SetShortCut(TextToShortCut("Ctrl+P"));
  imprime->OnClick = [&](TObject*) { form->log.push_back("Imprime1"); };
  main->Items()->Add(imprime);
  form->SetMenu(main);
  user::PressKey(form->Edit1, 'P', ssCtrl);
  EXPECT_EQ(form->log, (std::vector<std::string>{"Imprime1"}));
  Free(main);
  EXPECT_EQ(form->TCustomForm::Menu(), nullptr);
}

TEST_F(KeysTest, F3ReachesTheEditKeyHandler) {
  int searches = 0;
  form->Edit1->OnKeyDown = [&](TObject*, TKey& key, TShiftState) {
    if (key == VK_F3) ++searches;
  };
  user::PressKey(form->Edit1, VK_F3);
  EXPECT_EQ(searches, 1);
}

TEST_F(KeysTest, FormKeyHandlerCanSwallowTheKey) {
  int searches = 0;
  form->Edit1->OnKeyDown = [&](TObject*, TKey& key, TShiftState) {
    if (key == VK_F3) ++searches;
  };
  form->OnKeyDown = [](TObject*, TKey& key, TShiftState) {
    if (key == VK_F3) key = 0;
  };
  user::PressKey(form->Edit1, VK_F3);
  EXPECT_EQ(searches, 0);
}

TEST_F(KeysTest, KeyPressHandlerSwallowsTypedCharacters) {
  form->Edit1->OnKeyPress = [](TObject*, TChar& key) {
    if (key < '0' || key > '9') key = 0;
  };
  user::Type(form->Edit1, "1a2-3");
  EXPECT_EQ(form->Edit1->Text(), "123");
}

TEST_F(KeysTest, EnterRuleMovesFocusButMemoTakesEnter) {
  // The newer dialogs' rule: Enter goes to the next control, except in a memo.
  form->OnKeyPress = [this](TObject*, TChar& key) {
    if (key != 13) return;
    if (form->ActiveControl() != nullptr && form->ActiveControl()->Is<TCustomMemo>()) return;
    key = 0;
    form->SelectNext(form->ActiveControl(), true, true);
  };
  user::PressKey(form->Edit1, VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  user::Type(form->Memo, "a");
  user::PressKey(VK_RETURN);
  user::Type(form->Memo, "b");
  EXPECT_EQ(form->ActiveControl(), form->Memo);
  EXPECT_EQ(form->Memo->Lines().Count(), 2);
}

TEST_F(KeysTest, SelectNextFollowsTabOrderSkippingDisabledAndHidden) {
  using Pick = TWinControl* (*)(TToyList&);
  const Pick e1 = [](TToyList& f) -> TWinControl* { return f.Edit1; };
  const Pick e2 = [](TToyList& f) -> TWinControl* { return f.Edit2; };
  const Pick e3 = [](TToyList& f) -> TWinControl* { return f.Edit3; };
  const Pick memo = [](TToyList& f) -> TWinControl* { return f.Memo; };
  struct Case {
    const char* name;
    void (*setup)(TToyList&);
    Pick from;
    Pick expected;
  };
  const Case cases[] = {
      {"next in order", [](TToyList&) {}, e1, e2},
      {"skips disabled", [](TToyList& f) { f.Edit2->SetEnabled(false); }, e1, e3},
      {"skips hidden", [](TToyList& f) { f.Edit2->SetVisible(false); }, e1, e3},
      {"skips no tab stop", [](TToyList& f) { f.Edit2->SetTabStop(false); }, e1, e3},
      {"skips a disabled container's contents",
       [](TToyList& f) {
         auto* inner = Create<TPanel>(&f);
         inner->SetParent(f.Panel);
         inner->SetTabOrder(1);
         f.Edit2->SetParent(inner);
         inner->SetEnabled(false);
       },
       e1, e3},
      {"follows changed tab order", [](TToyList& f) { f.Memo->SetTabOrder(1); }, e1, memo},
      {"wraps around", [](TToyList&) {}, memo, e1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = CreateOwned<TToyList>();
    f->Show();
    c.setup(*f);
    c.from(*f)->SetFocus();
    f->SelectNext(f->ActiveControl(), true, true);
    EXPECT_EQ(f->ActiveControl(), c.expected(*f));
  }
}

TEST_F(KeysTest, TabAndShiftTabMoveTheFocus) {
  user::Focus(form->Edit2);
  user::Tab();
  EXPECT_EQ(form->ActiveControl(), form->Edit3);
  user::Tab(true);
  user::Tab(true);
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
}

TEST_F(KeysTest, EnterAndEscapeClickDefaultAndCancelButtons) {
  auto* ok = Create<TButton>(form.get());
  ok->SetParent(form.get());
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = Create<TButton>(form.get());
  cancel->SetParent(form.get());
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  user::PressKey(form->Edit1, VK_ESCAPE);
  EXPECT_EQ(form->ModalResult(), mrCancel);
  user::PressKey(form->Edit1, VK_RETURN);
  EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(KeysTest, UserCannotReachHiddenOrDisabledControls) {
  form->Edit1->SetEnabled(false);
  form->Panel->SetVisible(false);
  EXPECT_THROW(user::Type(form->Edit1, "x"), EInvalidOperation);
  EXPECT_THROW(user::Click(form->Edit2), EInvalidOperation);
}

}  // namespace
}  // namespace zumar
