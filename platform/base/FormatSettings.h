#pragma once

#include <array>
#include <string>

namespace zumar {

// How numbers and dates are written and read: a value the caller owns and
// passes in, so that nothing depends on (or changes) the process locale.
struct FormatSettings {
  char decimal_separator = ',';
  char thousand_separator = '.';
  char date_separator = '/';
  char time_separator = ':';
  std::string short_date_format = "dd/mm/yyyy";
  std::string long_date_format = "dddd, d' de 'mmmm' de 'yyyy";
  std::string short_time_format = "hh:nn";
  std::string long_time_format = "hh:nn:ss";
  std::string time_am = "";
  std::string time_pm = "";
  std::array<std::string, 12> short_month_names{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> long_month_names{"janeiro",  "fevereiro", "março",    "abril",
                                               "maio",     "junho",     "julho",    "agosto",
                                               "setembro", "outubro",   "novembro", "dezembro"};
  std::array<std::string, 7> short_day_names{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> long_day_names{"domingo",      "segunda-feira", "terça-feira",
                                            "quarta-feira", "quinta-feira",  "sexta-feira",
                                            "sábado"};
};

// The settings the system runs with (Brazilian Portuguese). A constant: code
// that needs other settings builds its own value.
const FormatSettings& BrazilianFormat();

}  // namespace zumar
