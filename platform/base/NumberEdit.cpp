#include "platform/base/NumberEdit.h"

#include <algorithm>

#include "platform/base/Convert.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"

namespace zumar {

std::string NumEditText(double value, int decimals, bool show_thousands,
                        const FormatSettings& settings) {
  decimals = std::clamp(decimals, 0, 15);
  std::string mask = show_thousands ? ",0" : "0";
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return FormatFloat(mask, value, settings);
}

double NumEditValue(std::string_view text, const FormatSettings& settings) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return 0.0;
  std::string plain;
  for (const char c : trimmed) {
    if (c != settings.thousand_separator) plain += c;
  }
  return StrToFloat(plain.empty() ? trimmed : plain, settings);
}

}  // namespace zumar
