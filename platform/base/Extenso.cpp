#include "platform/base/Extenso.h"

#include <cmath>
#include <vector>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

constexpr const char* kUnidades[] = {"",       "um",        "dois",      "três",    "quatro",
                                     "cinco",  "seis",      "sete",      "oito",    "nove",
                                     "dez",    "onze",      "doze",      "treze",   "quatorze",
                                     "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char* kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                    "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* kCentenas[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct Escala {
  const char* singular;
  const char* plural;
};
// Index 0 is the units group; 1 thousands ("mil" has no plural form).
constexpr Escala kEscalas[] = {{"", ""},
                               {"mil", "mil"},
                               {"milhão", "milhões"},
                               {"bilhão", "bilhões"},
                               {"trilhão", "trilhões"}};

// 1..999 in words.
std::string Grupo(int n) {
  if (n == 100) return "cem";
  std::string out;
  const int c = n / 100;
  const int resto = n % 100;
  if (c > 0) out = kCentenas[c];
  if (resto > 0) {
    if (!out.empty()) out += " e ";
    if (resto < 20) {
      out += kUnidades[resto];
    } else {
      out += kDezenas[resto / 10];
      if (resto % 10 != 0) {
        out += " e ";
        out += kUnidades[resto % 10];
      }
    }
  }
  return out;
}

}  // namespace

std::string NumeroPorExtenso(long long numero) {
  if (numero == 0) return "zero";
  if (numero < 0) return "menos " + NumeroPorExtenso(-numero);
  std::vector<int> grupos;  // from the units group up
  for (long long n = numero; n > 0; n /= 1000) grupos.push_back(static_cast<int>(n % 1000));
  if (grupos.size() > std::size(kEscalas)) throw EConvertError("Valor grande demais para extenso");

  std::vector<std::pair<int, std::string>> partes;  // (group value, words), highest first
  for (std::size_t i = grupos.size(); i-- > 0;) {
    const int g = grupos[i];
    if (g == 0) continue;
    std::string texto;
    if (i == 1 && g == 1) {
      texto = "mil";  // "mil", never "um mil"
    } else {
      texto = Grupo(g);
      if (i > 0) {
        texto += ' ';
        texto += g == 1 ? kEscalas[i].singular : kEscalas[i].plural;
      }
    }
    partes.emplace_back(g, texto);
  }
  std::string out;
  for (std::size_t k = 0; k < partes.size(); ++k) {
    if (k > 0) {
      // "e" before the last group when it is below a hundred or a round
      // hundred ("mil e cem", "dois mil e vinte"); a plain blank otherwise.
      const int g = partes[k].first;
      const bool ultimo = k + 1 == partes.size();
      out += ultimo && (g < 100 || g % 100 == 0) ? " e " : " ";
    }
    out += partes[k].second;
  }
  return out;
}

std::string TExtenso::Extenso(double valor) const {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) {
    throw EConvertError("Valor inválido para extenso");
  }
  if (valor < 0) return "menos " + Extenso(-valor);
  const auto total = static_cast<long long>(std::nearbyint(valor * 100.0));
  const long long inteiro = total / 100;
  const int centavos = static_cast<int>(total % 100);

  std::string out;
  if (inteiro > 0) {
    out = NumeroPorExtenso(inteiro);
    // A whole number of millions (or more) takes "de": "um milhão de reais".
    if (inteiro >= 1000000 && inteiro % 1000000 == 0) out += " de";
    out += ' ';
    out += inteiro == 1 ? moeda_singular : moeda_plural;
  }
  if (centavos > 0) {
    if (!out.empty()) out += " e ";
    out += NumeroPorExtenso(centavos);
    out += ' ';
    out += centavos == 1 ? centavo_singular : centavo_plural;
  }
  if (out.empty()) out = "zero " + moeda_plural;
  return out;
}

}  // namespace zumar
