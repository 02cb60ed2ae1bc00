#pragma once
// A copy of some columns of the report row printed last, so that a page's
// lower block shows the data of the rows on that page, not those of the row
// that opens the next page (the report has already moved on to it when the
// page breaks).
//
// Ownership: a value owned by one print call. Threads: the host's interface
// thread. Errors: Guarda throws what the dataset throws for a missing column;
// reading a column not in the list is a programming error (std::out_of_range).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/TDateTime.h"
#include "zumar/certificate_forms.h"

namespace zumar {

// Every column reads "" until the first Guarda (an empty report prints empty
// texts).
class ColunasLinha {
 public:
  explicit ColunasLinha(std::initializer_list<const char*> colunas);
  ColunasLinha(const char* const* colunas, std::size_t quantas);

  // Copies the columns of the query's current row.
  void Guarda(forms::TQuery& query);
  const std::string& operator[](std::string_view coluna) const;
  // A date column as a date; 0 (no date) when it is empty.
  TDateTime Data(std::string_view coluna) const;

 private:
  std::vector<std::pair<std::string, std::string>> valores_;
};

}  // namespace zumar
