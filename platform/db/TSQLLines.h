#pragma once
// The SQL of a query as a list of lines, as screens build it: cleared, added
// to line by line, lines inserted, deleted, found and replaced, or set as one
// text. Every change tells the owner (the query re-reads its parameters);
// BeginUpdate/EndUpdate fold a batch of changes into one notice.
//
// Owned by its query; not copyable. No errors except std::out_of_range for a
// line index outside 0..Count()-1.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumar {

class TSQLLines {
 public:
  explicit TSQLLines(std::function<void()> on_change = {}) : on_change_(std::move(on_change)) {}
  TSQLLines(const TSQLLines&) = delete;
  TSQLLines& operator=(const TSQLLines&) = delete;

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_.at(static_cast<size_t>(index)); }
  const std::string& Strings(int index) const { return (*this)[index]; }
  const std::vector<std::string>& Lines() const { return lines_; }

  void Clear();
  int Add(std::string_view line);  // index of the new line
  void Insert(int index, std::string_view line);
  void Delete(int index);
  void Set(int index, std::string_view line);
  // First line equal to `line` ignoring (ASCII) case; -1 when none.
  int IndexOf(std::string_view line) const;

  // Every line followed by a line break; SetText splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view text);
  void Assign(const TSQLLines& other) { SetLines(other.lines_); }
  void SetLines(std::vector<std::string> lines);

  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  void Changed();
  std::vector<std::string> lines_;
  std::function<void()> on_change_;
  int updating_ = 0;
  bool pending_ = false;
};

}  // namespace zumar
