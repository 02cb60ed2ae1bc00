#pragma once

#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/base/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/TStrings.h"

// The grid library's editors: text, date, calc (number), memo, check box,
// radio group and combo box, each with its Properties (ReadOnly, display
// format, items…) and Style (colour), and their data-source counterparts
// (TcxDB…) bound through DataBinding. They are not descendants of the
// standard edits: a TcxDBMemo is no TCustomEdit. An editor holds an edit
// value; typing changes its text, which becomes the value when the focus
// leaves; the program sets the value directly. A data-source editor shows its
// field and writes the value back on exit or when the dataset posts.
//
// Errors: leaving a date or number editor with a text that is no date or no
// number raises EConvertError and keeps the focus there; field errors pass
// through.

namespace zumar {

struct TcxEditStyle {
  TColor Color = clWindow;
  TFont Font;
};

struct TcxCustomEditProperties {
  bool ReadOnly = false;
  int MaxLength = 0;
  std::string DisplayFormat;
  bool ImmediatePost = false;
  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
};

class TcxCustomEdit : public TCustomControl {
 public:
  explicit TcxCustomEdit(TComponent* AOwner);
  TcxEditStyle Style;
  virtual TcxCustomEditProperties& EditProperties() = 0;
  const TcxCustomEditProperties& EditProperties() const {
    return const_cast<TcxCustomEdit*>(this)->EditProperties();
  }
  bool ReadOnly() const { return EditProperties().ReadOnly; }

  Variant EditValue() const { return value_; }
  // The program's value: shown at once, OnEditValueChanged runs.
  void SetEditValue(const Variant& value);
  // The text being edited (the value's text when not editing).
  const std::string& EditingText() const { return text_; }
  // Selects the whole text: what is typed next replaces it.
  void SelectAll() { all_selected_ = true; }

  void DoExit() override;
  void KeyPress(TChar& key) override;

 protected:
  virtual std::string ValueToText(const Variant& value) const;
  virtual Variant TextToValue(const std::string& text) const;
  virtual bool TypesText() const { return true; }
  // Whether a typed character can belong to the value; others are dropped.
  virtual bool AcceptsChar(char32_t) const { return true; }
  // Typing is about to change the value; false refuses the key.
  virtual bool BeginChange() { return !ReadOnly(); }
  virtual void ValueChanged();
  void StoreValue(const Variant& value);  // a new value: shown, events run
  void ShowValue(const Variant& value);   // a value shown without events (the field's)
  // Turns the typed text into the value (EConvertError for a bad one).
  void CommitText();
  // Appends typed characters to the text being edited.
  void TypeText(const std::string& typed);
  std::string GetText() const override { return text_; }
  void SetTextValue(const std::string& text) override;
  bool typing_ = false;

 private:
  Variant value_ = Variant::Null();
  std::string text_;
  bool all_selected_ = false;
};

struct TcxTextEditProperties : TcxCustomEditProperties {};

class TcxCustomTextEdit : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxTextEditProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
};
class TcxTextEdit : public TcxCustomTextEdit {
 public:
  using TcxCustomTextEdit::TcxCustomTextEdit;
};

// The empty date of the date editors.
inline constexpr double NullDate = -700000.0;

struct TcxDateEditProperties : TcxCustomEditProperties {
  bool ShowTime = false;
};

class TcxCustomDateEdit : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxDateEditProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  // NullDate when empty.
  TDateTime Date() const;
  void SetDate(TDateTime date);

 protected:
  std::string ValueToText(const Variant& value) const override;
  Variant TextToValue(const std::string& text) const override;
  bool AcceptsChar(char32_t c) const override;
};
class TcxDateEdit : public TcxCustomDateEdit {
 public:
  using TcxCustomDateEdit::TcxCustomDateEdit;
};

struct TcxCalcEditProperties : TcxCustomEditProperties {};

class TcxCustomCalcEdit : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxCalcEditProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  double Value() const;
  void SetValue(double value) { SetEditValue(Variant(value)); }

 protected:
  std::string ValueToText(const Variant& value) const override;
  Variant TextToValue(const std::string& text) const override;
  bool AcceptsChar(char32_t c) const override;
};
class TcxCalcEdit : public TcxCustomCalcEdit {
 public:
  using TcxCustomCalcEdit::TcxCustomCalcEdit;
};
class TcxCurrencyEdit : public TcxCustomCalcEdit {
 public:
  using TcxCustomCalcEdit::TcxCustomCalcEdit;
};

// A whole-number editor with up and down steps: typed characters other than
// digits and a leading minus are dropped; Increment adds one step, kept
// within MinValue..MaxValue when they differ.
struct TcxSpinEditProperties : TcxCustomEditProperties {
  double MinValue = 0;
  double MaxValue = 0;
  double Increment = 1;
};

class TcxCustomSpinEdit : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxSpinEditProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  int Value() const;
  void SetValue(int value) { SetEditValue(Variant(value)); }
  void KeyPress(TChar& key) override;
  // The user's up (+1) and down (-1) buttons.
  void Spin(int steps);

 protected:
  std::string ValueToText(const Variant& value) const override;
  Variant TextToValue(const std::string& text) const override;
};
class TcxSpinEdit : public TcxCustomSpinEdit {
 public:
  using TcxCustomSpinEdit::TcxCustomSpinEdit;
};

struct TcxMemoProperties : TcxCustomEditProperties {
  bool WordWrap = true;
};

class TcxCustomMemo : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxMemoProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  // The lines of the value, split at line breaks.
  TStrings Lines() const;
  bool WantsKey(TKey key) const override { return key == VK_RETURN; }
  void KeyPress(TChar& key) override;
};
class TcxMemo : public TcxCustomMemo {
 public:
  using TcxCustomMemo::TcxCustomMemo;
};

struct TcxCheckBoxProperties : TcxCustomEditProperties {
  Variant ValueChecked = Variant(true);
  Variant ValueUnchecked = Variant(false);
  bool AllowGrayed = false;
};

class TcxCustomCheckBox : public TcxCustomEdit {
 public:
  explicit TcxCustomCheckBox(TComponent* AOwner);
  TcxCheckBoxProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  bool Checked() const;
  void SetChecked(bool checked);
  // The user's toggle (refused when read-only).
  void Toggle();
  void KeyPress(TChar& key) override;

 protected:
  bool TypesText() const override { return false; }
};
class TcxCheckBox : public TcxCustomCheckBox {
 public:
  using TcxCustomCheckBox::TcxCustomCheckBox;
};

struct TcxRadioGroupItem {
  std::string Caption;
  Variant Value;
};
struct TcxRadioGroupProperties : TcxCustomEditProperties {
  std::vector<TcxRadioGroupItem> Items;
  int Columns = 1;
};

class TcxCustomRadioGroup : public TcxCustomEdit {
 public:
  explicit TcxCustomRadioGroup(TComponent* AOwner);
  TcxRadioGroupProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  // The item whose value is the edit value (-1 when none).
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The user's click on an item (refused when read-only).
  void ClickItem(int index);

 protected:
  bool TypesText() const override { return false; }
  // A group's text is its caption, drawn on its frame; its value is the item chosen.
  std::string GetText() const override { return caption_; }
  void SetTextValue(const std::string& text) override { caption_ = text; }

 private:
  std::string caption_;
};
class TcxRadioGroup : public TcxCustomRadioGroup {
 public:
  using TcxCustomRadioGroup::TcxCustomRadioGroup;
};

struct TcxComboBoxProperties : TcxCustomEditProperties {
  TStrings Items;
  bool DropDownListStyle = false;
};

class TcxCustomComboBox : public TcxCustomEdit {
 public:
  using TcxCustomEdit::TcxCustomEdit;
  TcxComboBoxProperties Properties;
  TcxCustomEditProperties& EditProperties() override { return Properties; }
  int ItemIndex() const;
  void SetItemIndex(int index);
  void Choose(int index);
};
class TcxComboBox : public TcxCustomComboBox {
 public:
  using TcxCustomComboBox::TcxCustomComboBox;
};

// The data-source binding of an editor: shows the field, writes the value.
struct TcxDBEditDataBinding {
  TFieldDataLink Link;
  TDataSource* DataSource() const { return Link.DataSource(); }
  void SetDataSource(TDataSource* s) { Link.SetDataSource(s); }
  const std::string& DataField() const { return Link.FieldName(); }
  void SetDataField(std::string f) { Link.SetFieldName(std::move(f)); }
  TField* Field() const { return Link.Field(); }
};

template <class Base>
class TcxDBEdit : public Base {
 public:
  explicit TcxDBEdit(TComponent* AOwner);
  TcxDBEditDataBinding DataBinding;
  void DoExit() override;

 protected:
  bool BeginChange() override;
  void ValueChanged() override;
  // A text edit keeps to what its field can hold.
  bool AcceptsChar(char32_t c) const override;

 private:
  bool showing_field_ = false;
};

class TcxDBTextEdit : public TcxDBEdit<TcxCustomTextEdit> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBDateEdit : public TcxDBEdit<TcxCustomDateEdit> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBCalcEdit : public TcxDBEdit<TcxCustomCalcEdit> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBCurrencyEdit : public TcxDBEdit<TcxCustomCalcEdit> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBSpinEdit : public TcxDBEdit<TcxCustomSpinEdit> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBMemo : public TcxDBEdit<TcxCustomMemo> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBCheckBox : public TcxDBEdit<TcxCustomCheckBox> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBRadioGroup : public TcxDBEdit<TcxCustomRadioGroup> {
 public:
  using TcxDBEdit::TcxDBEdit;
};
class TcxDBComboBox : public TcxDBEdit<TcxCustomComboBox> {
 public:
  using TcxDBEdit::TcxDBEdit;
};

extern template class TcxDBEdit<TcxCustomTextEdit>;
extern template class TcxDBEdit<TcxCustomDateEdit>;
extern template class TcxDBEdit<TcxCustomCalcEdit>;
extern template class TcxDBEdit<TcxCustomSpinEdit>;
extern template class TcxDBEdit<TcxCustomMemo>;
extern template class TcxDBEdit<TcxCustomCheckBox>;
extern template class TcxDBEdit<TcxCustomRadioGroup>;
extern template class TcxDBEdit<TcxCustomComboBox>;

}  // namespace zumar
