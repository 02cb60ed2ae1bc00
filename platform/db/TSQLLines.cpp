/*
 * Keeps a statement as separate lines and reports each edit to its owner. Every edit ends in
 * Changed, which calls the callback at once or, while a BeginUpdate is open, only marks that one
 * is due; the outermost EndUpdate then sends it.
 */
#include "platform/db/TSQLLines.h"

#include <stdexcept>

#include "platform/db/TParams.h"

namespace zumar {

void TSQLLines::Changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (on_change_) on_change_();
}

void TSQLLines::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    // The count is already zero and the mark cleared, so this call goes through to the callback
    // once, however many edits were held back.
    pending_ = false;
    Changed();
  }
}

void TSQLLines::Clear() {
  lines_.clear();
  Changed();
}

int TSQLLines::Add(std::string_view line) {
  lines_.emplace_back(line);
  Changed();
  return Count() - 1;
}

void TSQLLines::Insert(int index, std::string_view line) {
  // Count() itself is allowed here and appends.
  if (index < 0 || index > Count()) throw std::out_of_range("índice de linha fora dos limites");
  lines_.insert(lines_.begin() + index, std::string(line));
  Changed();
}

void TSQLLines::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("índice de linha fora dos limites");
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TSQLLines::Set(int index, std::string_view line) {
  if (index < 0 || index >= Count()) throw std::out_of_range("índice de linha fora dos limites");
  lines_[static_cast<size_t>(index)] = std::string(line);
  Changed();
}

int TSQLLines::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (db::SameName(lines_[static_cast<size_t>(i)], line)) return i;
  return -1;
}

std::string TSQLLines::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

// A closing line break adds no empty line, so Text and SetText round-trip: "a\r\nb\n" gives "a"
// and "b".
void TSQLLines::SetText(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  SetLines(std::move(lines));
}

void TSQLLines::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

}  // namespace zumar
