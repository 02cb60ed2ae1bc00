#include "platform/db/ColumnValues.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zumar::db {

double RoundToScale(double value, int scale) {
  if (scale < 0 || scale > 15 || !std::isfinite(value)) return value;
  const double unit = std::pow(10.0, scale);
  // The scaled value read back from its 15 significant digits, the most a
  // double carries: 1.005 × 100 is 100.49999999999999 in binary, 100.5 in
  // the decimal the user typed.
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value * unit);
  const double rounded = std::round(std::strtod(text, nullptr)) / unit;
  return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

bool StorableDate(std::string_view iso_date) {
  if (iso_date.starts_with("1899-12-30")) return true;
  std::size_t digits = 0;
  while (digits < iso_date.size() && iso_date[digits] >= '0' && iso_date[digits] <= '9') ++digits;
  if (digits != 4 || iso_date.size() < 5 || iso_date[4] != '-') return false;
  return iso_date.substr(0, 4) >= "1900";
}

std::string OutOfLedgerRange(std::string_view name, std::string_view iso_date) {
  // The day as the user reads it, dd/mm/yyyy, whatever the year's width.
  std::string_view day = iso_date.substr(0, iso_date.find(' '));
  const std::size_t month_at = day.find('-', 1), day_at = day.rfind('-');
  std::string shown(day);
  if (month_at != std::string_view::npos && day_at > month_at)
    shown = std::string(day.substr(day_at + 1)) + "/" +
            std::string(day.substr(month_at + 1, day_at - month_at - 1)) + "/" +
            std::string(day.substr(0, month_at));
  return "Data fora do intervalo permitido (" + std::string(kFirstLedgerDay) + " a " +
         std::string(kLastLedgerDay) + "): " + shown + " em " + std::string(name) +
         ". Nada foi gravado.";
}

}  // namespace zumar::db
