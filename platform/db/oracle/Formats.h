#pragma once
// Oracle's conversions between dates, numbers and text, as pure functions:
// the session's date format is "DD/MM/YYYY" and its decimal character ",".
// Dates are ISO text "YYYY-MM-DD HH:MM:SS". Every function throws
// FormatError (with a Portuguese message) for a mask element it does not know
// or text that does not match.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zumar::oracle {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DateParts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

inline constexpr std::string_view kSessionDateFormat = "DD/MM/YYYY";

std::optional<DateParts> ParseIso(std::string_view text);  // "YYYY-MM-DD[ HH:MM:SS]"
std::string ToIso(const DateParts& d);
int DaysInMonth(int year, int month);
DateParts AddMonths(const DateParts& d, long long months);
double MonthsBetween(const DateParts& a, const DateParts& b);
DateParts TruncDate(const DateParts& d, std::string_view format);  // "" = day
DateParts RoundDate(const DateParts& d, std::string_view format);

std::string FormatDate(const DateParts& d, std::string_view mask);
DateParts ParseDate(std::string_view text, std::string_view mask);

// TO_CHAR(number[, mask]); an empty mask is Oracle's plain conversion.
std::string FormatNumber(double value, std::string_view mask);
// TO_NUMBER(text[, mask]).
double ParseNumber(std::string_view text, std::string_view mask);

// Decimal rounding as Oracle's NUMBER does it (half away from zero, on the
// decimal digits the value shows, not on its binary approximation).
double RoundNumber(double value, int digits);
double TruncNumber(double value, int digits);

// Days since 1970-01-01 with the time as the fraction, and back (to the second).
double DayNumber(const DateParts& d);
DateParts FromDayNumber(double days);

}  // namespace zumar::oracle
