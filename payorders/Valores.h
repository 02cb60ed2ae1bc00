// Amounts of payment orders and their items as the columns keep them: a
// fixed-point currency of 4 decimals, stored in cents rounded half away from
// zero. The order's value and its items' values round alike, so the linked
// sum checked is the sum stored.
#pragma once

#include "platform/base/Rounding.h"

namespace zumar::ordens {

// A value as the fixed-point currency keeps it (4 decimals).
inline double Moeda4(double valor) {
  return RoundHalfEven(valor, 4);
}

inline double Centavos(double valor) {
  return RoundHalfAwayFromZero(Moeda4(valor), 2);
}

}  // namespace zumar::ordens
