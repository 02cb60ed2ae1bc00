#pragma once

#include <string>
#include <string_view>

#include "platform/base/FormatSettings.h"

// Numbers to text.
//
// FormatFloat follows the mask language of the system's runtime:
//   0  a digit, always written        #  a digit, left out when not significant
//   .  where the decimal separator goes (the first one counts)
//   ,  anywhere in the integer part: group thousands
//   'x' "x"  literal text             ;  separates positive;negative;zero sections
// Any other character is written as is. A negative value formatted with a
// negative section is written without its minus sign (the section says how it
// looks); a value that rounds to zero uses the zero section when there is one
// and never shows a minus sign. The value is rounded to the mask's decimals
// from its exact binary value with ties to even, the rule for money.
// Nothing here throws; NaN and infinities are written "NAN", "INF", "-INF".

namespace zumar {

std::string FormatFloat(std::string_view mask, double value,
                        const FormatSettings& settings = BrazilianFormat());

// The general form: up to 15 significant digits, no trailing zeros, exponent
// form ("1,5E20") only for very large or very small values.
std::string FloatToStr(double value, const FormatSettings& settings = BrazilianFormat());

// Fixed decimals without grouping ("1234,50"); ties to even.
std::string FloatToStrF(double value, int decimals,
                        const FormatSettings& settings = BrazilianFormat());

}  // namespace zumar
