/*
 * Binds a time-of-day text to a database field through two data-link callbacks: a data change
 * writes the field into the text, and an update writes the text back. Leaving the edit checks the
 * text first and only then asks the link to update the record.
 */
#include "platform/ui/DBTimeEdit.h"

#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/db/TField.h"
#include "platform/ui/Dialogs.h"

namespace zumar {
namespace {

// "hh:mm" as a time of day; false for an hour past 23 or a minute past 59.
bool TryReadTime(const std::string& text, TDateTime& time) {
  if (text.size() != 5 || text[2] != ':') return false;
  for (const int i : {0, 1, 3, 4})
    if (text[i] < '0' || text[i] > '9') return false;
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  return TryEncodeTime(hour, minute, 0, 0, time);
}

}  // namespace

TDBTimeEdit::TDBTimeEdit(TComponent* AOwner) : TDBDateEdit(AOwner) {
  SetEditMask("!90:00;1;_");
  DataLink().OnDataChange = [this] { ShowField(); };
  DataLink().OnUpdateData = [this] {
    TField* field = Field();
    if (field == nullptr) return;
    TDateTime time;
    if (Text().empty() || !TryReadTime(Text(), time)) {
      field->Clear();
      return;
    }
    // Keeps the field's day and replaces its time: 45000.25 with 18:00 typed becomes 45000 + 0.75
    // = 45000.75. A null field gets day 0.
    const TDateTime day = field->IsNull() ? TDateTime(0) : DateOf(field->AsDateTime());
    field->SetAsDateTime(TDateTime(day.value + time.value));
  };
}

void TDBTimeEdit::ShowField() {
  // Marks the SetText below as the program's own, so a Change it sets off skips
  // TDBDateEdit::Change.
  showing_ = true;
  TField* field = Field();
  SetText(field == nullptr || field->IsNull() ? std::string()
                                              : FormatDateTime("hh:nn", field->AsDateTime()));
  showing_ = false;
}

void TDBTimeEdit::Change() {
  if (showing_) {
    TCustomDateEdit::Change();
    return;
  }
  TDBDateEdit::Change();
}

void TDBTimeEdit::DoExit() {
  RefuseUnreadableInput([this] {
    TDateTime time;
    if (!Text().empty() && !TryReadTime(Text(), time))
      throw EConvertError("'" + Text() + "' não é uma hora válida.");
    DataLink().UpdateRecord();
  });
  // Goes past TCustomDateEdit::DoExit, which tests the text as a date, not a time.
  TCustomMaskEdit::DoExit();
}

}  // namespace zumar
