/*
 * Fits texts into fixed print columns, counting UTF-8 characters rather than bytes, and turns
 * dates into month names and parts. The functions share no state and do not call one another, so
 * their order of use is free.
 */
#include "printing/common/RotinasTexto.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

constexpr std::array<std::string_view, 12> kNomesMeses{
    "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

}  // namespace

std::string CompletaBrancos(std::string_view texto, int tamanho) {
  // Signed, so that a text longer than tamanho gives a negative count and no blanks. The length is
  // taken before trimming: " 12" in a width of 5 gets 2 blanks and comes out as 4 characters.
  const auto faltam =
      static_cast<std::ptrdiff_t>(tamanho) - static_cast<std::ptrdiff_t>(Utf8Length(texto));
  return StringOfChar(' ', faltam) + TiraBrancos(texto);
}

std::string RepeteTexto(std::string_view texto, int quantidade) {
  std::string out;
  for (int i = 0; i < quantidade; ++i) out += texto;
  return out;
}

std::string NomeMes(int mes) {
  if (mes < 1 || mes > 12) throw std::out_of_range("NomeMes: mês fora de 1..12");
  return std::string(kNomesMeses[static_cast<std::size_t>(mes - 1)]);
}

void DecompoeDataHora(TDataHoraPartes& partes, TDateTime data) {
  const DateParts d = DecodeDate(data);
  const TimeParts t = DecodeTime(data);
  partes.Ano = static_cast<std::uint16_t>(d.year);
  partes.Mes = static_cast<std::uint16_t>(d.month);
  partes.Dia = static_cast<std::uint16_t>(d.day);
  partes.Hora = static_cast<std::uint16_t>(t.hour);
  partes.Minuto = static_cast<std::uint16_t>(t.minute);
  partes.Segundo = static_cast<std::uint16_t>(t.second);
  partes.Milissegundo = static_cast<std::uint16_t>(t.millisecond);
}

std::string JustificaTexto(std::string_view texto, int largura) {
  const auto n = static_cast<std::ptrdiff_t>(Utf8Length(texto));
  if (n >= largura) return Utf8Left(texto, largura);
  if (texto.find(' ') == std::string_view::npos) return std::string(texto);
  std::string resultado(texto);
  std::ptrdiff_t posicao = 1;
  // "a b c" widened to 8 needs 3 blanks: one goes after each existing blank, then Utf8Pos finds no
  // more and p is 0, so the third goes in at posicao, just before "c", giving "a  b   c".
  for (std::ptrdiff_t faltam = largura - n; faltam > 0; --faltam) {
    const auto p = static_cast<std::ptrdiff_t>(
        Utf8Pos(" ", Utf8Copy(resultado, posicao, static_cast<std::ptrdiff_t>(resultado.size()))));
    resultado = Utf8Insert(" ", resultado, posicao + p);
    posicao += p + 1;
  }
  return resultado;
}

}  // namespace zumar
