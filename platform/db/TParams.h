#pragma once
// TParam / TParams: the bind parameters of a statement, by name and position.
//
// A query rebuilds its list whenever its SQL changes (values are dropped): one
// parameter per distinct ":name" in order of first appearance, names matched
// ignoring case, so binding a name binds every place it appears. A parameter
// that was never given a value binds as NULL.
//
// ParseSQL is the scanner: ":NAME", ":1" and ':"quoted name"' are
// parameters; "::" is a literal colon (a commented-out block keeps its
// references that way) and is sent as one ":"; nothing inside '…' or "…"
// literals is a parameter; ":=" is not a parameter.
//
// Errors: ParamByName raises EDatabaseError for an unknown name; the As…
// readers convert as TField does (EConvertError for text that is no number).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"

namespace zumar {

class TField;

class TParam {
 public:
  explicit TParam(std::string name = {}, TFieldType type = ftUnknown,
                  TParamType param_type = ptInput)
      : Name(std::move(name)), DataType(type), ParamType(param_type) {}

  std::string Name;
  TFieldType DataType = ftUnknown;
  TParamType ParamType = ptInput;
  bool Bound() const { return bound_; }

  // Setting a value through As… also sets DataType, as the original did.
  Variant Value() const { return value_; }
  void SetValue(const Variant& value);
  bool IsNull() const;
  void Clear();  // NULL, type kept, still bound

  std::string AsString() const;
  void SetAsString(std::string_view value);
  double AsFloat() const;
  void SetAsFloat(double value);
  double AsCurrency() const { return AsFloat(); }
  void SetAsCurrency(double value);
  int AsInteger() const;
  void SetAsInteger(int value);
  bool AsBoolean() const;
  void SetAsBoolean(bool value);
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime value);
  void SetAsDate(TDateTime value);  // the day only
  db::Blob AsBlob() const;
  void SetAsBlob(db::Blob value);
  void AssignField(const TField& field);  // value and type of a field
  void Assign(const TParam& other);       // everything

  // The value as it is bound: by DataType (dates as ISO text, ftDate at
  // midnight; floats as REAL; integers as INTEGER), by the value's own kind
  // when the type is unknown; NULL when unbound.
  db::SqlValue ToSqlValue() const;

 private:
  Variant value_;
  db::Blob blob_;
  bool bound_ = false;
};

class TParams {
 public:
  TParams() = default;
  TParams(const TParams& other) { Assign(other); }
  TParams& operator=(const TParams& other) {
    if (this != &other) Assign(other);
    return *this;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  TParam& Items(int index) const;  // std::out_of_range outside 0..Count()-1
  TParam& operator[](int index) const { return Items(index); }
  TParam& ParamByName(std::string_view name) const;  // EDatabaseError when absent
  TParam* FindParam(std::string_view name) const;    // ignoring case
  TParam& CreateParam(TFieldType type, std::string_view name, TParamType param_type = ptInput);
  void Clear() { items_.clear(); }
  // Replaces the list by a copy of other's (names, types, values).
  void Assign(const TParams& other);
  // Copies values of the parameters whose names other also has.
  void AssignValues(const TParams& other);
  // Parameters of a statement text, rebuilt from ParseSQL; values dropped.
  void ParseSQL(std::string_view sql);

 private:
  std::vector<std::unique_ptr<TParam>> items_;
};

namespace db {
struct ParsedSql {
  std::vector<std::string> names;  // distinct, first spelling, in order of first appearance
  std::string text;                // the statement with "::" turned into ":"
};
ParsedSql ParseSQL(std::string_view sql);
bool SameName(std::string_view a, std::string_view b);  // ASCII case-insensitive
}  // namespace db

}  // namespace zumar
