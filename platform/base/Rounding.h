#pragma once

// Explicit rounding of amounts. Both scale the value by 10^decimals in binary
// floating point, round to an integer and scale back, so a value whose binary
// form lies just below a tie (1.015 is 1.01499999…) rounds down either way.
// Nothing here throws; decimals outside 0..15 are clamped to that range.

namespace zumar {

// Ties to the even neighbour (the processor's default rounding): the rule for
// money unless a rule says otherwise. 0.125 → 0.12, 0.375 → 0.38.
double RoundHalfEven(double value, int decimals);

// Ties away from zero: 0.125 → 0.13, -0.125 → -0.13.
double RoundHalfAwayFromZero(double value, int decimals);

}  // namespace zumar
