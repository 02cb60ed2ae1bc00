// The currencies a payment receipt is written in. A title is paid in its own
// currency, so its receipt states the amount in that currency: its symbol
// beside the figures and its name in the words, never the national
// currency's name over a foreign amount.

#include <algorithm>
#include <iterator>
#include <string>

#include "finance/payables/ReciboBlocos.h"
#include "platform/db/TQuery.h"

namespace zumar::recibos {

namespace {

constexpr Moeda kMoedas[] = {
    {"R$", "real", "reais"},
    {"US$", "dólar americano", "dólares americanos"},
    {"€", "euro", "euros"},
};

}  // namespace

const Moeda* MoedaPorCifra(const std::string& cifra) {
  // A title without an index is in the national currency.
  const std::string procurada = cifra.empty() ? kMoedas[0].cifra : cifra;
  const auto* moeda = std::find_if(std::begin(kMoedas), std::end(kMoedas),
                                   [&](const Moeda& m) { return procurada == m.cifra; });
  return moeda == std::end(kMoedas) ? nullptr : moeda;
}

double LarguraAMais(const std::string& cifra) {
  constexpr double kPorLetra = 10;
  const auto letras = std::count_if(cifra.begin(), cifra.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return (static_cast<double>(letras) - 2) * kPorLetra;
}

void ChaveDoRecibo(const TQuery& recibo, TQuery& consulta) {
  for (const char* campo :
       {"CODIGO_FORNECEDOR", "TIPO_FAVORECIDO", "CODIGO_EMPRESA", "CODIGO_INDICE"})
    consulta.ParamByName(campo).SetValue(recibo.FieldByName(campo).Value());
}

}  // namespace zumar::recibos
