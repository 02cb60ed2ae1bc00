/*
 * Compares two ways of rounding to a number of decimals, which differ only on exact ties.
 */
#include "platform/base/Rounding.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(Rounding, HalfEvenAndHalfAwayFromZero) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    double even;
    double away;
  };
  // 1.015 is stored slightly below its decimal form, so it is no tie and both functions give 1.01.
  // 0.125 is stored exactly and separates them: 0.12 against 0.13.
  const Case cases[] = {
      {"exact tie below", 0.125, 2, 0.12, 0.13},
      {"exact tie above", 0.375, 2, 0.38, 0.38},
      {"binary just below a tie", 1.015, 2, 1.01, 1.01},
      {"negative tie", -0.125, 2, -0.12, -0.13},
      {"whole tie even", 2.5, 0, 2, 3},
      {"whole tie odd", 3.5, 0, 4, 4},
      {"negative whole tie", -2.5, 0, -2, -3},
      {"no tie", 1.23456, 3, 1.235, 1.235},
      {"zero", 0, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.even);
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.away);
  }
}

}  // namespace
}  // namespace zumar
