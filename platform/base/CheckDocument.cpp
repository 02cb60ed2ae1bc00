#include "platform/base/CheckDocument.h"

#include <string>

namespace zumar {
namespace {

// The digits of a document, or "" when something other than digits,
// punctuation and blanks is in it.
std::string DocumentDigits(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != '.' && c != '-' && c != '/' && c != ' ') {
      return {};
    }
  }
  return digits;
}

bool OneRepeatedDigit(const std::string& digits) {
  return digits.find_first_not_of(digits[0]) == std::string::npos;
}

// Modulo-11 check digit of the first `count` digits with the given weights.
int CheckDigit(const std::string& digits, std::size_t count, const int* weights) {
  int sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += (digits[i] - '0') * weights[i];
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool ValidaCPF(std::string_view text) {
  const std::string digits = DocumentDigits(text);
  if (digits.size() != 11 || OneRepeatedDigit(digits)) return false;
  static constexpr int kFirst[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kSecond[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return CheckDigit(digits, 9, kFirst) == digits[9] - '0' &&
         CheckDigit(digits, 10, kSecond) == digits[10] - '0';
}

bool ValidaCNPJ(std::string_view text) {
  const std::string digits = DocumentDigits(text);
  if (digits.size() != 14 || OneRepeatedDigit(digits)) return false;
  static constexpr int kFirst[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr int kSecond[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return CheckDigit(digits, 12, kFirst) == digits[12] - '0' &&
         CheckDigit(digits, 13, kSecond) == digits[13] - '0';
}

}  // namespace zumar
