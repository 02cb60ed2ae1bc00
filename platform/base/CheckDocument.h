#pragma once

#include <string_view>

// CPF (natural person, 11 digits) and CNPJ (legal person, 14 digits) check
// digits, the standard modulo-11 rules. The text may carry the usual
// punctuation ("123.456.789-09", "11.222.333/0001-81") and surrounding
// blanks; any other character, a wrong number of digits, or a number made of
// one repeated digit ("111.111.111-11", which the arithmetic alone would let
// through) is invalid. Nothing here throws.

namespace zumar {

bool ValidaCPF(std::string_view text);
bool ValidaCNPJ(std::string_view text);

// The components the screens hold; they only wrap the rules above.
class TCheckCPF {
 public:
  bool Check(std::string_view text) const { return ValidaCPF(text); }
};

class TCheckCGC {
 public:
  bool Check(std::string_view text) const { return ValidaCNPJ(text); }
};

}  // namespace zumar
