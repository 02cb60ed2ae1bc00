#pragma once

#include <string>
#include <string_view>

#include "platform/base/FormatSettings.h"
#include "platform/base/TDateTime.h"

// Dates and times to text with the runtime's mask language (letters in either
// case): d dd ddd dddd ddddd (short date) dddddd (long date), m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t (short
// time), tt (long time), c (short date, then the long time unless midnight),
// am/pm, / and : (the settings' separators), 'x' and "x" literal. Nothing here
// throws except for a value that is not a finite number (EConvertError).

namespace zumar {

std::string FormatDateTime(std::string_view mask, TDateTime moment,
                           const FormatSettings& settings = BrazilianFormat());

std::string DateToStr(TDateTime date, const FormatSettings& settings = BrazilianFormat());
std::string TimeToStr(TDateTime time, const FormatSettings& settings = BrazilianFormat());
std::string DateTimeToStr(TDateTime moment, const FormatSettings& settings = BrazilianFormat());

}  // namespace zumar
