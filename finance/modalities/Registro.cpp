/*
 * Keeps a record in memory as two containers: valores_ holds the value of each declared column and
 * numericos_ the names of the number columns. Define asks Numerico how to store a text, so Declara
 * has to come first.
 */
#include "finance/modalities/Registro.h"

#include <stdexcept>

#include "platform/base/Convert.h"

namespace zumar {

void RegistroEmMemoria::Declara(std::string_view coluna, bool numerico, const Variant& valor) {
  valores_[std::string(coluna)] = valor;
  if (numerico) {
    numericos_.insert(std::string(coluna));
  } else {
    numericos_.erase(std::string(coluna));
  }
}

Variant RegistroEmMemoria::Valor(std::string_view coluna) const {
  const auto it = valores_.find(coluna);
  if (it == valores_.end()) throw std::out_of_range("Campo não encontrado: " + std::string(coluna));
  return it->second;
}

void RegistroEmMemoria::Define(std::string_view coluna, const Variant& valor) {
  const auto it = valores_.find(coluna);
  if (it == valores_.end()) throw std::out_of_range("Campo não encontrado: " + std::string(coluna));
  if (Numerico(coluna) && valor.type() == VarType::String) {
    const std::string texto = valor.AsString();
    // Text "12,5" is stored as the number 12.5 and empty text as null; blanks are not trimmed and
    // go to StrToFloat.
    it->second = texto.empty() ? Variant::Null() : Variant(StrToFloat(texto));
  } else {
    it->second = valor;
  }
}

bool RegistroEmMemoria::Numerico(std::string_view coluna) const {
  return numericos_.find(coluna) != numericos_.end();
}

}  // namespace zumar
