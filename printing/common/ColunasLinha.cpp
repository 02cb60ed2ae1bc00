/*
 * Keeps chosen report columns as name and text pairs: the constructors fix the names, Guarda
 * overwrites the texts from the current row, and the readers look them up by name.
 */
#include "printing/common/ColunasLinha.h"

#include <stdexcept>

#include "platform/base/Convert.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar {

ColunasLinha::ColunasLinha(std::initializer_list<const char*> colunas)
    : ColunasLinha(colunas.begin(), colunas.size()) {}

ColunasLinha::ColunasLinha(const char* const* colunas, std::size_t quantas) {
  valores_.reserve(quantas);
  for (std::size_t i = 0; i < quantas; ++i) valores_.emplace_back(colunas[i], std::string());
}

void ColunasLinha::Guarda(forms::TQuery& query) {
  for (auto& [nome, valor] : valores_) valor = Coluna(query, nome.c_str());
}

// The name must match exactly, case included. The returned reference stays bound to the stored
// text, so the next Guarda changes what it reads.
const std::string& ColunasLinha::operator[](std::string_view coluna) const {
  for (const auto& [nome, valor] : valores_) {
    if (nome == coluna) return valor;
  }
  throw std::out_of_range("coluna não guardada: " + std::string(coluna));
}

// A text that can't be read as a date also gives TDateTime(), not an exception.
TDateTime ColunasLinha::Data(std::string_view coluna) const {
  TDateTime data;
  return TryStrToDateTime((*this)[coluna], data) ? data : TDateTime();
}

}  // namespace zumar
