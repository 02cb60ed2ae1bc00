#pragma once

// Report geometry is kept in screen units of 1/96 inch, the units in which
// the report designer placed (and the code moves) every printable: a page
// that turns from A4 portrait to landscape gains 297 - 210 = 87 mm, 328 units.
// Fonts keep their size in points.

namespace zumar::report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetresPerInch = 25.4;

constexpr double MmToUnits(double mm) {
  return mm * kUnitsPerInch / kMillimetresPerInch;
}
constexpr double UnitsToMm(double units) {
  return units * kMillimetresPerInch / kUnitsPerInch;
}
constexpr double PointsToUnits(double points) {
  return points * kUnitsPerInch / kPointsPerInch;
}
constexpr double UnitsToPoints(double units) {
  return units * kPointsPerInch / kUnitsPerInch;
}

}  // namespace zumar::report
