#include "framework/Relatorios/Logotipo.h"

#include <utility>

namespace zumar {
namespace {

LogotipoSource& Installed() {
  static LogotipoSource source;
  return source;
}

}  // namespace

LogotipoSource SetLogotipoSource(LogotipoSource source) {
  LogotipoSource previous = std::move(Installed());
  Installed() = std::move(source);
  return previous;
}

std::optional<std::vector<std::uint8_t>> LogotipoEmpresa() {
  if (!Installed()) return std::nullopt;
  return Installed()();
}

}  // namespace zumar
