#pragma once

#include <string>
#include <string_view>

// String and check-digit routines of the framework: blank trimming and zero
// padding, the check digits of the boleto bar code (44 digits) and typed line
// (47 digits), the Bradesco agency/account digit, general modulo-10/11 digits
// and rounding to a number of decimals. Free functions without state; texts
// are UTF-8 and lengths are counted in characters.
//
// Errors: ValidaCodigoBarras, ValidaLinhaDigitavel and DigitoAgenciaConta take
// digits only; any other character (a blank too) throws EConvertError with
// the runtime's message ("'x' não é um valor inteiro válido"), which callers
// show. Nothing else here throws.

namespace zumar {

// Blanks are the space character only; other white space stays.
std::string TiraBrancos(std::string_view texto);
std::string TiraBrancosEsquerda(std::string_view texto);
std::string TiraBrancosDireita(std::string_view texto);

// `caractere` repeated `quantidade` times; "" for 0 or less.
std::string RepeteCaractere(char caractere, int quantidade);

// Tamanho minus the length of Texto (before trimming) zeros, then the trimmed
// text. A longer text is never cut; a text with blanks comes out shorter.
std::string CompletaZeros(std::string_view texto, int tamanho);

// The modulo-11 check digit (position 5) of a 44-digit boleto bar code.
// Missing positions of a shorter text count as 0; a text too short to hold
// the check digit (under 5 characters) or longer than 44 is not valid.
bool ValidaCodigoBarras(std::string_view codigo_barras);

// The three modulo-10 field digits (positions 10, 21, 32) of a 47-digit typed
// line; the general digit (33) and the value are not checked. Missing
// positions count as 0; a text under 32 characters (without the third field
// digit) or longer than 47 is not valid.
bool ValidaLinhaDigitavel(std::string_view linha);

// The Bradesco modulo-11 digit of an agency or account, as one character. The
// number is padded to 7 with CompletaZeros; more than 7 digits cannot be
// weighed and throw EConvertError.
std::string DigitoAgenciaConta(std::string_view numero);

// A modulo-10 or modulo-11 check digit over the digits of `numero` (other
// characters are skipped). Any other modulus gives 0.
int DigitoModulo(std::string_view numero, int modulo);

// Valor rounded to `decimais` decimals, ties to even on the binary value:
// 0.125 → 0.12, 0.375 → 0.38, 1.015 → 1.01 (1.015 × 100 is just below 101.5).
double ArredondaDecimais(int decimais, double valor);

}  // namespace zumar
