#include "platform/base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace zumar {
namespace {

double PowerOfTen(int decimals) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  return kPowers[std::clamp(decimals, 0, 15)];
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
  const double scale = PowerOfTen(decimals);
  // nearbyint follows the current rounding mode, which is to-nearest-even
  // unless someone changed it; the system never does.
  return std::nearbyint(value * scale) / scale;
}

double RoundHalfAwayFromZero(double value, int decimals) {
  const double scale = PowerOfTen(decimals);
  return std::round(value * scale) / scale;
}

}  // namespace zumar
