#include "platform/sheet/CellRef.h"

#include <cctype>

namespace zumar::sheet {

std::string ColumnLetters(int column) {
  std::string letters;
  for (int n = column + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

std::optional<int> ColumnFromLetters(std::string_view letters) {
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  int number = 0;
  for (const char c : letters) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
  }
  if (number > kMaxColumns) return std::nullopt;
  return number - 1;
}

std::optional<CellRef> ParseCellRef(std::string_view text) {
  CellRef ref;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '$') {
    ref.absoluteColumn = true;
    ++i;
  }
  const std::size_t lettersStart = i;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  const auto column = ColumnFromLetters(text.substr(lettersStart, i - lettersStart));
  if (!column) return std::nullopt;
  ref.column = *column;
  if (i < text.size() && text[i] == '$') {
    ref.absoluteRow = true;
    ++i;
  }
  const std::size_t digitsStart = i;
  long row = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    row = row * 10 + (text[i] - '0');
    if (row > kMaxRows) return std::nullopt;
    ++i;
  }
  if (i == digitsStart || i != text.size() || row < 1) return std::nullopt;
  ref.row = static_cast<int>(row - 1);
  return ref;
}

std::string SheetPrefix(std::string_view sheet) {
  bool plain = !sheet.empty() && !std::isdigit(static_cast<unsigned char>(sheet.front()));
  for (const char c : sheet) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') plain = false;
  }
  if (plain) return std::string(sheet) + "!";
  std::string quoted = "'";
  for (const char c : sheet) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'!";
}

std::string FormatCellRef(const CellRef& ref) {
  std::string text;
  if (!ref.sheet.empty()) text = SheetPrefix(ref.sheet);
  if (ref.absoluteColumn) text += '$';
  text += ColumnLetters(ref.column);
  if (ref.absoluteRow) text += '$';
  text += std::to_string(ref.row + 1);
  return text;
}

}  // namespace zumar::sheet
