#pragma once
// What a guide routine keeps of the form while it prints: the columns of the
// last printed report row (so a page's lower block shows the data of its own
// rows, not of the row that opens the next page), the observation memo and
// the page settings of a report component, each put back exactly as the user
// or the host left them when the routine ends, also by an exception.
//
// Ownership: the guards point at the form's components (owned by the host)
// and live inside one print call. Threads: the host's interface thread.
// Errors: ColunasLinha::Guarda throws what the dataset throws for a missing
// column; the guards' destructors never throw.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "zumar/certificate_forms.h"

namespace zumar::guias {

// A copy of some columns of a query's current row; every column reads ""
// until the first Guarda (an empty report prints empty texts).
class ColunasLinha {
 public:
  explicit ColunasLinha(std::initializer_list<const char*> colunas);
  ColunasLinha(const char* const* colunas, std::size_t quantas);

  void Guarda(forms::TQuery& query);
  // The copied value; a column not in the list is a programming error
  // (std::out_of_range).
  const std::string& operator[](std::string_view coluna) const;

 private:
  std::vector<std::pair<std::string, std::string>> valores_;
};

// Puts the memo's text back as it was when the guard was made.
class RestauraMemo {
 public:
  explicit RestauraMemo(forms::TMemo& memo);
  ~RestauraMemo();
  RestauraMemo(const RestauraMemo&) = delete;
  RestauraMemo& operator=(const RestauraMemo&) = delete;

  const std::string& Original() const { return original_; }

 private:
  forms::TMemo& memo_;
  std::string original_;
};

// Puts back the page length, width, line spacing and default pitch of a
// report component, which some layouts change before they print.
class RestauraPaginaRDprint {
 public:
  explicit RestauraPaginaRDprint(forms::TRDprint& rd);
  ~RestauraPaginaRDprint();
  RestauraPaginaRDprint(const RestauraPaginaRDprint&) = delete;
  RestauraPaginaRDprint& operator=(const RestauraPaginaRDprint&) = delete;

 private:
  forms::TRDprint& rd_;
  std::int32_t linhas_, colunas_;
  std::uint8_t lpp_, fonte_padrao_;
};

// The lines of a memo as observation lines of `largura` characters: a line the
// memo holds wider than that is wrapped at its last blank within the width
// (cut where it has none), so no word of the observation is lost.
std::vector<std::string> LinhasObservacao(const forms::TMemo& memo, int largura);

}  // namespace zumar::guias
