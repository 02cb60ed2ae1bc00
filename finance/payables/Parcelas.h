#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The numbering of installments made from a payable title: the title's
// number read as prefix, sequence and suffix, with "/" taken for "-"
// ("NF123-1/3" is NF123, 1 and 3), and the installments numbered on from
// the sequence ("NF123-2/3", "NF123-3/3"). A number without a separator is
// all sequence ("4711" goes on as "-4712"); a sequence that is no whole
// number starts again at 1 ("NF" gives "-1").
//
// Nothing here touches the database; nothing throws.

namespace zumar::parcelas {

struct Numeracao {
  std::string prefixo;        // before the first separator
  std::int64_t seguinte = 1;  // the sequence of the first installment
  std::string sufixo;         // after the second separator
};

Numeracao DivideNumero(std::string_view numero);

// The number of the installment `sequencia` (the first one is n.seguinte).
std::string NumeroParcela(const Numeracao& n, std::int64_t sequencia);

}  // namespace zumar::parcelas
