#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 throughout; these routines count and cut in characters (code
// points), never in bytes, so that "first N characters" and print columns
// stay right with accented Portuguese text. Positions are 1-based, as the
// system counts them. A byte that is not valid UTF-8 counts as one character
// of its own, so nothing here throws or splits a character.

namespace zumar {

std::size_t Utf8Length(std::string_view text);

// Copy(Texto, Inicio, Quantidade): up to `count` characters from character
// `start` (1-based). A start below 1 counts from 1; past the end gives "".
std::string Utf8Copy(std::string_view text, std::ptrdiff_t start, std::ptrdiff_t count);
std::string Utf8Left(std::string_view text, std::ptrdiff_t count);
std::string Utf8Right(std::string_view text, std::ptrdiff_t count);

// Pos: the 1-based character position of the first `needle` in `text`, 0 when
// absent (an empty needle is never found).
std::size_t Utf8Pos(std::string_view needle, std::string_view text);

// Insert(Fonte, Destino, Indice): `source` placed before character `index`
// (1-based); an index beyond the end appends, below 1 prepends.
std::string Utf8Insert(std::string_view source, std::string_view text, std::ptrdiff_t index);

// Trim and its sides drop every character up to and including the blank
// (control characters too), as the runtime's Trim does.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Upper and lower case of ASCII letters and of the accented Latin letters of
// Portuguese (á→Á, ç→Ç, õ→Õ…); other characters pass unchanged.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

std::string StringOfChar(char c, std::ptrdiff_t count);
bool IsAllDigits(std::string_view text);        // non-empty and only 0-9
std::string OnlyDigits(std::string_view text);  // the digits 0-9 of text, in order

}  // namespace zumar
