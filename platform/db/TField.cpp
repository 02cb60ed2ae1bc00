/*
 * Converts between the cells a dataset stores and the numbers, dates, texts, variants and bytes
 * that callers and controls use. A field holds no value of its own: reads fetch the cell from the
 * dataset by the field's index and pass it through the conversion functions in the db namespace,
 * which choose by the cell's stored form and, where needed, the field's type. Writes convert the
 * other way and end in SetCell, which hands the cell to the dataset. Dates are written as ISO
 * text, and display formats and edit masks affect only what is shown.
 */
#include "platform/db/TField.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "platform/base/Convert.h"
#include "platform/base/EditMask.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/NumberEdit.h"
#include "platform/db/DBTypes.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TParams.h"

namespace zumar {

namespace db {

namespace {

// Text stored in the engine is read with a dot; text typed by a user with the
// system's comma.
double TextAsFloat(const std::string& text) {
  // Empty text counts as zero, the same answer CellAsFloat gives for NULL.
  if (text.empty()) return 0.0;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // The whole text must be consumed. With a dot as the C locale's decimal point, "12.5" is
  // accepted here, while "12,5" stops at the comma and goes on to StrToFloat.
  if (end != begin && *end == '\0') return value;
  return StrToFloat(text);
}

bool IsDate(TFieldType type) {
  return type == ftDate || type == ftDateTime;
}

}  // namespace

std::string InvalidNumberMessage(std::string_view text) {
  return "'" + std::string(text) + "' não é um número válido.";
}

std::string InvalidDateMessage(std::string_view text) {
  return "'" + std::string(text) + "' não é uma data válida.";
}

double CellAsFloat(const SqlValue& cell) {
  switch (cell.index()) {
    case 0:
      return 0.0;
    case 1:
      return static_cast<double>(std::get<std::int64_t>(cell));
    case 2:
      return std::get<double>(cell);
    case 3:
      return TextAsFloat(std::get<std::string>(cell));
    default:
      throw EConvertError("Valor binário não pode ser lido como número");
  }
}

TDateTime CellAsDateTime(const SqlValue& cell) {
  switch (cell.index()) {
    case 0:
      return TDateTime();
    case 1:
    case 2:
      // A stored number is taken directly as the numeric value of a TDateTime, with no text
      // parsing.
      return TDateTime(CellAsFloat(cell));
    case 3: {
      const auto& text = std::get<std::string>(cell);
      TDateTime result;
      // ISO text is tried first because that is the form FromVariant and SetAsString write for
      // date fields; other text is left to StrToDateTime.
      if (TryFromIsoText(text, result)) return result;
      return StrToDateTime(text);
    }
    default:
      throw EConvertError("Valor binário não pode ser lido como data");
  }
}

std::string CellAsString(const SqlValue& cell, TFieldType type) {
  switch (cell.index()) {
    case 0:
      return {};
    case 1:
      // In a date field a stored number is shown as the date it stands for, not as digits.
      if (IsDate(type)) return DateTimeToStr(CellAsDateTime(cell));
      return IntToStr(std::get<std::int64_t>(cell));
    case 2:
      if (IsDate(type)) return DateTimeToStr(CellAsDateTime(cell));
      return FloatToStr(std::get<double>(cell));
    case 3:
      if (type == ftDate) return DateToStr(CellAsDateTime(cell));
      if (type == ftDateTime) return DateTimeToStr(CellAsDateTime(cell));
      // Numeric text is parsed and written again so it reads like a stored number: "12.50" goes
      // through 12.5 before it becomes text.
      if (type == ftFloat || type == ftCurrency || type == ftInteger)
        return FloatToStr(CellAsFloat(cell));
      return std::get<std::string>(cell);
    default: {
      const auto& bytes = std::get<Blob>(cell);
      // The bytes are copied one for one, zeros included, with no change of encoding.
      return std::string(bytes.begin(), bytes.end());
    }
  }
}

Variant ToVariant(const SqlValue& cell, TFieldType type) {
  if (cell.index() == 0) return Variant::Null();
  switch (type) {
    case ftFloat:
      return Variant(CellAsFloat(cell));
    case ftCurrency:
      return Variant(Currency::FromDouble(CellAsFloat(cell)));
    case ftInteger: {
      const double value = CellAsFloat(cell);
      // Values up to 2147483647 in size become a 32-bit integer and larger ones a 64-bit integer.
      // The test uses the absolute value, so -2147483648 also takes the 64-bit path. Rounding
      // takes halves away from zero: 2.5 becomes 3.
      if (std::abs(value) <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<int>(std::llround(value)));
      return Variant(static_cast<std::int64_t>(std::llround(value)));
    }
    case ftBoolean:
      return Variant(CellAsFloat(cell) != 0.0);
    case ftDate:
    case ftDateTime:
      return Variant(CellAsDateTime(cell));
    case ftString:
    case ftMemo:
    case ftBlob:
      return Variant(CellAsString(cell, type));
    case ftUnknown:
      break;
  }
  // Reached only for ftUnknown, where the stored form decides. An integer is delivered as a
  // double, so 5 becomes 5.0, matching the rule that untyped numbers are floating point.
  switch (cell.index()) {
    case 1:
      return Variant(static_cast<double>(std::get<std::int64_t>(cell)));
    case 2:
      return Variant(std::get<double>(cell));
    default:
      return Variant(CellAsString(cell, type));
  }
}

SqlValue FromVariant(const Variant& value, TFieldType type) {
  // Handled before the type is looked at, so a null or empty variant is stored as NULL in a field
  // of any type.
  if (value.IsNullOrEmpty()) return std::monostate{};
  switch (type) {
    case ftFloat:
    case ftCurrency:
      return value.AsFloat();
    case ftInteger:
      return value.AsInt64();
    case ftBoolean:
      return static_cast<std::int64_t>(value.AsBoolean() ? 1 : 0);
    case ftDate:
      // DateOf drops the time of day, so an ftDate field never stores one even when the variant
      // carries it.
      return ToIsoText(DateOf(value.AsDateTime()));
    case ftDateTime:
      return ToIsoText(value.AsDateTime());
    case ftString:
    case ftMemo: {
      std::string text = value.AsString();
      // The database keeps no empty texts: '' is NULL.
      if (text.empty()) return std::monostate{};
      return text;
    }
    case ftBlob: {
      const std::string text = value.AsString();
      return Blob(text.begin(), text.end());
    }
    case ftUnknown:
      break;
  }
  // Without a field type the variant's own type picks the stored form. Unlike ToVariant, this
  // direction keeps integers as integers.
  switch (value.type()) {
    case VarType::Boolean:
      return static_cast<std::int64_t>(value.AsBoolean() ? 1 : 0);
    case VarType::Integer:
    case VarType::Int64:
      return value.AsInt64();
    case VarType::Double:
    case VarType::Currency:
      return value.AsFloat();
    case VarType::Date:
      return ToIsoText(value.AsDateTime());
    default:
      return value.AsString();
  }
}

}  // namespace db

TField::TField(TDataSet* dataset, std::string name, TFieldType type, TFieldKind kind, int size)
    : dataset_(dataset), name_(std::move(name)), type_(type), kind_(kind), size_(size) {}

bool TField::IsNumeric() const {
  return type_ == ftFloat || type_ == ftCurrency || type_ == ftInteger;
}

// Returns a copy looked up on each call, so the result follows the dataset's current record and
// changing it does not touch the row.
db::SqlValue TField::Cell() const {
  return dataset_->CellAt(index_);
}
void TField::SetCell(db::SqlValue value) {
  // IsBlob covers memo fields too. The class's own write methods all end here, so clearing a blob
  // or memo also marks it as modified.
  if (IsBlob()) modified_ = true;
  dataset_->SetCellAt(index_, std::move(value));
}

bool TField::IsNull() const {
  return dataset_->CellIsNull(index_);
}
Variant TField::Value() const {
  return db::ToVariant(Cell(), type_);
}
void TField::SetValue(const Variant& value) {
  SetCell(db::FromVariant(value, type_));
}
void TField::Clear() {
  SetCell(std::monostate{});
}

std::string TField::AsString() const {
  return db::CellAsString(Cell(), type_);
}

void TField::SetAsString(std::string_view value) {
  // Empty text means NULL for every type, so the parsers below are not asked to read it.
  if (value.empty()) {
    Clear();
    return;
  }
  switch (type_) {
    case ftFloat:
    case ftCurrency: {
      double number = 0;
      // Typed as the screens show amounts, thousands separators included.
      if (!TryReadAmount(value, number)) throw EConvertError(db::InvalidNumberMessage(value));
      SetCell(number);
      break;
    }
    case ftInteger: {
      std::int64_t number = 0;
      // Each parsing branch fills a local variable first and calls SetCell only on success, so a
      // refused text never reaches the dataset.
      if (!TryStrToInt64(value, number)) throw EConvertError(db::InvalidNumberMessage(value));
      SetCell(number);
      break;
    }
    case ftDate:
    case ftDateTime: {
      TDateTime date;
      if (!TryStrToDateTime(value, date)) throw EConvertError(db::InvalidDateMessage(value));
      // Both date types store ISO text; a time typed into an ftDate field is cut off.
      SetCell(ToIsoText(type_ == ftDate ? DateOf(date) : date));
      break;
    }
    case ftBlob:
      SetCell(db::Blob(value.begin(), value.end()));
      break;
    // Memo, boolean and untyped fields come here as well as strings, and the text is passed on
    // exactly as given.
    default:
      SetCell(std::string(value));
      break;
  }
}

// Judges one character without its position, so a text made only of accepted characters can still
// be refused as a whole by SetAsString.
bool TField::IsValidChar(char32_t c) const {
  const FormatSettings& settings = BrazilianFormat();
  // The cast keeps a separator above 127 from being sign-extended, where char is signed, into a
  // large value that could not equal the typed character.
  const auto is = [c](char separator) { return c == static_cast<unsigned char>(separator); };
  const bool digit = c >= U'0' && c <= U'9';
  switch (type_) {
    case ftFloat:
    case ftCurrency:
      // The thousands separator is let through so that "1.234,56" is
      // refused with a message rather than silently read as another amount.
      return digit || c == U'+' || c == U'-' || is(settings.decimal_separator) ||
             is(settings.thousand_separator);
    case ftInteger:
      return digit || c == U'+' || c == U'-';
    case ftDate:
    case ftDateTime:
      return digit || is(settings.date_separator) || is(settings.time_separator) || c == U' ';
    default:
      return true;
  }
}

double TField::AsFloat() const {
  return db::CellAsFloat(Cell());
}
// Like the other typed setters, wraps the value in a Variant and lets SetValue convert it to the
// field's type, so a number given to a string field is stored as text.
void TField::SetAsFloat(double value) {
  SetValue(Variant(value));
}
int TField::AsInteger() const {
  // Reads through AsFloat, so a number held as text works too; turning a fraction into an integer
  // is left to Variant.
  return IsNull() ? 0 : Variant(AsFloat()).AsInteger();
}
void TField::SetAsInteger(int value) {
  SetValue(Variant(value));
}
std::int64_t TField::AsLargeInt() const {
  return IsNull() ? 0 : Variant(AsFloat()).AsInt64();
}
void TField::SetAsLargeInt(std::int64_t value) {
  SetValue(Variant(value));
}
bool TField::AsBoolean() const {
  const db::SqlValue cell = Cell();
  if (cell.index() == 0) return false;
  // Text in a field that is not numeric is read as a boolean by Variant. In a numeric field it is
  // parsed as a number, so "0" is false and "2" is true.
  if (cell.index() == 3 && !IsNumeric()) return Variant(std::get<std::string>(cell)).AsBoolean();
  return db::CellAsFloat(cell) != 0.0;
}
void TField::SetAsBoolean(bool value) {
  SetValue(Variant(value));
}
TDateTime TField::AsDateTime() const {
  return db::CellAsDateTime(Cell());
}
void TField::SetAsDateTime(TDateTime value) {
  SetValue(Variant(value));
}

Variant TField::OldValue() const {
  return db::ToVariant(dataset_->OldCellAt(index_), type_);
}

std::string TField::Text() const {
  return AsString();
}

bool TField::IsText() const {
  return type_ == ftString;
}

std::string TField::DisplayText() const {
  // Must come first: AsFloat reads NULL as 0, so a NULL amount would otherwise show as a formatted
  // zero.
  if (IsNull()) return {};
  if (!DisplayFormat.empty()) {
    if (IsNumeric()) return FormatFloat(DisplayFormat, AsFloat());
    if (type_ == ftDate || type_ == ftDateTime) return FormatDateTime(DisplayFormat, AsDateTime());
  }
  // A DisplayFormat on a string field has no effect above, so the edit mask still applies. Numbers
  // and dates without a format fall through to plain text.
  if (!EditMask.empty() && IsText()) return TEditMask(EditMask).Format(AsString());
  return AsString();
}

// Follows the same order of choices as DisplayText and has to change together with it. The last
// fallback differs: here the variant makes its own text, while DisplayText converts by the field's
// type.
std::string TField::DisplayTextOf(const Variant& value) const {
  if (value.IsNullOrEmpty()) return {};
  if (!DisplayFormat.empty()) {
    if (IsNumeric()) return FormatFloat(DisplayFormat, value.AsFloat());
    if (type_ == ftDate || type_ == ftDateTime)
      return FormatDateTime(DisplayFormat, value.AsDateTime());
  }
  if (!EditMask.empty() && IsText()) return TEditMask(EditMask).Format(value.AsString());
  return value.AsString();
}

db::Blob TField::AsBytes() const {
  db::SqlValue cell = Cell();
  // Index 4 is the blob alternative. The bytes are moved out of the local copy, so the dataset's
  // cell is not emptied. Other cells give the bytes of their text, and NULL gives none.
  if (cell.index() == 4) return std::move(std::get<db::Blob>(cell));
  const std::string text = db::CellAsString(cell, type_);
  return db::Blob(text.begin(), text.end());
}

void TField::SetAsBytes(db::Blob bytes) {
  // A blob field takes the bytes unchanged, and an empty list is passed on as an empty blob. Other
  // types go through SetAsString, where no bytes means NULL and bytes that do not form a number or
  // date raise EConvertError.
  if (type_ == ftBlob) {
    SetCell(std::move(bytes));
  } else {
    SetAsString(std::string(bytes.begin(), bytes.end()));
  }
}

void TField::LoadFromStream(std::istream& in) {
  // Stream buffer iterators read raw characters to the end of the stream, keeping the spaces and
  // line breaks that formatted input would skip.
  SetAsBytes(db::Blob(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void TField::SaveToStream(std::ostream& out) const {
  const db::Blob bytes = AsBytes();
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void TField::LoadFromFile(const std::string& path) {
  // Binary mode prevents line-ending translation, which would alter the content on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EDatabaseError("Não foi possível abrir o arquivo '" + path + "'");
  LoadFromStream(in);
}

void TField::SaveToFile(const std::string& path) const {
  // An existing file is emptied on opening, so no tail of longer old content remains after a
  // shorter one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EDatabaseError("Não foi possível criar o arquivo '" + path + "'");
  SaveToStream(out);
  if (!out) throw EDatabaseError("Não foi possível gravar o arquivo '" + path + "'");
}

void TField::FocusControl() {
  // The field keeps no link to controls, so the request goes out as a dataset event carrying this
  // field.
  dataset_->DataEvent(TDataEvent::deFocusControl, this, 0);
}

// Maps by the start of the type name, so lengths and suffixes do not matter: "varchar2(30)" is
// raised to "VARCHAR2(30)" and matches VARCHAR. Numeric names give ftFloat even when declared as
// integers, and a name that matches nothing gives ftUnknown.
TFieldType TField::ParseFieldType(std::string_view name) {
  // Oracle declared types as the schema writes them.
  std::string upper;
  for (char c : name) upper += static_cast<char>((c >= 'a' && c <= 'z') ? c - 32 : c);
  const auto starts = [&upper](std::string_view prefix) { return upper.rfind(prefix, 0) == 0; };
  if (starts("NUMBER") || starts("INTEGER") || starts("FLOAT") || starts("REAL") ||
      starts("DOUBLE") || starts("NUMERIC") || starts("DECIMAL") || starts("INT"))
    return ftFloat;
  // An Oracle DATE carries a time of day, so it maps to ftDateTime rather than ftDate.
  if (starts("DATE") || starts("TIMESTAMP")) return ftDateTime;
  if (starts("BLOB") || starts("LONG RAW") || starts("RAW")) return ftBlob;
  if (starts("CLOB")) return ftMemo;
  if (starts("VARCHAR") || starts("CHAR") || starts("NVARCHAR") || starts("NCHAR") ||
      starts("TEXT"))
    return ftString;
  return ftUnknown;
}

}  // namespace zumar
