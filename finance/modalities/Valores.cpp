#include "finance/modalities/Valores.h"

#include "platform/base/Convert.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Rounding.h"

namespace zumar {

// Scaling back by 10^decimais (not by a fixed 100) keeps the routine right for
// any number of decimals; with 2, the only count in use, both agree.
double ArredondaValor(int decimais, double valor) {
  return RoundHalfEven(valor, decimais);
}

double ArredondaComoTexto(double valor) {
  return StrToFloat(FormatFloat("0.00", valor));
}

}  // namespace zumar
