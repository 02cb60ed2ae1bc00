#include "platform/base/TDateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr DateParts CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

struct Split {
  std::int64_t day;
  std::int64_t ms;  // 0 .. kMsPerDay-1
};

// Splits a value into its day and its time in milliseconds. Rounding the whole
// value (not just the fraction) keeps 23:59:59.9999 from showing as the
// previous day at 24:00.
Split SplitValue(double value) {
  if (!std::isfinite(value)) throw EConvertError("Data inválida");
  if (value >= 0) {
    const auto total = static_cast<std::int64_t>(std::llround(value * kMSecsPerDay));
    return {total / kMsPerDay, total % kMsPerDay};
  }
  const double day = std::trunc(value);
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(value - day) * kMSecsPerDay));
  if (ms >= kMsPerDay) ms = kMsPerDay - 1;
  return {static_cast<std::int64_t>(day), ms};
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInAMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (!IsValidDate(year, month, day)) return false;
  result = TDateTime(static_cast<double>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      kEpochOffset));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result)) throw EConvertError("Data inválida");
  return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return false;
  }
  const double ms = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
  result = TDateTime(ms / kMSecsPerDay);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime result;
  if (!TryEncodeTime(hour, minute, second, millisecond, result)) {
    throw EConvertError("Hora inválida");
  }
  return result;
}

DateParts DecodeDate(TDateTime date) {
  return CivilFromDays(SplitValue(date.value).day + kEpochOffset);
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  const DateParts parts = DecodeDate(date);
  year = parts.year;
  month = parts.month;
  day = parts.day;
}

TimeParts DecodeTime(TDateTime time) {
  std::int64_t ms = SplitValue(time.value).ms;
  TimeParts parts;
  parts.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  parts.second = static_cast<int>(ms % 60);
  ms /= 60;
  parts.minute = static_cast<int>(ms % 60);
  parts.hour = static_cast<int>(ms / 60);
  return parts;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
  const TimeParts parts = DecodeTime(time);
  hour = parts.hour;
  minute = parts.minute;
  second = parts.second;
  millisecond = parts.millisecond;
}

TDateTime DateOf(TDateTime moment) {
  return TDateTime(static_cast<double>(SplitValue(moment.value).day));
}

TDateTime TimeOf(TDateTime moment) {
  return TDateTime(static_cast<double>(SplitValue(moment.value).ms) / kMSecsPerDay);
}

int DayOfWeek(TDateTime date) {
  // 1899-12-30 was a Saturday.
  const std::int64_t day = SplitValue(date.value).day;
  const std::int64_t r = ((day % 7) + 7 + 6) % 7;  // 0 = Sunday
  return static_cast<int>(r) + 1;
}

TDateTime IncDay(TDateTime date, int days) {
  return date + days;
}

TDateTime IncMonth(TDateTime date, int months) {
  const DateParts parts = DecodeDate(date);
  const int index = parts.year * 12 + (parts.month - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int day = std::min(parts.day, DaysInAMonth(year, month));
  TDateTime result = EncodeDate(year, month, day);
  const double time = TimeOf(date).value;
  return TDateTime(result.value >= 0 ? result.value + time : result.value - time);
}

std::string ToIsoText(TDateTime moment) {
  const DateParts d = DecodeDate(moment);
  const TimeParts t = DecodeTime(moment);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return text;
}

bool TryFromIsoText(std::string_view text, TDateTime& result) {
  auto number = [&](std::size_t at, std::size_t length, int& out) {
    if (at + length > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!number(0, 4, year) || text.size() < 10 || text[4] != '-' || !number(5, 2, month) ||
      text[7] != '-' || !number(8, 2, day)) {
    return false;
  }
  if (text.size() > 10) {
    if (text.size() != 19 || (text[10] != ' ' && text[10] != 'T') || !number(11, 2, hour) ||
        text[13] != ':' || !number(14, 2, minute) || text[16] != ':' || !number(17, 2, second)) {
      return false;
    }
  }
  TDateTime date, time;
  if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, 0, time)) {
    return false;
  }
  result = TDateTime(date.value >= 0 ? date.value + time.value : date.value - time.value);
  return true;
}

TDateTime FromIsoText(std::string_view text) {
  TDateTime result;
  if (!TryFromIsoText(text, result)) {
    throw EConvertError("'" + std::string(text) + "' não é uma data válida");
  }
  return result;
}

TDateTime SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count() % 1000);
  return date + EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms).value;
}

}  // namespace zumar
