#include "platform/base/Strings.h"

#include <vector>

namespace zumar {
namespace {

// Byte length of the character that starts at `at`; 1 for a stray byte.
std::size_t CharLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Byte offset of each character, plus the end.
std::vector<std::size_t> Offsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) offsets.push_back(at);
  offsets.push_back(text.size());
  return offsets;
}

// Latin-1 letters as two-byte UTF-8 (C3 xx): lower case is upper case + 0x20,
// except × (0x97) and ÷ (0xB7), which have no case, and ß/ÿ.
bool IsLatinUpper(unsigned char second) {
  return second >= 0x80 && second <= 0x9E && second != 0x97;
}
bool IsLatinLower(unsigned char second) {
  return second >= 0xA0 && second <= 0xBE && second != 0xB7;
}

std::string ChangeCase(std::string_view text, bool upper) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (upper && c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 32);
    } else if (!upper && c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto second = static_cast<unsigned char>(out[i + 1]);
      if (upper && IsLatinLower(second)) out[i + 1] = static_cast<char>(second - 0x20);
      if (!upper && IsLatinUpper(second)) out[i + 1] = static_cast<char>(second + 0x20);
      ++i;
    }
  }
  return out;
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) ++count;
  return count;
}

std::string Utf8Copy(std::string_view text, std::ptrdiff_t start, std::ptrdiff_t count) {
  if (start < 1) start = 1;
  if (count <= 0) return {};
  const auto offsets = Offsets(text);
  const auto characters = static_cast<std::ptrdiff_t>(offsets.size()) - 1;
  if (start > characters) return {};
  const std::ptrdiff_t end = count > characters - start + 1 ? characters + 1 : start + count;
  return std::string(text.substr(
      offsets[static_cast<std::size_t>(start - 1)],
      offsets[static_cast<std::size_t>(end - 1)] - offsets[static_cast<std::size_t>(start - 1)]));
}

std::string Utf8Left(std::string_view text, std::ptrdiff_t count) {
  return Utf8Copy(text, 1, count);
}

std::string Utf8Right(std::string_view text, std::ptrdiff_t count) {
  const auto length = static_cast<std::ptrdiff_t>(Utf8Length(text));
  if (count >= length) return std::string(text);
  return Utf8Copy(text, length - count + 1, count);
}

std::size_t Utf8Pos(std::string_view needle, std::string_view text) {
  if (needle.empty()) return 0;
  const auto found = text.find(needle);
  if (found == std::string_view::npos) return 0;
  return Utf8Length(text.substr(0, found)) + 1;
}

std::string Utf8Insert(std::string_view source, std::string_view text, std::ptrdiff_t index) {
  const auto offsets = Offsets(text);
  const auto characters = static_cast<std::ptrdiff_t>(offsets.size()) - 1;
  if (index < 1) index = 1;
  if (index > characters + 1) index = characters + 1;
  const std::size_t at = offsets[static_cast<std::size_t>(index - 1)];
  std::string out(text.substr(0, at));
  out += source;
  out += text.substr(at);
  return out;
}

std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

std::string TrimLeft(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string UpperCase(std::string_view text) {
  return ChangeCase(text, true);
}
std::string LowerCase(std::string_view text) {
  return ChangeCase(text, false);
}

std::string StringOfChar(char c, std::ptrdiff_t count) {
  return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), c);
}

bool IsAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string OnlyDigits(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9') out += c;
  }
  return out;
}

}  // namespace zumar
