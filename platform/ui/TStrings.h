#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A list of texts, as the lines of a memo and the items of combo boxes, list
// boxes and radio groups hold them. IndexOf compares ignoring case; a sorted
// list keeps its items in order as they are added. OnChange lets the owning
// control react to every change.
//
// Errors: EInvalidOperation for an index out of range.

namespace zumar {

class TStrings {
 public:
  TStrings() = default;
  TStrings(std::initializer_list<std::string> items);

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void Set(int index, std::string text);
  int Add(std::string text);
  void Insert(int index, std::string text);
  void Delete(int index);
  void Clear();
  int IndexOf(std::string_view text) const;
  void Assign(const std::vector<std::string>& items);
  const std::vector<std::string>& Items() const { return items_; }

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  // Lines ended by CR LF; setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view text);
  // Items separated by commas; an item with blanks, commas or quotes is
  // written in double quotes (inner quotes doubled).
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  std::function<void()> OnChange;

  bool operator==(const TStrings& other) const { return items_ == other.items_; }

 private:
  void Changed();
  std::vector<std::string> items_;
  bool sorted_ = false;
};

}  // namespace zumar
