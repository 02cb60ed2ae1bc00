#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zumar::sheet {

// Excel's error values. They are values, not exceptions: a formula that meets
// one yields it, and every operation that receives one passes it on.
enum class ErrorValue : std::uint8_t { Null, Div0, Value, Ref, Name, Num, NA };

// The text Excel shows for an error ("#DIV/0!").
std::string_view ErrorText(ErrorValue error);
// The error whose text this is, if any.
std::optional<ErrorValue> ErrorFromText(std::string_view text);

struct Empty {
  friend bool operator==(Empty, Empty) = default;
};

// What a cell holds or a formula yields: nothing, a number, a text, a
// boolean or an error. A plain value type.
class CellValue {
 public:
  CellValue() = default;
  CellValue(double number) : value_(number) {}
  CellValue(int number) : value_(static_cast<double>(number)) {}
  CellValue(std::string text) : value_(std::move(text)) {}
  CellValue(const char* text) : value_(std::string(text)) {}
  CellValue(bool boolean) : value_(boolean) {}
  CellValue(ErrorValue error) : value_(error) {}

  bool IsEmpty() const { return std::holds_alternative<Empty>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsError() const { return std::holds_alternative<ErrorValue>(value_); }

  // Each accessor requires the matching kind (std::bad_variant_access otherwise).
  double Number() const { return std::get<double>(value_); }
  const std::string& Text() const { return std::get<std::string>(value_); }
  bool Bool() const { return std::get<bool>(value_); }
  ErrorValue Error() const { return std::get<ErrorValue>(value_); }

  friend bool operator==(const CellValue&, const CellValue&) = default;

 private:
  std::variant<Empty, double, std::string, bool, ErrorValue> value_;
};

// Excel's conversions between kinds, as arithmetic and text operators apply
// them. Each returns the error value when the conversion is not possible.
//
// ToNumber: empty is 0, a boolean 1 or 0, a text that reads as a number or a
// date (see ParseNumber) that number; other text is #VALUE!; an error stays
// that error.
std::variant<double, ErrorValue> ToNumber(const CellValue& value);
// ToText: empty is "", a number as the General format writes it (up to 15
// significant digits, "," decimal point), a boolean "TRUE"/"FALSE"; an error
// stays that error.
std::variant<std::string, ErrorValue> ToText(const CellValue& value);
// ToBool: empty is FALSE, a number is TRUE unless 0, a text "TRUE"/"FALSE" in
// any case, other text is #VALUE!.
std::variant<bool, ErrorValue> ToBool(const CellValue& value);

// Texts meet numbers as a spreadsheet program set to Brazilian Portuguese
// reads and writes them.
//
// The number written as the General format does (1,5, 0,333333333333333,
// 0,00001, 1E+20), used when a number meets text.
std::string FormatGeneral(double number);

// Reads a whole text as a number or a date the way the spreadsheet coerces
// text: blanks around it; a sign, or brackets for a negative ("(100)"); "R$"; "." grouping
// thousands in threes and
// "," before the decimals ("1.000,5"); an exponent ("1,5E3"); a final "%";
// or a date "15/01/2024", "15-01-24", "15/jan/2024", "2024-01-15" with an
// optional time "10:30[:15]", or a time alone (a fraction of a day). No value
// when the text is neither.
std::optional<double> ParseNumber(std::string_view text);

// The number reduced to the 15 significant digits Excel keeps, so that
// 1.005 * 100 rounds as 100.5 and 0.1 + 0.2 compares equal to 0.3.
double To15Digits(double number);

}  // namespace zumar::sheet
