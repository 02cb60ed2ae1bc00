/*
 * Holds one replaceable logo source for the process, starting with the current company's stored
 * picture; LogotipoEmpresa calls whichever is installed.
 */
#include "framework/Relatorios/Logotipo.h"

#include <utility>

#include "framework/U_ZUMAR.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

// The library's own source: the stored bitmap of the current company.
std::optional<std::vector<std::uint8_t>> LogotipoDaEmpresaAtual() {
  auto picture = GetLogotipoEmpresa();
  if (!picture || picture->Empty()) return std::nullopt;
  return picture->Data();
}

LogotipoSource& Installed() {
  static LogotipoSource source = LogotipoDaEmpresaAtual;
  return source;
}

}  // namespace

LogotipoSource SetLogotipoSource(LogotipoSource source) {
  // Moving out leaves the stored function in an unspecified state, so the assignment that follows
  // must come before any other use.
  LogotipoSource previous = std::move(Installed());
  Installed() = std::move(source);
  return previous;
}

std::optional<std::vector<std::uint8_t>> LogotipoEmpresa() {
  if (!Installed()) return std::nullopt;
  return Installed()();
}

}  // namespace zumar
