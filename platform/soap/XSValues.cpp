#include "platform/soap/XSValues.h"

#include <charconv>
#include <cstdio>

#include "platform/soap/SoapError.h"

namespace zumar::soap {

namespace {

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

[[noreturn]] void NotA(std::string_view type, std::string_view text) {
  throw ESOAPError("\"" + std::string(text) + "\" não é um valor " + std::string(type) + " válido");
}

}  // namespace

TXSDateTime::TXSDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond, std::optional<int> utc_offset_minutes)
    : year_(year),
      month_(month),
      day_(day),
      hour_(hour),
      minute_(minute),
      second_(second),
      offset_(utc_offset_minutes) {
  if (millisecond != 0) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", millisecond % 1000);
    fraction_ = digits;
  }
}

TXSDateTime TXSDateTime::FromDateTime(TDateTime moment) {
  const auto date = DecodeDate(moment);
  const auto time = DecodeTime(moment);
  return TXSDateTime(date.year, date.month, date.day, time.hour, time.minute, time.second,
                     time.millisecond);
}

TDateTime TXSDateTime::AsDateTime() const {
  const auto date = EncodeDate(year_, month_, day_);
  const auto time = EncodeTime(hour_, minute_, second_, Millisecond());
  return date.value < 0 ? TDateTime(date.value - time.value) : TDateTime(date.value + time.value);
}

int TXSDateTime::Millisecond() const {
  int value = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    value = value * 10 + (i < fraction_.size() ? fraction_[i] - '0' : 0);
  }
  return value;
}

void TXSDateTime::XSToNative(std::string_view text) {
  std::size_t at = 0;
  int year, month, day, hour, minute, second;
  const bool fields =
      Digits(text, at, 4, year) && Expect(text, at, '-') && Digits(text, at, 2, month) &&
      Expect(text, at, '-') && Digits(text, at, 2, day) && Expect(text, at, 'T') &&
      Digits(text, at, 2, hour) && Expect(text, at, ':') && Digits(text, at, 2, minute) &&
      Expect(text, at, ':') && Digits(text, at, 2, second);
  if (!fields || year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    NotA("xs:dateTime", text);
  }
  std::string fraction;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) fraction += text[at++];
    if (fraction.empty() || fraction.size() > 9) NotA("xs:dateTime", text);
  }
  std::optional<int> offset;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
    offset = 0;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at++] == '-' ? -1 : 1;
    int hours, minutes;
    if (!Digits(text, at, 2, hours) || !Expect(text, at, ':') || !Digits(text, at, 2, minutes) ||
        hours > 14 || minutes > 59 || (hours == 14 && minutes != 0)) {
      NotA("xs:dateTime", text);
    }
    offset = sign * (hours * 60 + minutes);
  }
  if (at != text.size()) NotA("xs:dateTime", text);
  year_ = year, month_ = month, day_ = day, hour_ = hour, minute_ = minute, second_ = second;
  fraction_ = std::move(fraction);
  offset_ = offset;
}

std::string TXSDateTime::NativeToXS() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_, day_, hour_,
                minute_, second_);
  std::string text = buffer;
  if (!fraction_.empty()) text += "." + fraction_;
  if (offset_) {
    if (*offset_ == 0) {
      text += "Z";
    } else {
      const int minutes = *offset_ < 0 ? -*offset_ : *offset_;
      std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", *offset_ < 0 ? '-' : '+', minutes / 60,
                    minutes % 60);
      text += buffer;
    }
  }
  return text;
}

void TXSDecimal::XSToNative(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  if (digits == 0 || at != text.size()) NotA("xs:decimal", text);
  text_ = text;
}

double TXSDecimal::AsDouble() const {
  std::string_view text = text_;
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace zumar::soap
