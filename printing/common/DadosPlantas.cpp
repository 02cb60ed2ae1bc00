/*
 * Reads plant data from environment variables at each call, keeping nothing between calls, so a
 * changed variable shows in the next print.
 */
#include "printing/common/DadosPlantas.h"

#include <cstdlib>

namespace zumar {
namespace {

std::string Ambiente(const char* nome) {
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  const char* valor = std::getenv(nome);
  return valor == nullptr ? std::string() : std::string(valor);
}

}  // namespace

DadosMinduro LeDadosMinduro() {
  return {Ambiente("ZUMAR_MINDURO_CIDADE"), Ambiente("ZUMAR_MINDURO_RAZAO_SOCIAL")};
}

std::string LeSifLustrano() {
  return Ambiente("ZUMAR_LUSTRANO_SIF");
}

std::string LeSifGrovetta() {
  return Ambiente("ZUMAR_GROVETTA_SIF");
}

std::string LeNomePradeval() {
  return Ambiente("ZUMAR_PRADEVAL_NOME");
}

}  // namespace zumar
