#pragma once

#include <string>

#include "platform/base/TDateTime.h"
#include "platform/ui/Mask.h"

// Value editors: numeric edits (a value with fixed decimals), currency edits
// (a value shown with a display format) and date edits (a day typed as
// dd/mm/yyyy). Each keeps its value and its text in step: the text typed is
// read into the value when the focus leaves; the value set by the program is
// shown at once.
//
// Errors: leaving an edit whose text is not a number or not a date raises
// EConvertError (platform/base) and keeps the focus there.

namespace zumar {

class TCustomNumEdit : public TCustomEdit {
 public:
  explicit TCustomNumEdit(TComponent* AOwner);
  double Value() const { return value_; }
  void SetValue(double value);
  int Decimals() const { return decimals_; }
  void SetDecimals(int d);
  bool ThousandSeparator() const { return thousands_; }
  void SetThousandSeparator(bool v);
  // FormatFloat mask for the text shown while the edit has no focus (empty:
  // the decimals and thousands settings decide).
  const std::string& DisplayFormat() const { return display_format_; }
  void SetDisplayFormat(std::string f);

  void DoEnter() override;
  void DoExit() override;
  void KeyPress(TChar& key) override;

 private:
  std::string Shown() const;
  double value_ = 0.0;
  int decimals_ = 2;
  bool thousands_ = true;
  std::string display_format_;
};

// The go-to-page and installment numeric edit.
class TNumEdit : public TCustomNumEdit {
 public:
  using TCustomNumEdit::TCustomNumEdit;
};

class TCurrencyEdit : public TCustomNumEdit {
 public:
  explicit TCurrencyEdit(TComponent* AOwner);
};

class TRxCalcEdit : public TCustomNumEdit {
 public:
  using TCustomNumEdit::TCustomNumEdit;
};

// A date edit: empty or a day. Date() is TDateTime(0) when empty.
class TCustomDateEdit : public TCustomMaskEdit {
 public:
  explicit TCustomDateEdit(TComponent* AOwner);
  TDateTime Date() const;
  void SetDate(TDateTime date);
  bool IsEmpty() const { return Text().empty(); }
  void Clear() { SetText(""); }
  void DoExit() override;
};

class TDateEdit : public TCustomDateEdit {
 public:
  using TCustomDateEdit::TCustomDateEdit;
};

}  // namespace zumar
