/*
 * Splits a title number at its first two separators and builds installment numbers from the parts.
 */
#include "finance/payables/Parcelas.h"

#include <algorithm>
#include <limits>

#include "platform/base/Convert.h"
#include "platform/base/Strings.h"

namespace zumar::parcelas {

Numeracao DivideNumero(std::string_view numero) {
  std::string texto(numero);
  std::replace(texto.begin(), texto.end(), '/', '-');
  const std::size_t primeiro = texto.find('-');
  const std::size_t segundo =
      primeiro == std::string::npos ? std::string::npos : texto.find('-', primeiro + 1);
  Numeracao n;
  std::string sequencia = texto;
  if (primeiro != std::string::npos) {
    n.prefixo = texto.substr(0, primeiro);
    // Whatever follows the second separator stays whole in the suffix: "A-1-2-3" gives sequence 1
    // and suffix "2-3".
    sequencia = segundo == std::string::npos ? texto.substr(primeiro + 1)
                                             : texto.substr(primeiro + 1, segundo - primeiro - 1);
    if (segundo != std::string::npos) n.sufixo = texto.substr(segundo + 1);
  }
  sequencia = Trim(sequencia);
  // A blank sequence counts as 1, so "NF-" goes on with 2, while "NF-X" restarts at 1.
  if (sequencia.empty()) sequencia = "1";
  std::int64_t valor = 0;
  // The largest int64 has no successor, so it restarts at 1 instead of overflowing.
  n.seguinte = TryStrToInt64(sequencia, valor) && valor < std::numeric_limits<std::int64_t>::max()
                   ? valor + 1
                   : 1;
  return n;
}

std::string NumeroParcela(const Numeracao& n, std::int64_t sequencia) {
  std::string numero = n.prefixo + "-" + std::to_string(sequencia);
  if (!n.sufixo.empty()) numero += "/" + n.sufixo;
  return numero;
}

}  // namespace zumar::parcelas
