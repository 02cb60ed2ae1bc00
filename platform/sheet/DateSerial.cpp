#include "platform/sheet/DateSerial.h"

#include <chrono>
#include <cmath>

namespace zumar::sheet {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = std::chrono::year{1899} / 12 / 30;

bool InRange(int year) {
  return year >= 1900 && year <= 9999;
}

}  // namespace

double SerialFromDate(const CivilDate& date) {
  const sys_days day = std::chrono::year{date.year} / date.month / date.day;
  return static_cast<double>((day - kEpoch).count());
}

std::optional<CivilDate> DateFromSerial(double serial) {
  if (!std::isfinite(serial) || serial < -1e7 || serial > 1e7) return std::nullopt;
  const year_month_day date{kEpoch + days(static_cast<long>(std::floor(serial)))};
  const int year = static_cast<int>(date.year());
  if (!InRange(year)) return std::nullopt;
  return CivilDate{year, static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::optional<double> MakeDateSerial(int year, int month, int day) {
  if (year < 0 || year > 9999) return std::nullopt;
  if (year < 1900) year += 1900;
  const long months = static_cast<long>(year) * 12 + (month - 1);
  const long normalizedYear = months >= 0 ? months / 12 : (months - 11) / 12;
  const int normalizedMonth = static_cast<int>(months - normalizedYear * 12) + 1;
  if (!InRange(static_cast<int>(normalizedYear))) return std::nullopt;
  const sys_days first = std::chrono::year{static_cast<int>(normalizedYear)} / normalizedMonth / 1;
  const sys_days result = first + days(day - 1);
  if (!InRange(static_cast<int>(year_month_day{result}.year()))) return std::nullopt;
  return static_cast<double>((result - kEpoch).count());
}

}  // namespace zumar::sheet
