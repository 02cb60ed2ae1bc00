/*
 * Answers whether billing uses METODO_C and keeps the answer in one shared Lembranca during a
 * print. MetodoDaImpressao switches it on, and the first MetodoC call fills it.
 */
#include "printing/common/ServicosGlobais.h"

#include "framework/U_ZUMAR.h"

namespace zumar::impressao {
namespace {

struct Lembranca {
  bool ativa = false;
  std::optional<bool> metodo_c;
};

Lembranca& DaImpressao() {
  static Lembranca lembranca;
  return lembranca;
}

bool LeMetodoC() {
  const auto valor = GetConfiguracao("calculo_faturamento");
  return !valor.IsNullOrEmpty() && valor.AsString() == "METODO_C";
}

}  // namespace

bool MetodoC() {
  auto& lembranca = DaImpressao();
  if (!lembranca.ativa) return LeMetodoC();
  if (!lembranca.metodo_c) lembranca.metodo_c = LeMetodoC();
  return *lembranca.metodo_c;
}

MetodoDaImpressao::MetodoDaImpressao() : externa_(DaImpressao().ativa) {
  DaImpressao().ativa = true;
}

MetodoDaImpressao::~MetodoDaImpressao() {
  // An inner scope must leave the answer to the outer one, which clears it.
  if (externa_) return;
  DaImpressao() = {};
}

}  // namespace zumar::impressao
