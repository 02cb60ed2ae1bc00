#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/FormatSettings.h"
#include "platform/base/TDateTime.h"

namespace zumar {

// A fixed-point amount with four decimals, as the runtime's currency type
// keeps it (the value times 10 000 in a 64-bit integer).
struct Currency {
  std::int64_t scaled = 0;

  static Currency FromDouble(double value);  // rounded to 4 decimals, ties to even
  double ToDouble() const { return static_cast<double>(scaled) / 10000.0; }
  constexpr auto operator<=>(const Currency&) const = default;
};

enum class VarType { Empty, Null, Boolean, Integer, Int64, Double, Currency, Date, String };

// A value of one of the kinds the system tells apart: empty (never set), null
// (the database's NULL), boolean, 32- and 64-bit integers, double, currency,
// date and text (UTF-8). A plain value type; copy it freely; no thread
// affinity.
//
// Conversions (As*) follow the runtime's rules: empty reads as 0, false, ""
// or 30/12/1899; null reads as "" for text and throws EConvertError for any
// other kind; text is read with the format settings (decimal ",", dates
// "dd/mm/yyyy") and throws EConvertError when it does not hold the kind asked
// for. Text forms use the same settings: "1234,5", "31/01/2024",
// "31/01/2024 08:30:00", "True"/"False".
class Variant {
 public:
  Variant() = default;
  Variant(bool value) : value_(value) {}
  Variant(int value) : value_(static_cast<std::int32_t>(value)) {}
  Variant(std::int64_t value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(Currency value) : value_(value) {}
  Variant(TDateTime value) : value_(value) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(std::string_view value) : value_(std::string(value)) {}
  Variant(const char* value) : value_(std::string(value)) {}

  static Variant Null();

  VarType type() const { return static_cast<VarType>(value_.index()); }
  bool IsEmpty() const { return type() == VarType::Empty; }
  bool IsNull() const { return type() == VarType::Null; }
  // Empty or null: "no value" in the sense of the database and the screens.
  bool IsNullOrEmpty() const { return IsEmpty() || IsNull(); }
  bool IsNumeric() const;  // integer, int64, double or currency

  bool AsBoolean() const;
  int AsInteger() const;  // doubles are rounded, ties to even
  std::int64_t AsInt64() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  TDateTime AsDateTime() const;
  std::string AsString(const FormatSettings& settings = BrazilianFormat()) const;

  // Same kind and same value (so Variant(1) != Variant(1.0)); null equals null.
  bool operator==(const Variant& other) const = default;

  // Name of the kind for messages: "Empty", "Null", "Boolean", "Integer", …
  static std::string_view TypeName(VarType type);

 private:
  struct EmptyTag {
    bool operator==(const EmptyTag&) const = default;
  };
  struct NullTag {
    bool operator==(const NullTag&) const = default;
  };
  // The order follows VarType.
  std::variant<EmptyTag, NullTag, bool, std::int32_t, std::int64_t, double, Currency, TDateTime,
               std::string>
      value_;

  [[noreturn]] void CannotConvert(VarType to) const;
};

}  // namespace zumar
