#pragma once

#include <compare>
#include <string>
#include <string_view>

// A point in time as the system counts it: days since 1899-12-30, the fraction
// being the time of day. Values before that day are negative whole days with a
// positive time fraction (so -1.25 is 29/12/1899 06:00).
//
// Errors: EncodeDate/EncodeTime/StrToDate-like readers throw EConvertError
// (platform/base/Exceptions.h) on impossible dates; the Try* forms return false.
// Nothing here reads the clock except SystemNow(), which only the host and the
// clock objects handed to business code may call.

namespace zumar {

struct TDateTime {
  double value = 0.0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : value(days) {}

  constexpr auto operator<=>(const TDateTime&) const = default;

  constexpr TDateTime operator+(double days) const { return TDateTime(value + days); }
  constexpr TDateTime operator-(double days) const { return TDateTime(value - days); }
  constexpr double operator-(TDateTime other) const { return value - other.value; }
  TDateTime& operator+=(double days) {
    value += days;
    return *this;
  }
  TDateTime& operator-=(double days) {
    value -= days;
    return *this;
  }
};

struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
  constexpr bool operator==(const DateParts&) const = default;
};

struct TimeParts {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  constexpr bool operator==(const TimeParts&) const = default;
};

constexpr double kMSecsPerDay = 86400000.0;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValidDate(int year, int month, int day);

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);  // throws EConvertError
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
TDateTime EncodeTime(int hour, int minute, int second,
                     int millisecond = 0);  // throws EConvertError

DateParts DecodeDate(TDateTime date);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
TimeParts DecodeTime(TDateTime time);  // rounded to the millisecond
void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond);

TDateTime DateOf(TDateTime moment);  // the day, time dropped
TDateTime TimeOf(TDateTime moment);  // the time of day only
int DayOfWeek(TDateTime date);       // 1 = Sunday … 7 = Saturday
TDateTime IncDay(TDateTime date, int days = 1);
// Adds whole months keeping the time; a day past the end of the target month
// becomes its last day (31/01/2024 + 1 month = 29/02/2024).
TDateTime IncMonth(TDateTime date, int months = 1);

// The storage form of dates in the database: "YYYY-MM-DD HH:MM:SS" (a date
// alone, "YYYY-MM-DD", is read as midnight).
std::string ToIsoText(TDateTime moment);
bool TryFromIsoText(std::string_view text, TDateTime& result);
TDateTime FromIsoText(std::string_view text);  // throws EConvertError

// The machine's local clock. Business code never calls it: it receives "now"
// from the server or from a clock the host injects.
TDateTime SystemNow();

}  // namespace zumar
