#pragma once

#include <string>
#include <string_view>

#include "platform/base/FormatSettings.h"

// The number handling of the numeric edit controls (TNumEdit, TDBNumEdit):
// how a value is shown with a fixed number of decimals and optional
// thousands grouping, and how the typed text is read back. The control
// itself lives in the user-interface layer; this is its arithmetic.

namespace zumar {

// "1.234,50" for (1234.5, 2, true); "1234" for (1234.4, 0, false). Rounded to
// `decimals` (0..15) with ties to even.
std::string NumEditText(double value, int decimals, bool show_thousands,
                        const FormatSettings& settings = BrazilianFormat());

// The value of what the user typed: blank text is 0; thousands separators are
// ignored; otherwise the text must be a number in the settings' form, else
// EConvertError ("'x' não é um valor de ponto flutuante válido").
double NumEditValue(std::string_view text, const FormatSettings& settings = BrazilianFormat());

// An amount typed as the screens show it: "1.500,00", "1.500", "1500,5".
// Thousands separators are read only where they group whole thousands
// ("1.234.567"); anything else keeps the plain reading of the settings, so
// what could mean two amounts ("1.5", "1.50,00") is refused, not guessed.
bool TryReadAmount(std::string_view text, double& value,
                   const FormatSettings& settings = BrazilianFormat());

}  // namespace zumar
