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

namespace {

// Whether every separator of the integer part ends a group of thousands.
bool GroupsThousands(std::string_view whole, char separator) {
  const auto first = whole.find(separator);
  if (first == std::string_view::npos) return true;
  if (first == 0 || first > 3) return false;
  for (std::size_t i = first; i < whole.size(); i += 4)
    if (whole[i] != separator || whole.size() - i < 4 ||
        whole.substr(i + 1, 3).find(separator) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

bool TryReadAmount(std::string_view text, double& value, const FormatSettings& settings) {
  const std::string trimmed = Trim(text);
  std::string_view body = trimmed;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) body.remove_prefix(1);
  const std::string_view whole = body.substr(0, body.find(settings.decimal_separator));
  if (whole.find(settings.thousand_separator) == std::string_view::npos ||
      !GroupsThousands(whole, settings.thousand_separator))
    return TryStrToFloat(trimmed, value, settings);
  std::string plain = trimmed;
  std::erase(plain, settings.thousand_separator);
  return TryStrToFloat(plain, value, settings);
}

}  // namespace zumar
