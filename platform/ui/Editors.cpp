/*
 * Keeps a number or a date in step with the text of its edit. A numeric edit holds its value apart
 * from the text: entering shows a plain form to type in, leaving reads it back and shows the
 * formatted form again. A date edit stores no day of its own; Date reads the text each time it is
 * called.
 */
#include "platform/ui/Editors.h"

#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/NumberEdit.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

TCustomNumEdit::TCustomNumEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  SetText(Shown());
}

std::string TCustomNumEdit::Shown() const {
  if (!display_format_.empty()) return FormatFloat(display_format_, value_);
  return NumEditText(value_, decimals_, thousands_);
}

void TCustomNumEdit::SetValue(double value) {
  value_ = value;
  // While focused, the text stays in the plain typing form without thousands separators; DoExit
  // brings the display form back.
  SetText(Focused() ? NumEditText(value_, decimals_, false) : Shown());
}

void TCustomNumEdit::SetDecimals(int d) {
  decimals_ = d;
  SetValue(value_);
}

void TCustomNumEdit::SetThousandSeparator(bool v) {
  thousands_ = v;
  SetValue(value_);
}

void TCustomNumEdit::SetDisplayFormat(std::string f) {
  display_format_ = std::move(f);
  SetValue(value_);
}

void TCustomNumEdit::DoEnter() {
  SetText(NumEditText(value_, decimals_, false));
  TCustomEdit::DoEnter();
}

void TCustomNumEdit::DoExit() {
  // value_ changes only once the text has been read. If that fails, the exception ends DoExit
  // here, with value and text as they were.
  RefuseUnreadableInput([this] { value_ = NumEditValue(Text()); });
  SetText(Shown());
  TCustomEdit::DoExit();
}

void TCustomNumEdit::KeyPress(TChar& key) {
  // Only what a number is written with: digits, sign, separators, control keys.
  const bool numeric =
      (key >= '0' && key <= '9') || key == ',' || key == '.' || key == '-' || key < 32;
  if (!numeric) return;
  TCustomEdit::KeyPress(key);
}

TCurrencyEdit::TCurrencyEdit(TComponent* AOwner) : TCustomNumEdit(AOwner) {
  SetDisplayFormat(",0.00");
}

TCustomDateEdit::TCustomDateEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
  SetEditMask("!99/99/0000;1;_");
}

TDateTime TCustomDateEdit::Date() const {
  const std::string text = Text();
  if (text.empty()) return TDateTime(0);
  TDateTime date;
  // Unreadable text gives the same zero as empty text, so callers cannot tell a half-typed day
  // from none.
  return TryStrToDate(text, date) ? date : TDateTime(0);
}

void TCustomDateEdit::SetDate(TDateTime date) {
  SetText(date.value == 0 ? std::string() : DateToStr(date));
}

void TCustomDateEdit::DoExit() {
  // A day that does not exist is refused, not read as an empty date.
  RefuseUnreadableInput([this] {
    TDateTime date;
    if (!Text().empty() && !TryStrToDate(Text(), date))
      throw EConvertError("'" + Text() + "' não é uma data válida.");
  });
  TCustomMaskEdit::DoExit();
}

}  // namespace zumar
