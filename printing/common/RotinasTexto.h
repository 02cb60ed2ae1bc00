#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"

// Text routines of the certificate and guide printing: right-alignment of a
// formatted number in a fixed width, repetition of a filler, the Portuguese
// month name, the split of a date into its parts and a simple full
// justification of an observation line. Free functions without state; texts
// are UTF-8 and every length and position is counted in characters, so an
// accented line lands in the same print columns as a plain one. Nothing here
// throws except NomeMes for a month outside 1..12 (std::out_of_range).

namespace zumar {

struct TDataHoraPartes {
  std::uint16_t Ano = 0;
  std::uint16_t Mes = 0;
  std::uint16_t Dia = 0;
  std::uint16_t Hora = 0;
  std::uint16_t Minuto = 0;
  std::uint16_t Segundo = 0;
  std::uint16_t Milissegundo = 0;
  bool operator==(const TDataHoraPartes&) const = default;
};

// (Tamanho - length of Texto before trimming) blanks, then the trimmed text;
// a longer text comes back whole (trimmed), never cut.
std::string CompletaBrancos(std::string_view texto, int tamanho);

// Texto concatenated Quantidade times; "" for 0 or less.
std::string RepeteTexto(std::string_view texto, int quantidade);

// "Janeiro" … "Dezembro". A month is always that of a decoded date; anything
// outside 1..12 is a programming error and throws std::out_of_range rather
// than read past the table.
std::string NomeMes(int mes);

void DecompoeDataHora(TDataHoraPartes& partes, TDateTime data);

// Widens a line to Largura characters by adding one blank after each existing
// blank from left to right, the rest after the last one; a line without
// blanks comes back as is, a longer one is cut to Largura.
std::string JustificaTexto(std::string_view texto, int largura);

}  // namespace zumar
