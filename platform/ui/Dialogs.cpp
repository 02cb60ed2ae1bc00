/*
 * Turns each message call into a MessageRequest, hands it to the application's responder and
 * passes back the answer where the call returns one. The tables translate between buttons, modal
 * results and MB_ flags, and also settle which button is the default. The input prompts take the
 * same road with a PromptRequest, and copy the typed text back only when the prompt is accepted.
 */
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <array>

#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageResponder.h"

namespace zumar {
namespace {

struct ButtonAnswer {
  TMsgDlgButtons button;
  TModalResult result;
};
// Row order counts: DialogDefault takes the first row whose button is in the set, so No with
// Cancel yields mrNo.
constexpr std::array kButtonAnswers{
    ButtonAnswer{mbYes, mrYes},         ButtonAnswer{mbNo, mrNo},
    ButtonAnswer{mbOK, mrOk},           ButtonAnswer{mbCancel, mrCancel},
    ButtonAnswer{mbAbort, mrAbort},     ButtonAnswer{mbRetry, mrRetry},
    ButtonAnswer{mbIgnore, mrIgnore},   ButtonAnswer{mbAll, mrAll},
    ButtonAnswer{mbNoToAll, mrNoToAll}, ButtonAnswer{mbYesToAll, mrYesToAll},
    ButtonAnswer{mbClose, mrClose},
};

// Pairs a low-nibble flag with its buttons. Boxes with fewer than three repeat their last result,
// so each index from 0 to 2 names a button in the box.
struct BoxButtons {
  unsigned flag;
  TMsgDlgButtons buttons;
  std::array<TModalResult, 3> order;  // for MB_DEFBUTTONn
};
constexpr std::array kBoxButtons{
    BoxButtons{MB_OK, mbOK, {mrOk, mrOk, mrOk}},
    BoxButtons{MB_OKCANCEL, mbOKCancel, {mrOk, mrCancel, mrCancel}},
    BoxButtons{MB_ABORTRETRYIGNORE, mbAbort | mbRetry | mbIgnore, {mrAbort, mrRetry, mrIgnore}},
    BoxButtons{MB_YESNOCANCEL, mbYesNoCancel, {mrYes, mrNo, mrCancel}},
    BoxButtons{MB_YESNO, mbYesNo, {mrYes, mrNo, mrNo}},
    BoxButtons{MB_RETRYCANCEL, mbRetry | mbCancel, {mrRetry, mrCancel, mrCancel}},
};

struct BoxIcon {
  unsigned flag;
  TMsgDlgType type;
};
constexpr std::array kBoxIcons{
    BoxIcon{MB_ICONERROR, mtError}, BoxIcon{MB_ICONQUESTION, mtConfirmation},
    BoxIcon{MB_ICONWARNING, mtWarning}, BoxIcon{MB_ICONINFORMATION, mtInformation}};

// OK wins, then Yes, then table order: abort, retry and ignore together give mrAbort. An empty set
// gives mrOk.
TModalResult DialogDefault(TMsgDlgButtons buttons) {
  if (buttons & mbOK) return mrOk;
  if (buttons & mbYes) return mrYes;
  for (const auto& a : kButtonAnswers)
    if (buttons & a.button) return a.result;
  return mrOk;
}

}  // namespace

// Matches one button exactly, so a combined set such as mbYesNo gives mrNone.
TModalResult ButtonResult(TMsgDlgButtons button) {
  for (const auto& a : kButtonAnswers)
    if (a.button == button) return a.result;
  return mrNone;
}

// Tests Cancel before No, so mbYesNoCancel gives mrCancel and mbYesNo gives mrNo. A set with none
// of the four, such as abort, retry and ignore, falls back to its default, here mrAbort.
TModalResult CloseAnswer(const MessageRequest& request) {
  if (request.Buttons & mbCancel) return mrCancel;
  if (request.Buttons & mbNo) return mrNo;
  if (request.Buttons & mbOK) return mrOk;
  if (request.Buttons & mbClose) return mrClose;
  return DialogDefault(request.Buttons);
}

std::string DefaultCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "Aviso";
    case mtError:
      return "Erro";
    case mtInformation:
      return "Informação";
    case mtConfirmation:
      return "Confirmação";
    case mtCustom:
      break;
  }
  return Application().Title();
}

TModalResult MessageDlgCaption(const std::string& text, const std::string& caption,
                               TMsgDlgType type, TMsgDlgButtons buttons) {
  MessageRequest request;
  request.Kind = MessageKind::MessageDlg;
  request.Text = text;
  request.Caption = caption;
  request.Type = type;
  request.Buttons = buttons == 0 ? mbOK : buttons;
  request.DefaultResult = DialogDefault(request.Buttons);
  return Application().MessageResponder().Respond(request);
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  return MessageDlgCaption(text, DefaultCaption(type), type, buttons);
}

void RefuseUnreadableInput(const std::function<void()>& store) {
  try {
    store();
  } catch (const EConvertError& e) {
    MessageDlg(e.what(), mtError, mbOK);
    // Abort leaves by exception, so what follows this call in the caller, such as the inherited
    // DoExit, does not run.
    Abort();
  }
}

void ShowMessage(const std::string& text) {
  MessageRequest request;
  request.Kind = MessageKind::ShowMessage;
  request.Text = text;
  request.Caption = Application().Title();
  request.Type = mtCustom;
  request.Buttons = mbOK;
  request.DefaultResult = mrOk;
  Application().MessageResponder().Respond(request);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  MessageRequest request;
  request.Kind = MessageKind::MessageBox;
  request.Text = text;
  request.Caption = caption;
  const unsigned buttonFlag = flags & 0xFu;
  // A low nibble with no row, such as 0x6, keeps this first row and shows a lone OK.
  const BoxButtons* box = &kBoxButtons[0];
  for (const auto& b : kBoxButtons)
    if (b.flag == buttonFlag) box = &b;
  request.Buttons = box->buttons;
  // MB_YESNO | MB_DEFBUTTON2 is 0x104: the low nibble 4 finds Yes and No, and index 1 picks mrNo.
  // The cap at 2 keeps a larger index inside the order array.
  const unsigned defaultIndex = std::min((flags >> 8) & 0xFu, 2u);
  request.DefaultResult = box->order[defaultIndex];
  request.Type = mtCustom;
  for (const auto& icon : kBoxIcons)
    if ((flags & 0xF0u) == icon.flag) request.Type = icon.type;
  return Application().MessageResponder().Respond(request);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  PromptRequest request{caption, prompt, value};
  if (!Application().MessageResponder().Prompt(request)) return false;
  value = request.Value;
  return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue) {
  std::string value = defaultValue;
  return InputQuery(caption, prompt, value) ? value : defaultValue;
}

}  // namespace zumar
