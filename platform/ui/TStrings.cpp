/*
 * Holds a list of strings that can keep itself sorted without regard to case, and converts it to
 * and from line text and comma text. While sorted_ is set, Add places items by binary search, so
 * the operations that could break the order sort again. SetText and SetCommaText parse into a
 * separate list and hand it to Assign, so a whole load calls OnChange once.
 */
#include "platform/ui/TStrings.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Exceptions.h"

namespace zumar {
namespace {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Texts that differ only in case count as equal here, and the stable sorts keep them in their
// existing order. The casts matter because tolower is undefined for negative char values.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw EInvalidOperation("Índice de lista fora dos limites (" + std::to_string(index) + ")");
}

}  // namespace

TStrings::TStrings(std::initializer_list<std::string> items) : items_(items) {}

// The reference points into the list, so copy the text before changing the list.
const std::string& TStrings::Strings(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TStrings::Set(int index, std::string text) {
  CheckIndex(index, Count());
  items_[static_cast<std::size_t>(index)] = std::move(text);
  // The new text may move: setting index 0 of a, b, c to z gives b, c, z, so the index no longer
  // leads to it.
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
  Changed();
}

int TStrings::Add(std::string text) {
  int index = Count();
  if (sorted_) {
    // Equal texts are kept, with the new one after the old: adding "ANA" to "ana", "Rui" returns
    // 1.
    auto it = std::upper_bound(items_.begin(), items_.end(), text, LessIgnoringCase);
    index = static_cast<int>(it - items_.begin());
  }
  items_.insert(items_.begin() + index, std::move(text));
  Changed();
  return index;
}

void TStrings::Insert(int index, std::string text) {
  // Count() itself is allowed and appends. A sorted list still checks the index, then ignores it
  // and lets Add choose the place.
  if (index < 0 || index > Count())
    throw EInvalidOperation("Índice de lista fora dos limites (" + std::to_string(index) + ")");
  if (sorted_) {
    Add(std::move(text));
    return;
  }
  items_.insert(items_.begin() + index, std::move(text));
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list changes nothing, so OnChange is not called.
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

// Searches from the front even when sorted, so the first of several equal texts is found.
int TStrings::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (SameText(items_[i], text)) return static_cast<int>(i);
  return -1;
}

void TStrings::Assign(const std::vector<std::string>& items) {
  items_ = items;
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
  Changed();
}

void TStrings::SetSorted(bool sorted) {
  sorted_ = sorted;
  // Turning sorting off keeps the present order and does not call OnChange.
  if (sorted_) {
    std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
    Changed();
  }
}

std::string TStrings::Text() const {
  std::string text;
  for (const auto& line : items_) text += line + "\r\n";
  return text;
}

void TStrings::SetText(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // Takes CR followed by LF as one break; a lone CR or LF also ends a line. So "a\n\nb" gives
      // a, an empty line and b.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  // A final line break adds no empty item, which matches Text, where the last line also ends in a
  // break.
  if (!line.empty()) lines.push_back(line);
  Assign(lines);
}

std::string TStrings::CommaText() const {
  std::string text;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& item = items_[i];
    const bool quote = item.empty() ? false : std::any_of(item.begin(), item.end(), [](char c) {
      // Quotes items with spaces, control characters, commas or quotes. The unsigned cast keeps
      // bytes above 127 from comparing as negative and forcing quotes.
      return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
    });
    if (!quote) {
      text += item;
      continue;
    }
    text += '"';
    for (char c : item) {
      // Quotes inside an item are doubled, so x"y is written as "x""y" and SetCommaText can tell
      // them from the closing one.
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

// Only commas separate items; spaces inside an unquoted item stay, while those around it are
// dropped. Text between a closing quote and the next comma is skipped, and an unclosed quote takes
// the rest of the input.
void TStrings::SetCommaText(std::string_view text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::string item;
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      while (i < text.size() && text[i] != ',') ++i;
    } else {
      while (i < text.size() && text[i] != ',') item += text[i++];
      while (!item.empty() && item.back() == ' ') item.pop_back();
    }
    items.push_back(item);
    if (i < text.size() && text[i] == ',') {
      ++i;
      // A comma at the very end stands for one more empty item, which the outer loop would not
      // reach: "a," gives a and an empty text.
      if (i == text.size()) items.emplace_back();
    }
  }
  Assign(items);
}

void TStrings::Changed() {
  if (OnChange) OnChange();
}

}  // namespace zumar
