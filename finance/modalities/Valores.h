#pragma once

// Rounding of amounts shared by the payable detail and its modality rows.

namespace zumar {

// Valor rounded to `decimais` decimals with ties to the even neighbour:
// ArredondaValor(2, 0.125) = 0.12, ArredondaValor(2, 0.375) = 0.38.
double ArredondaValor(int decimais, double valor);

// The amount as "0.00" shows it, read back: the two-decimal rounding used
// where amounts are compared as the screen shows them.
double ArredondaComoTexto(double valor);

}  // namespace zumar
