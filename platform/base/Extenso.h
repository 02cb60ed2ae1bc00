#pragma once

#include <string>

// An amount in Portuguese words, as written on receipts and cheques:
// "mil duzentos e trinta e quatro reais e cinquenta centavos",
// "cem reais", "um milhão de reais", "um centavo". The amount is rounded to
// cents (ties to even); a negative amount is written after "menos ".
// Amounts of a quadrillion or more, NaN and infinities throw EConvertError
// (platform/base/Exceptions.h). Lower case throughout; the caller decides
// on capitals and brackets.

namespace zumar {

class TExtenso {
 public:
  std::string moeda_singular = "real";
  std::string moeda_plural = "reais";
  std::string centavo_singular = "centavo";
  std::string centavo_plural = "centavos";

  std::string Extenso(double valor) const;
};

// The whole number in words, without currency ("cento e um", "dois mil").
std::string NumeroPorExtenso(long long numero);

}  // namespace zumar
