#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Types.h"

// Message dialogs and the input prompt. Every dialog is a request handed to
// the application's message responder (platform/ui/MessageResponder.h), which
// answers with the button the user chose; tests install a scripted responder
// and read back the texts, captions and buttons asked.

namespace zumar {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;

// A set of buttons: `mbYes | mbNo`.
using TMsgDlgButtons = std::uint16_t;
inline constexpr TMsgDlgButtons mbYes = 1 << 0;
inline constexpr TMsgDlgButtons mbNo = 1 << 1;
inline constexpr TMsgDlgButtons mbOK = 1 << 2;
inline constexpr TMsgDlgButtons mbCancel = 1 << 3;
inline constexpr TMsgDlgButtons mbAbort = 1 << 4;
inline constexpr TMsgDlgButtons mbRetry = 1 << 5;
inline constexpr TMsgDlgButtons mbIgnore = 1 << 6;
inline constexpr TMsgDlgButtons mbAll = 1 << 7;
inline constexpr TMsgDlgButtons mbNoToAll = 1 << 8;
inline constexpr TMsgDlgButtons mbYesToAll = 1 << 9;
inline constexpr TMsgDlgButtons mbClose = 1 << 10;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// The modal result each button gives (mbOK → mrOk …).
TModalResult ButtonResult(TMsgDlgButtons button);

// Flags of Application.MessageBox: buttons in the low nibble, icon, default button.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
// Answers of MessageBox: the same numbers as the modal results.
inline constexpr int IDOK = mrOk;
inline constexpr int IDCANCEL = mrCancel;
inline constexpr int IDABORT = mrAbort;
inline constexpr int IDRETRY = mrRetry;
inline constexpr int IDIGNORE = mrIgnore;
inline constexpr int IDYES = mrYes;
inline constexpr int IDNO = mrNo;

enum class MessageKind { MessageDlg, MessageBox, ShowMessage };

// One dialog as the user sees it.
struct MessageRequest {
  MessageKind Kind = MessageKind::MessageDlg;
  std::string Text;
  std::string Caption;
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons = mbOK;
  TModalResult DefaultResult = mrOk;  // the button Enter would press
};

// One input prompt (InputQuery/InputBox).
struct PromptRequest {
  std::string Caption;
  std::string Prompt;
  std::string Value;  // shown on entry; the answer on OK
};

// One open or save dialog (platform/ui/FileDialogs.h).
enum class FileDialogKind { Open, Save };
struct FileDialogRequest {
  FileDialogKind Kind = FileDialogKind::Open;
  std::string Title;
  std::string Filter;      // "Planilhas (*.xls)|*.xls|Todos (*.*)|*.*"
  std::string DefaultExt;  // without the dot
  std::string InitialDir;
  std::string FileName;  // shown on entry; the chosen file on OK
};

// The caption a dialog of this type gets when none is given ("Aviso", "Erro", …).
std::string DefaultCaption(TMsgDlgType type);

// A dialog with the type's caption; returns the chosen button's modal result.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext = 0);
// The same with a caption of the caller's.
TModalResult MessageDlgCaption(const std::string& text, const std::string& caption,
                               TMsgDlgType type, TMsgDlgButtons buttons);
void ShowMessage(const std::string& text);
// Runs `store`, the writing of what the user typed. A text that cannot be read
// as the value asked for (EConvertError) is refused with its own message, and
// the action ends silently: the text stays where the person can correct it.
void RefuseUnreadableInput(const std::function<void()>& store);
// Application.MessageBox: flags MB_*; returns ID*.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
// True on OK, the typed text in `value`; false on Cancel, `value` untouched.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The typed text, or `defaultValue` on Cancel.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue);

}  // namespace zumar
