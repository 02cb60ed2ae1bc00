#include "platform/base/FormatFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace zumar {
namespace {

// The sections of a mask split at ';' outside quotes.
std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

// What a section asks for, read once before writing.
struct Layout {
  int integer_placeholders = 0;  // 0 and # before the decimal point
  int min_integer_digits = 0;    // from the first 0 before the point
  int decimals = 0;              // 0 and # after the point
  int min_decimals = 0;          // up to the last 0 after the point
  bool thousands = false;
  bool has_placeholder = false;
};

Layout ReadLayout(std::string_view section) {
  Layout layout;
  bool after_point = false;
  bool seen_zero = false;
  char quote = 0;
  for (const char c : section) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        break;
      case '0':
      case '#':
        layout.has_placeholder = true;
        if (after_point) {
          ++layout.decimals;
          if (c == '0') layout.min_decimals = layout.decimals;
        } else {
          ++layout.integer_placeholders;
          if (c == '0') seen_zero = true;
          if (seen_zero) ++layout.min_integer_digits;
        }
        break;
      case '.':
        after_point = true;
        break;
      case ',':
        if (!after_point) layout.thousands = true;
        break;
      default:
        break;
    }
  }
  return layout;
}

// Digits of |value| rounded to `decimals` (ties to even on the exact binary
// value, as printf does in the default rounding mode).
void Digits(double magnitude, int decimals, std::string& integer, std::string& fraction) {
  char buffer[400];  // the largest double has 309 integer digits; decimals are capped
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::fixed, std::min(decimals, 60));
  const std::string text(buffer, result.ptr);
  const auto point = text.find('.');
  integer = text.substr(0, point);
  fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  if (integer == "0") integer.clear();
}

bool AllZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

std::string Apply(std::string_view section, const Layout& layout, const std::string& integer_in,
                  const std::string& fraction_in, bool minus, const FormatSettings& settings) {
  std::string integer = integer_in;
  if (static_cast<int>(integer.size()) < layout.min_integer_digits) {
    integer.insert(0, static_cast<std::size_t>(layout.min_integer_digits) - integer.size(), '0');
  }
  std::string fraction = fraction_in;
  while (static_cast<int>(fraction.size()) > layout.min_decimals && !fraction.empty() &&
         fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string out;
  if (minus) out += '-';
  const int length = static_cast<int>(integer.size());
  int placeholder = 0;  // integer placeholders met so far
  int fraction_index = 0;
  bool after_point = false;
  char quote = 0;

  auto put_integer_digit = [&](int position_from_right) {
    out += integer[static_cast<std::size_t>(length - 1 - position_from_right)];
    if (layout.thousands && position_from_right > 0 && position_from_right % 3 == 0) {
      out += settings.thousand_separator;
    }
  };

  for (const char c : section) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        out += c;
      }
      continue;
    }
    switch (c) {
      case '\'':
      case '"':
        quote = c;
        break;
      case '0':
      case '#':
        if (!after_point) {
          const int position = layout.integer_placeholders - 1 - placeholder;
          if (placeholder == 0) {
            // Digits beyond the placeholders all come out at the first one.
            for (int k = length - 1; k > position; --k) put_integer_digit(k);
          }
          if (position < length) put_integer_digit(position);
          ++placeholder;
        } else {
          if (fraction_index < static_cast<int>(fraction.size())) {
            out += fraction[static_cast<std::size_t>(fraction_index)];
          }
          ++fraction_index;
        }
        break;
      case '.':
        if (!after_point) {
          after_point = true;
          if (layout.integer_placeholders == 0) {
            for (int k = length - 1; k >= 0; --k) put_integer_digit(k);
          }
          if (!fraction.empty()) out += settings.decimal_separator;
        } else {
          out += c;
        }
        break;
      case ',':
        if (after_point) out += c;
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view mask, double value, const FormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (mask.empty()) return FloatToStr(value, settings);

  const auto sections = SplitSections(mask);
  std::string_view section = sections[0];
  bool minus = value < 0;
  if (minus && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    minus = false;
  }
  Layout layout = ReadLayout(section);
  std::string integer, fraction;
  Digits(std::fabs(value), layout.decimals, integer, fraction);

  if (AllZero(integer) && AllZero(fraction)) {
    minus = false;
    if (sections.size() >= 3 && !sections[2].empty()) {
      section = sections[2];
    } else {
      section = sections[0];
    }
    layout = ReadLayout(section);
    Digits(0.0, layout.decimals, integer, fraction);
  }
  if (!layout.has_placeholder) {
    // A section of literals only is written as it stands.
    return Apply(section, layout, "", "", false, settings);
  }
  return Apply(section, layout, integer, fraction, minus, settings);
}

std::string FloatToStr(double value, const FormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  std::string out;
  const auto e = text.find('E');
  std::string mantissa = e == std::string::npos ? text : text.substr(0, e);
  for (char& c : mantissa) {
    if (c == '.') c = settings.decimal_separator;
  }
  out = mantissa;
  if (e != std::string::npos) {
    // "1.5E+20" → "1,5E20", "1E-05" → "1E-5"
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      if (exponent[0] == '-') sign = "-";
      exponent.erase(0, 1);
    }
    const auto first = exponent.find_first_not_of('0');
    exponent = first == std::string::npos ? "0" : exponent.substr(first);
    out += "E" + sign + exponent;
  }
  return out;
}

std::string FloatToStrF(double value, int decimals, const FormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (decimals < 0) decimals = 0;
  std::string integer, fraction;
  Digits(std::fabs(value), decimals, integer, fraction);
  if (integer.empty()) integer = "0";
  std::string out;
  if (value < 0 && !(AllZero(integer) && AllZero(fraction))) out += '-';
  out += integer;
  if (!fraction.empty()) {
    out += settings.decimal_separator;
    out += fraction;
  }
  return out;
}

const FormatSettings& BrazilianFormat() {
  static const FormatSettings settings;
  return settings;
}

}  // namespace zumar
