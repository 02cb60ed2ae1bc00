#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/FormatSettings.h"
#include "platform/base/Strings.h"
#include "platform/sheet/CellValue.h"
#include "platform/sheet/DateSerial.h"

// Numbers and dates in text are read and written as the workbook's users
// have their spreadsheet program set: Brazilian Portuguese ("1.000,5",
// "15/01/2024").

namespace zumar::sheet {
namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A cursor over the text being read.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  std::size_t Position() const { return at_; }
  void Rewind(std::size_t position) { at_ = position; }

  void SkipBlanks() {
    while (!AtEnd() && text_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool Take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  std::string_view Digits() {
    const std::size_t start = at_;
    while (!AtEnd() && IsDigit(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  std::string_view Letters() {
    const std::size_t start = at_;
    while (!AtEnd() && (std::isalpha(static_cast<unsigned char>(text_[at_])) ||
                        static_cast<unsigned char>(text_[at_]) >= 0x80))
      ++at_;
    return text_.substr(start, at_ - start);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int ToInt(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// "1.000.000,25", "12,5", ",5", "1,5E3": groups of three after a "." only.
std::optional<double> ReadUnsigned(Reader& reader, const FormatSettings& settings) {
  std::string plain = std::string(reader.Digits());
  if (!plain.empty() && plain.size() <= 3) {
    for (;;) {
      const std::size_t mark = reader.Position();
      if (!reader.Take(settings.thousand_separator)) break;
      const std::string_view group = reader.Digits();
      if (group.size() != 3) {
        reader.Rewind(mark);
        return std::nullopt;
      }
      plain += group;
    }
  }
  if (reader.Take(settings.decimal_separator)) {
    plain += '.';
    plain += reader.Digits();
  }
  if (plain.empty() || plain == ".") return std::nullopt;
  const std::size_t mark = reader.Position();
  if (reader.Take('E') || reader.Take('e')) {
    std::string exponent = "e";
    if (reader.Take('-'))
      exponent += '-';
    else
      reader.Take('+');
    const std::string_view digits = reader.Digits();
    if (digits.empty()) {
      reader.Rewind(mark);
    } else {
      plain += exponent;
      plain += digits;
    }
  }
  double number = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return number;
}

// A number in brackets is an accounting negative: "(1.234,56)" is -1234,56;
// a sign inside the brackets makes it no number.
std::optional<double> ReadPlainNumber(std::string_view text, const FormatSettings& settings) {
  Reader reader(text);
  reader.SkipBlanks();
  bool negative = false;
  const bool bracketed = reader.Take('(');
  if (bracketed) {
    negative = true;
    reader.SkipBlanks();
  } else if (reader.Take('-')) {
    negative = true;
  } else {
    reader.Take('+');
  }
  reader.SkipBlanks();
  if (reader.Take("R$")) reader.SkipBlanks();
  auto number = ReadUnsigned(reader, settings);
  if (!number) return std::nullopt;
  reader.SkipBlanks();
  if (reader.Take('%')) {
    *number /= 100;
    reader.SkipBlanks();
  }
  if (bracketed) {
    if (!reader.Take(')')) return std::nullopt;
    reader.SkipBlanks();
  }
  if (!reader.AtEnd()) return std::nullopt;
  return negative ? -*number : *number;
}

std::optional<int> MonthByName(std::string_view name, const FormatSettings& settings) {
  const std::string lower = LowerCase(name);
  for (int i = 0; i < 12; ++i) {
    if (lower == settings.short_month_names[i] || lower == settings.long_month_names[i])
      return i + 1;
  }
  return std::nullopt;
}

int FullYear(std::string_view digits) {
  const int year = ToInt(digits);
  if (digits.size() > 2) return year;
  // Two-digit years: 00..29 are this century's, 30..99 the last one's.
  return year < 30 ? 2000 + year : 1900 + year;
}

// "15/01/2024", "15-01-24", "15/jan/2024", "2024-01-15"; no value otherwise.
std::optional<double> ReadDatePart(Reader& reader, const FormatSettings& settings) {
  const std::string_view first = reader.Digits();
  if (first.empty() || first.size() > 4) return std::nullopt;
  const char separator = reader.Peek();
  if (separator != settings.date_separator && separator != '-') return std::nullopt;
  reader.Take(separator);
  std::optional<int> month;
  std::string_view second = reader.Digits();
  if (second.empty()) {
    if (first.size() == 4) return std::nullopt;
    month = MonthByName(reader.Letters(), settings);
    if (!month) return std::nullopt;
  } else if (second.size() > 2) {
    return std::nullopt;
  }
  if (!reader.Take(separator)) return std::nullopt;
  const std::string_view third = reader.Digits();
  if (third.empty() || third.size() == 3 || third.size() > 4) return std::nullopt;
  CivilDate date;
  if (first.size() == 4) {
    if (third.size() > 2) return std::nullopt;
    date = {ToInt(first), ToInt(second), ToInt(third)};
  } else {
    if (first.size() > 2) return std::nullopt;
    date = {FullYear(third), month ? *month : ToInt(second), ToInt(first)};
  }
  if (date.year < 1900 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1)
    return std::nullopt;
  const std::chrono::year_month_day check{std::chrono::year{date.year} / date.month / date.day};
  if (!check.ok()) return std::nullopt;
  return SerialFromDate(date);
}

// "10:30", "10:30:15" as a fraction of a day; a time alone may count more
// than a day of hours ("36:00" is 1,5), as a duration.
std::optional<double> ReadTimePart(Reader& reader, bool afterDate) {
  const std::string_view hours = reader.Digits();
  if (hours.empty() || hours.size() > 4 || !reader.Take(':')) return std::nullopt;
  const std::string_view minutes = reader.Digits();
  if (minutes.size() != 2) return std::nullopt;
  int seconds = 0;
  if (reader.Take(':')) {
    const std::string_view digits = reader.Digits();
    if (digits.size() != 2) return std::nullopt;
    seconds = ToInt(digits);
  }
  const int hour = ToInt(hours);
  const int minute = ToInt(minutes);
  if ((afterDate && hour > 23) || minute > 59 || seconds > 59) return std::nullopt;
  return (hour * 3600.0 + minute * 60.0 + seconds) / 86400.0;
}

std::optional<double> ReadDateTime(std::string_view text, const FormatSettings& settings) {
  Reader reader(text);
  reader.SkipBlanks();
  const std::size_t start = reader.Position();
  double serial = 0;
  bool any = false;
  if (const auto date = ReadDatePart(reader, settings)) {
    serial = *date;
    any = true;
    reader.SkipBlanks();
  } else {
    reader.Rewind(start);
  }
  if (!reader.AtEnd()) {
    const auto time = ReadTimePart(reader, any);
    if (!time) return std::nullopt;
    serial += *time;
    any = true;
    reader.SkipBlanks();
  }
  if (!any || !reader.AtEnd()) return std::nullopt;
  return serial;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const FormatSettings& settings = BrazilianFormat();
  if (const auto number = ReadPlainNumber(text, settings)) return number;
  return ReadDateTime(text, settings);
}

// Below 1E-4 printf's %G turns to an exponent; the spreadsheet writes such a
// number plainly down to 1E-14 (0,00001; 0,00000000015), with its 15
// significant digits up to the 20th decimal, and with an exponent only
// below that.
std::string FormatGeneral(double number) {
  if (number == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", number);
  std::string text(buffer);
  const double magnitude = std::fabs(To15Digits(number));
  if (magnitude < 1e-4 && magnitude >= 1e-14) {
    constexpr int kMostDecimals = 20;
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::min(kMostDecimals, 14 - exponent);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    text = buffer;
    while (text.ends_with('0')) text.pop_back();
  }
  for (char& c : text) {
    if (c == '.') c = BrazilianFormat().decimal_separator;
  }
  return text;
}

}  // namespace zumar::sheet
