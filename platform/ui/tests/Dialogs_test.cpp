#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar {
namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void TearDown() override { Application().Reset(); }
};

TEST_F(DialogsTest, MessageBoxesReturnScriptedAnswers) {
  struct Case {
    const char* name;
    unsigned flags;
    TModalResult answer;
    int expected;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
  };
  const Case cases[] = {
      {"yes of yes/no", MB_YESNO | MB_ICONQUESTION, mrYes, IDYES, mtConfirmation, mbYesNo},
      {"no of yes/no", MB_YESNO | MB_ICONQUESTION, mrNo, IDNO, mtConfirmation, mbYesNo},
      {"cancel of yes/no/cancel", MB_YESNOCANCEL | MB_ICONWARNING, mrCancel, IDCANCEL, mtWarning,
       mbYesNoCancel},
      {"ok of ok/cancel", MB_OKCANCEL | MB_ICONINFORMATION, mrOk, IDOK, mtInformation, mbOKCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser script;
    script.Answer(c.answer);
    EXPECT_EQ(MessageBox("Deseja excluir registro?", ".:: Confirmação ::.", c.flags), c.expected);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].Text, "Deseja excluir registro?");
    EXPECT_EQ(script.Messages()[0].Caption, ".:: Confirmação ::.");
    EXPECT_EQ(script.Messages()[0].Type, c.type);
    EXPECT_EQ(script.Messages()[0].Buttons, c.buttons);
    EXPECT_TRUE(script.Surprises().empty());
  }
}

TEST_F(DialogsTest, MessageDlgRecordsTypeButtonsAndDefaultCaption) {
  struct Case {
    const char* name;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    const char* caption;
    TModalResult default_result;
  };
  const Case cases[] = {
      {"warning", mtWarning, mbOK, "Aviso", mrOk},
      {"error", mtError, mbOK, "Erro", mrOk},
      {"information", mtInformation, mbOK, "Informação", mrOk},
      {"confirmation", mtConfirmation, mbYesNoCancel, "Confirmação", mrYes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser script;
    script.Answer(mrNo);
    MessageDlg("Texto", c.type, c.buttons);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].Caption, c.caption);
    EXPECT_EQ(script.Messages()[0].DefaultResult, c.default_result);
  }
}

TEST_F(DialogsTest, OkOnlyDialogsDoNotUseAnswers) {
  ScriptedUser script;
  script.Answer(mrNo);
  EXPECT_EQ(MessageDlg("Aviso 1", mtWarning, mbOK), mrOk);
  ShowMessage("Aviso 2");
  EXPECT_EQ(MessageDlg("Gravar?", mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Aviso 1", "Aviso 2", "Gravar?"}));
  EXPECT_EQ(script.Unused(), 0u);
}

TEST_F(DialogsTest, UnscriptedChoiceIsTheClosingAnswerAndASurprise) {
  struct Case {
    const char* name;
    TMsgDlgButtons buttons;
    TModalResult expected;
  };
  const Case cases[] = {
      {"yes/no/cancel gives cancel", mbYesNoCancel, mrCancel},
      {"yes/no gives no", mbYesNo, mrNo},
      {"ok/cancel gives cancel", mbOKCancel, mrCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser script;
    EXPECT_EQ(MessageDlg("Excluir?", mtConfirmation, c.buttons), c.expected);
    EXPECT_EQ(script.Surprises().size(), 1u);
  }
}

TEST_F(DialogsTest, WithoutResponderNobodySaysYes) {
  EXPECT_EQ(MessageDlg("Excluir?", mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(MessageBox("Gravar?", "x", MB_YESNOCANCEL), IDCANCEL);
  std::string value = "antes";
  EXPECT_FALSE(InputQuery("Valor igual a", "Valor", value));
  EXPECT_EQ(value, "antes");
}

TEST_F(DialogsTest, PromptsTakeScriptedTexts) {
  ScriptedUser script;
  script.Type("123").CancelPrompt();
  std::string value;
  EXPECT_TRUE(InputQuery("Valor igual a", "Valor", value));
  EXPECT_EQ(value, "123");
  EXPECT_EQ(InputBox("Maior que", "Valor", "padrão"), "padrão");
  ASSERT_EQ(script.Prompts().size(), 2u);
  EXPECT_EQ(script.Prompts()[1].Caption, "Maior que");
}

TEST_F(DialogsTest, UnhandledErrorWithoutHandlerIsShownAsAnErrorBox) {
  ScriptedUser script;
  Application().HandleException(nullptr, std::runtime_error("ORA-00001"));
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].Type, mtError);
  EXPECT_EQ(script.Messages()[0].Text, "ORA-00001");
}

TEST_F(DialogsTest, ScriptedUserRestoresThePreviousResponder) {
  ScriptedUser outer;
  {
    ScriptedUser inner;
    ShowMessage("interna");
  }
  ShowMessage("externa");
  EXPECT_EQ(outer.MessageTexts(), (std::vector<std::string>{"externa"}));
}

}  // namespace
}  // namespace zumar
