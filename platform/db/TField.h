#pragma once
// TField: one column of the current record of a dataset.
//
// A field reads and writes the dataset's current record: the edit buffer in
// edit or insert state, the stored row otherwise (an empty dataset reads as
// NULL). Reading never fails for a type mismatch the original tolerated:
// NULL reads as 0, "" or 0.0 (an empty key reads as 0); a text that is not a
// number raises EConvertError. Writing needs the dataset in edit or insert
// state (or, for a calculated field, inside OnCalcFields) and raises
// EDatabaseError otherwise, or for a read-only field.
//
// Types come from the statement's typing (numbers are ftFloat, DATE columns
// ftDateTime, text ftString, BLOB ftBlob); a form may declare a field before
// the query opens (TDataSet::AddField) to fix its type or to add a calculated
// field. Dates are held as ISO text "YYYY-MM-DD HH:MM:SS", as stored.
//
// Ownership: the dataset owns its fields; a TField* stays valid for the life
// of the dataset, across Close and Open (a field whose column is gone after a
// reopen is simply no longer listed).

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"

namespace zumar {

class TDataSet;

class TField {
 public:
  TField(TDataSet* dataset, std::string name, TFieldType type, TFieldKind kind, int size);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const std::string& FieldName() const { return name_; }
  TFieldType DataType() const { return type_; }
  TFieldKind FieldKind() const { return kind_; }
  TDataSet* DataSet() const { return dataset_; }
  int Index() const { return index_; }  // position in the dataset's Fields
  int Size() const { return size_; }
  int Precision = 0;
  int Scale = 0;
  bool IsBlob() const { return type_ == ftBlob || type_ == ftMemo; }
  bool IsNumeric() const;
  bool IsText() const;  // a string column (not a memo)

  // Presentation, read by controls and listings.
  std::string DisplayLabel;   // empty: the field name
  std::string DisplayFormat;  // FormatFloat / FormatDateTime mask
  std::string EditMask;       // ";0" suffix: literals are not stored; a text shows through it
  int DisplayWidth = 0;
  bool Visible = true;
  bool ReadOnly = false;
  bool Required = false;
  std::string DisplayName() const { return DisplayLabel.empty() ? name_ : DisplayLabel; }

  // The current record's value.
  bool IsNull() const;
  Variant Value() const;
  void SetValue(const Variant& value);
  Variant AsVariant() const { return Value(); }
  void SetAsVariant(const Variant& value) { SetValue(value); }
  void Clear();  // NULL

  std::string AsString() const;
  // A text that is no number for a numeric field, or no date for a date
  // field, raises EConvertError naming it ("'abc' não é um número válido.")
  // and leaves the value as it was.
  void SetAsString(std::string_view value);
  double AsFloat() const;
  void SetAsFloat(double value);
  double AsCurrency() const { return AsFloat(); }
  void SetAsCurrency(double value) { SetAsFloat(value); }
  int AsInteger() const;
  void SetAsInteger(int value);
  std::int64_t AsLargeInt() const;
  void SetAsLargeInt(std::int64_t value);
  bool AsBoolean() const;
  void SetAsBoolean(bool value);
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime value);

  // The value as it was fetched or last committed (NULL for a row inserted
  // since); in browse state of an unchanged row, the current value.
  Variant OldValue() const;
  // The value as a control edits it (no display format) and as it shows it.
  std::string Text() const;
  // The text a control stores; OnSetText, when set, takes the place of the
  // conversion (a screen's own check of what was typed).
  void SetText(std::string_view text) {
    if (OnSetText)
      OnSetText(*this, text);
    else
      SetAsString(text);
  }
  std::function<void(TField& field, std::string_view text)> OnSetText;
  // Whether a typed character can belong to this field's value: digits,
  // signs and separators for a number, digits and separators for a date, any
  // character for a text.
  bool IsValidChar(char32_t c) const;
  std::string DisplayText() const;
  // Another value of this field as it would show: the display format of a
  // number or date, the edit mask of a text.
  std::string DisplayTextOf(const Variant& value) const;

  // Blob content. Writing sets Modified, cleared when the record is posted,
  // cancelled or left.
  db::Blob AsBytes() const;
  void SetAsBytes(db::Blob bytes);
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;
  void LoadFromFile(const std::string& path);  // EDatabaseError when it cannot be read
  void SaveToFile(const std::string& path) const;
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // The stored form, for the layer itself and its tests.
  db::SqlValue Cell() const;
  void SetCell(db::SqlValue value);
  static TFieldType ParseFieldType(std::string_view name);

  // Asks the control linked to this field to take the focus.
  void FocusControl();

 private:
  friend class TDataSet;
  TDataSet* dataset_;
  std::string name_;
  TFieldType type_;
  TFieldKind kind_;
  int size_;
  int index_ = -1;
  bool declared_ = false;  // added by the form, kept across opens
  bool modified_ = false;
};

// Conversions between stored values and the system's variants, shared by
// fields and parameters.
namespace db {
// The refusals of a text that cannot be read as the field's type.
std::string InvalidNumberMessage(std::string_view text);
std::string InvalidDateMessage(std::string_view text);
Variant ToVariant(const SqlValue& cell, TFieldType type);
SqlValue FromVariant(const Variant& value, TFieldType type);
double CellAsFloat(const SqlValue& cell);
std::string CellAsString(const SqlValue& cell, TFieldType type);
TDateTime CellAsDateTime(const SqlValue& cell);
}  // namespace db

}  // namespace zumar
