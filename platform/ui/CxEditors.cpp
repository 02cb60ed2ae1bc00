#include "platform/ui/CxEditors.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/Convert.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/NumberEdit.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/TField.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Exceptions.h"

namespace zumar {
namespace {

bool SameValue(const Variant& a, const Variant& b) {
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty();
  if (a.IsNumeric() && b.IsNumeric()) return a.AsFloat() == b.AsFloat();
  return a.AsString() == b.AsString();
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

TcxCustomEdit::TcxCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TcxCustomEdit::SetEditValue(const Variant& value) {
  StoreValue(value);
}

void TcxCustomEdit::StoreValue(const Variant& value) {
  ShowValue(value);
  ValueChanged();
}

void TcxCustomEdit::ShowValue(const Variant& value) {
  value_ = value;
  text_ = ValueToText(value);
  typing_ = false;
}

void TcxCustomEdit::ValueChanged() {
  const TcxCustomEditProperties& p = EditProperties();
  if (p.OnChange) p.OnChange(this);
  if (p.OnEditValueChanged) p.OnEditValueChanged(this);
}

void TcxCustomEdit::CommitText() {
  if (!typing_) return;
  const Variant value = TextToValue(text_);  // may refuse: the text stays for correction
  typing_ = false;
  value_ = value;
  text_ = ValueToText(value);
  if (EditProperties().OnEditValueChanged) EditProperties().OnEditValueChanged(this);
}

void TcxCustomEdit::SetTextValue(const std::string& text) {
  StoreValue(TextToValue(text));
}

std::string TcxCustomEdit::ValueToText(const Variant& value) const {
  return value.IsNullOrEmpty() ? std::string() : value.AsString();
}

Variant TcxCustomEdit::TextToValue(const std::string& text) const {
  return Variant(text);
}

void TcxCustomEdit::DoExit() {
  all_selected_ = false;
  RefuseUnreadableInput([this] { CommitText(); });
  TCustomControl::DoExit();
}

void TcxCustomEdit::TypeText(const std::string& typed) {
  if (std::exchange(all_selected_, false)) text_.clear();
  text_ += typed;
  typing_ = true;
  if (EditProperties().OnChange) EditProperties().OnChange(this);
}

void TcxCustomEdit::KeyPress(TChar& key) {
  if (key == 0 || !TypesText() || (key != 8 && key < 32)) return;
  if (key >= 32 && !AcceptsChar(key)) {
    key = 0;
    return;
  }
  if (!BeginChange()) {
    key = 0;
    return;
  }
  std::u32string chars = utf8::Decode(std::exchange(all_selected_, false) ? "" : text_);
  if (key == 8) {
    if (!chars.empty()) chars.pop_back();
  } else {
    const int max = EditProperties().MaxLength;
    if (max > 0 && static_cast<int>(chars.size()) >= max) return;
    chars.push_back(key);
  }
  text_ = utf8::Encode(chars);
  typing_ = true;
  if (EditProperties().OnChange) EditProperties().OnChange(this);
}

TDateTime TcxCustomDateEdit::Date() const {
  const Variant v = EditValue();
  return v.IsNullOrEmpty() ? TDateTime(NullDate) : v.AsDateTime();
}

void TcxCustomDateEdit::SetDate(TDateTime date) {
  SetEditValue(date.value == NullDate ? Variant::Null() : Variant(date));
}

std::string TcxCustomDateEdit::ValueToText(const Variant& value) const {
  if (value.IsNullOrEmpty()) return {};
  return Properties.ShowTime ? DateTimeToStr(value.AsDateTime()) : DateToStr(value.AsDateTime());
}

Variant TcxCustomDateEdit::TextToValue(const std::string& text) const {
  if (Blank(text)) return Variant::Null();
  TDateTime date;
  const bool read = Properties.ShowTime ? TryStrToDateTime(text, date) : TryStrToDate(text, date);
  if (!read) throw EConvertError(db::InvalidDateMessage(text));
  return Variant(date);
}

bool TcxCustomDateEdit::AcceptsChar(char32_t c) const {
  return (c >= U'0' && c <= U'9') || c == U'/' || (Properties.ShowTime && (c == U':' || c == U' '));
}

double TcxCustomCalcEdit::Value() const {
  const Variant v = EditValue();
  return v.IsNullOrEmpty() ? 0.0 : v.AsFloat();
}

std::string TcxCustomCalcEdit::ValueToText(const Variant& value) const {
  if (value.IsNullOrEmpty()) return {};
  if (!Properties.DisplayFormat.empty())
    return FormatFloat(Properties.DisplayFormat, value.AsFloat());
  return FloatToStr(value.AsFloat());
}

Variant TcxCustomCalcEdit::TextToValue(const std::string& text) const {
  if (Blank(text)) return Variant::Null();
  // Read as the data edits read an amount: whole groups of thousands only.
  double number = 0;
  if (!TryReadAmount(text, number)) throw EConvertError(db::InvalidNumberMessage(text));
  return Variant(number);
}

bool TcxCustomCalcEdit::AcceptsChar(char32_t c) const {
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U',' || c == U'.';
}

int TcxCustomSpinEdit::Value() const {
  const Variant v = EditValue();
  return v.IsNullOrEmpty() ? 0 : v.AsInteger();
}

void TcxCustomSpinEdit::KeyPress(TChar& key) {
  const bool digito = key >= U'0' && key <= U'9';
  if (key >= 32 && !digito && key != U'-') key = 0;
  TcxCustomEdit::KeyPress(key);
}

void TcxCustomSpinEdit::Spin(int steps) {
  if (!BeginChange()) return;
  if (typing_) CommitText();
  double valor = Value() + steps * Properties.Increment;
  if (Properties.MinValue != Properties.MaxValue)
    valor = std::clamp(valor, Properties.MinValue, Properties.MaxValue);
  StoreValue(Variant(static_cast<int>(valor)));
}

std::string TcxCustomSpinEdit::ValueToText(const Variant& value) const {
  if (value.IsNullOrEmpty()) return {};
  return std::to_string(value.AsInteger());
}

Variant TcxCustomSpinEdit::TextToValue(const std::string& text) const {
  if (Blank(text) || Trim(text) == "-") return Variant::Null();
  return Variant(StrToInt(Trim(text)));
}

TStrings TcxCustomMemo::Lines() const {
  TStrings lines;
  lines.SetText(EditingText());
  return lines;
}

void TcxCustomMemo::KeyPress(TChar& key) {
  if (key == 13) {
    if (!BeginChange()) {
      key = 0;
      return;
    }
    TypeText("\r\n");
    return;
  }
  TcxCustomEdit::KeyPress(key);
}

TcxCustomCheckBox::TcxCustomCheckBox(TComponent* AOwner) : TcxCustomEdit(AOwner) {
  ShowValue(Properties.ValueUnchecked);
}

bool TcxCustomCheckBox::Checked() const {
  return SameValue(EditValue(), Properties.ValueChecked);
}

void TcxCustomCheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  StoreValue(checked ? Properties.ValueChecked : Properties.ValueUnchecked);
  Click();
}

void TcxCustomCheckBox::Toggle() {
  if (!BeginChange()) return;
  SetChecked(!Checked());
}

void TcxCustomCheckBox::KeyPress(TChar& key) {
  if (key == ' ') Toggle();
}

TcxCustomRadioGroup::TcxCustomRadioGroup(TComponent* AOwner) : TcxCustomEdit(AOwner) {}

int TcxCustomRadioGroup::ItemIndex() const {
  for (std::size_t i = 0; i < Properties.Items.size(); ++i)
    if (SameValue(Properties.Items[i].Value, EditValue())) return static_cast<int>(i);
  return -1;
}

void TcxCustomRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(Properties.Items.size()))
    throw EInvalidOperation("Índice de item fora dos limites (" + std::to_string(index) + ")");
  if (index == ItemIndex()) return;
  StoreValue(index < 0 ? Variant::Null() : Properties.Items[static_cast<std::size_t>(index)].Value);
}

void TcxCustomRadioGroup::ClickItem(int index) {
  if (!BeginChange()) return;
  SetItemIndex(index);
  Click();
}

int TcxCustomComboBox::ItemIndex() const {
  return Properties.Items.IndexOf(EditingText());
}

void TcxCustomComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= Properties.Items.Count())
    throw EInvalidOperation("Índice de item fora dos limites (" + std::to_string(index) + ")");
  StoreValue(index < 0 ? Variant::Null() : Variant(Properties.Items[index]));
}

void TcxCustomComboBox::Choose(int index) {
  if (!BeginChange()) return;
  SetItemIndex(index);
}

template <class Base>
TcxDBEdit<Base>::TcxDBEdit(TComponent* AOwner) : Base(AOwner) {
  DataBinding.Link.OnDataChange = [this] {
    TField* field = DataBinding.Field();
    showing_field_ = true;
    this->ShowValue(field != nullptr && !field->IsNull() ? field->Value() : Variant::Null());
    showing_field_ = false;
  };
  DataBinding.Link.OnUpdateData = [this] {
    this->CommitText();
    TField* field = DataBinding.Field();
    if (field == nullptr) return;
    const Variant value = this->EditValue();
    if (value.IsNullOrEmpty())
      field->Clear();
    else
      field->SetValue(value);
  };
}

template <class Base>
bool TcxDBEdit<Base>::BeginChange() {
  TFieldDataLink& link = DataBinding.Link;
  if (this->ReadOnly() || !link.CanModify() || !link.Edit()) return false;
  link.Modified();
  return true;
}

template <class Base>
void TcxDBEdit<Base>::ValueChanged() {
  // A value the program sets while the record is being edited is a change too.
  if (!showing_field_ && DataBinding.Link.Editing()) DataBinding.Link.Modified();
  // Posted at once, the value is in the field when the change handlers read it.
  if (this->EditProperties().ImmediatePost && DataBinding.Link.IsModified())
    DataBinding.Link.UpdateRecord();
  Base::ValueChanged();
}

template <class Base>
void TcxDBEdit<Base>::DoExit() {
  RefuseUnreadableInput([this] {
    this->CommitText();
    DataBinding.Link.UpdateRecord();
  });
  Base::DoExit();
}

template <class Base>
bool TcxDBEdit<Base>::AcceptsChar(char32_t c) const {
  if (!Base::AcceptsChar(c)) return false;
  if constexpr (std::is_same_v<Base, TcxCustomTextEdit>) {
    const TField* field = DataBinding.Field();
    return field == nullptr || field->IsValidChar(c);
  }
  return true;
}

template class TcxDBEdit<TcxCustomTextEdit>;
template class TcxDBEdit<TcxCustomDateEdit>;
template class TcxDBEdit<TcxCustomCalcEdit>;
template class TcxDBEdit<TcxCustomSpinEdit>;
template class TcxDBEdit<TcxCustomMemo>;
template class TcxDBEdit<TcxCustomCheckBox>;
template class TcxDBEdit<TcxCustomRadioGroup>;
template class TcxDBEdit<TcxCustomComboBox>;

}  // namespace zumar
