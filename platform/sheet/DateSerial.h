#pragma once

#include <optional>

namespace zumar::sheet {

// A calendar date.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Dates are day counts from 1899-12-30, as the rest of the system keeps them;
// from 1900-03-01 on they are the serials Excel shows (Excel counts a
// 29 February 1900 that never was).
double SerialFromDate(const CivilDate& date);

// The date of a serial's whole part; no value for serials outside the years
// 1900..9999.
std::optional<CivilDate> DateFromSerial(double serial);

// Excel's DATE: months and days past their range roll into the next year or
// month (DATE(2024,13,1) is 2025-01-01), years 0..1899 count from 1900; no
// value when the result falls outside 1900..9999.
std::optional<double> MakeDateSerial(int year, int month, int day);

}  // namespace zumar::sheet
