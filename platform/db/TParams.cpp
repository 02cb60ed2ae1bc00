/*
 * Scans SQL text for named parameters and holds the values to be bound to them. db::ParseSQL makes
 * one pass over a statement, yielding the distinct names and the text to send; TParams::ParseSQL
 * builds its list from those names, and each TParam starts untyped and unbound. Setters store a
 * value with its type, and ToSqlValue later turns the pair into what is bound. Blob bytes live in
 * blob_ and other values in value_, with bound_ telling a parameter set to NULL from one never
 * set.
 */
#include "platform/db/TParams.h"

#include <stdexcept>

#include "platform/base/Convert.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TField.h"

namespace zumar {

namespace db {

namespace {
// Bytes from 0x80 up count as name characters, so a UTF-8 accented letter does not cut a name
// short.
bool IsNameChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$' || c == '#' || c >= 0x80;
}
// Must list each character that starts a branch in ParseSQL's main loop; one left out would be
// swallowed by the plain-text run.
bool OpensSomething(char c) {
  return c == '\'' || c == '"' || c == '-' || c == '/' || c == ':';
}
unsigned char Upper(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
}  // namespace

// The size test comes first so that b[i] stays in range. Only ASCII letters fold; bytes of
// accented letters must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(static_cast<unsigned char>(a[i])) != Upper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Quotes and comments are followed so that a quote inside a comment does not
// open a literal; a reference inside a comment still counts as a parameter,
// which is why disabled blocks double their colons.
ParsedSql ParseSQL(std::string_view sql) {
  ParsedSql out;
  out.text.reserve(sql.size());
  // Keeps the first spelling: ":Id" followed by ":ID" adds only "Id", while the text keeps both
  // references as written.
  auto add_name = [&out](std::string name) {
    for (const auto& known : out.names)
      if (SameName(known, name)) return;
    out.names.push_back(std::move(name));
  };
  // Inside a comment quotes mean nothing: only colons matter.
  auto scan_comment = [&](std::string_view body) {
    size_t j = 0;
    while (j < body.size()) {
      // Tested before the name case, so "::A" becomes ":A" in the text and adds no parameter.
      if (body[j] == ':' && j + 1 < body.size() && body[j + 1] == ':') {
        out.text += ':';
        j += 2;
      } else if (body[j] == ':' && j + 1 < body.size() &&
                 IsNameChar(static_cast<unsigned char>(body[j + 1]))) {
        size_t k = j + 1;
        while (k < body.size() && IsNameChar(static_cast<unsigned char>(body[k]))) ++k;
        add_name(std::string(body.substr(j + 1, k - j - 1)));
        out.text.append(body.substr(j, k - j));
        j = k;
      } else {
        out.text += body[j++];
      }
    }
  };
  size_t i = 0;
  const size_t n = sql.size();
  while (i < n) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      // A doubled quote needs no case of its own: 'it''s' is copied as two adjacent literals. An
      // unclosed literal takes the rest of the statement.
      size_t end = sql.find(c, i + 1);
      end = end == std::string_view::npos ? n : end + 1;
      out.text.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      size_t end = sql.find('\n', i);
      // The newline is left out of the comment body and copied by the next turn of the loop.
      end = end == std::string_view::npos ? n : end;
      out.text += "--";
      scan_comment(sql.substr(i + 2, end - i - 2));
      i = end;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t end = sql.find("*/", i + 2);
      const size_t body_end = end == std::string_view::npos ? n : end;
      out.text += "/*";
      scan_comment(sql.substr(i + 2, body_end - i - 2));
      if (end != std::string_view::npos) out.text += "*/";
      i = end == std::string_view::npos ? n : end + 2;
    } else if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
      out.text += ':';
      i += 2;
    } else if (c == ':' && i + 1 < n && sql[i + 1] == '"') {
      // The name is stored without its quotes, but the text keeps them. With no closing quote the
      // rest is copied unchanged and adds no parameter.
      size_t end = sql.find('"', i + 2);
      if (end == std::string_view::npos) {
        out.text.append(sql.substr(i));
        break;
      }
      add_name(std::string(sql.substr(i + 2, end - i - 2)));
      out.text.append(sql.substr(i, end + 1 - i));
      i = end + 1;
    } else if (c == ':' && i + 1 < n && IsNameChar(static_cast<unsigned char>(sql[i + 1]))) {
      size_t k = i + 1;
      while (k < n && IsNameChar(static_cast<unsigned char>(sql[k]))) ++k;
      add_name(std::string(sql.substr(i + 1, k - i - 1)));
      out.text.append(sql.substr(i, k - i));
      i = k;
    } else {
      // Plain text runs up to the next character that may open a literal,
      // a comment or a parameter; it is copied as one piece.
      size_t end = i + 1;
      while (end < n && !OpensSomething(sql[end])) ++end;
      // The run holds at least sql[i], so a lone '-', '/' or ':' (as in ":=") is copied and the
      // loop still advances.
      out.text.append(sql.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

}  // namespace db

void TParam::SetValue(const Variant& value) {
  value_ = value;
  blob_.clear();
  bound_ = true;
  // The type is inferred only while unknown. A type already set stays, and ToSqlValue converts the
  // new value to it.
  if (DataType == ftUnknown) {
    switch (value.type()) {
      case VarType::Boolean:
        DataType = ftBoolean;
        break;
      case VarType::Integer:
      case VarType::Int64:
        DataType = ftInteger;
        break;
      case VarType::Double:
        DataType = ftFloat;
        break;
      case VarType::Currency:
        DataType = ftCurrency;
        break;
      case VarType::Date:
        DataType = ftDateTime;
        break;
      case VarType::String:
        DataType = ftString;
        break;
      default:
        break;
    }
  }
}

bool TParam::IsNull() const {
  // For a blob, value_ serves only as the null marker: Clear puts Variant::Null() there and
  // SetAsBlob a default Variant, which must not report IsNull().
  if (DataType == ftBlob) return !bound_ || value_.IsNull();
  return value_.IsNullOrEmpty();
}

void TParam::Clear() {
  value_ = Variant::Null();
  blob_.clear();
  // Counts as bound so that TQuery::BindFromMaster treats the NULL as the caller's own value until
  // the master has bound once.
  bound_ = true;
}

std::string TParam::AsString() const {
  if (DataType == ftBlob) return std::string(blob_.begin(), blob_.end());
  return value_.IsNullOrEmpty() ? std::string() : value_.AsString();
}
void TParam::SetAsString(std::string_view value) {
  DataType = ftString;
  SetValue(Variant(value));
}
double TParam::AsFloat() const {
  return value_.IsNullOrEmpty() ? 0.0 : value_.AsFloat();
}
void TParam::SetAsFloat(double value) {
  DataType = ftFloat;
  SetValue(Variant(value));
}
void TParam::SetAsCurrency(double value) {
  // Setting the type first keeps SetValue from inferring one from a variant built out of a plain
  // double.
  DataType = ftCurrency;
  SetValue(Variant(value));
}
int TParam::AsInteger() const {
  return value_.IsNullOrEmpty() ? 0 : value_.AsInteger();
}
void TParam::SetAsInteger(int value) {
  DataType = ftInteger;
  SetValue(Variant(value));
}
bool TParam::AsBoolean() const {
  return value_.IsNullOrEmpty() ? false : value_.AsBoolean();
}
void TParam::SetAsBoolean(bool value) {
  DataType = ftBoolean;
  SetValue(Variant(value));
}
TDateTime TParam::AsDateTime() const {
  return value_.IsNullOrEmpty() ? TDateTime() : value_.AsDateTime();
}
void TParam::SetAsDateTime(TDateTime value) {
  DataType = ftDateTime;
  SetValue(Variant(value));
}
void TParam::SetAsDate(TDateTime value) {
  DataType = ftDate;
  SetValue(Variant(DateOf(value)));
}
db::Blob TParam::AsBlob() const {
  if (DataType == ftBlob) return blob_;
  // Any other type gives the bytes of its text form, and a null gives an empty blob.
  std::string text = AsString();
  return db::Blob(text.begin(), text.end());
}
void TParam::SetAsBlob(db::Blob value) {
  DataType = ftBlob;
  value_ = Variant();
  blob_ = std::move(value);
  bound_ = true;
}

void TParam::AssignField(const TField& field) {
  // A memo is bound as ordinary text. Because the type is set before the value, a null field still
  // passes on its type.
  DataType = field.DataType() == ftMemo ? ftString : field.DataType();
  if (field.IsBlob() && field.DataType() == ftBlob) {
    if (field.IsNull()) {
      // Goes through Clear, not SetAsBlob, so that ToSqlValue binds NULL and not an empty blob.
      Clear();
      DataType = ftBlob;
    } else {
      SetAsBlob(field.AsBytes());
    }
    return;
  }
  SetValue(field.IsNull() ? Variant::Null() : field.Value());
}

void TParam::Assign(const TParam& other) {
  *this = other;
}

db::SqlValue TParam::ToSqlValue() const {
  if (!bound_) return std::monostate{};
  if (DataType == ftBlob) {
    if (value_.IsNull()) return std::monostate{};
    return blob_;
  }
  // Empty text binds as NULL, even for ftString.
  if (value_.IsNullOrEmpty()) return std::monostate{};
  // The declared type wins over the value's kind: true under ftInteger goes through AsInt64, while
  // under ftBoolean it binds as 1.
  switch (DataType) {
    case ftString:
    case ftMemo:
      return value_.AsString();
    case ftInteger:
      return static_cast<std::int64_t>(value_.AsInt64());
    case ftBoolean:
      return static_cast<std::int64_t>(value_.AsBoolean() ? 1 : 0);
    case ftFloat:
    case ftCurrency:
      return value_.AsFloat();
    case ftDate:
      // The time is cut here as well, since SetValue can store a full date and time under ftDate.
      return ToIsoText(DateOf(value_.AsDateTime()));
    case ftDateTime:
      return ToIsoText(value_.AsDateTime());
    default:
      break;
  }
  // Reached when DataType has no case above, so the value's own kind decides and anything unlisted
  // goes as text.
  switch (value_.type()) {
    case VarType::Boolean:
      return static_cast<std::int64_t>(value_.AsBoolean() ? 1 : 0);
    case VarType::Integer:
    case VarType::Int64:
      return value_.AsInt64();
    case VarType::Double:
    case VarType::Currency:
      return value_.AsFloat();
    case VarType::Date:
      return ToIsoText(value_.AsDateTime());
    default:
      return value_.AsString();
  }
}

TParam& TParams::Items(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("índice de parâmetro fora dos limites");
  return *items_[static_cast<size_t>(index)];
}

TParam* TParams::FindParam(std::string_view name) const {
  // The first match wins. CreateParam does not check for duplicates, so a second parameter of the
  // same name is reached only by index.
  for (const auto& item : items_)
    if (db::SameName(item->Name, name)) return item.get();
  return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
  if (TParam* param = FindParam(name)) return *param;
  throw EDatabaseError("Parâmetro '" + std::string(name) + "' não encontrado");
}

TParam& TParams::CreateParam(TFieldType type, std::string_view name, TParamType param_type) {
  // Each parameter is allocated separately, so the returned reference survives later growth of the
  // list, but not Clear, Assign or ParseSQL.
  items_.push_back(std::make_unique<TParam>(std::string(name), type, param_type));
  return *items_.back();
}

void TParams::Assign(const TParams& other) {
  // Copies are completed before the swap, so an exception leaves the old list intact and assigning
  // a list to itself works. References to the old parameters end here.
  std::vector<std::unique_ptr<TParam>> copy;
  for (const auto& item : other.items_) copy.push_back(std::make_unique<TParam>(*item));
  items_ = std::move(copy);
}

void TParams::AssignValues(const TParams& other) {
  for (const auto& item : items_)
    if (const TParam* source = other.FindParam(item->Name)) {
      // The assignment below copies everything, type and bound state included, so the name is
      // saved to keep this list's own spelling. Parameters without a match are left alone.
      const std::string name = item->Name;
      *item = *source;
      item->Name = name;
    }
}

void TParams::ParseSQL(std::string_view sql) {
  // Destroys the old parameters, so references to them must not be kept across this call.
  items_.clear();
  for (auto& name : db::ParseSQL(sql).names)
    items_.push_back(std::make_unique<TParam>(std::move(name)));
}

}  // namespace zumar
