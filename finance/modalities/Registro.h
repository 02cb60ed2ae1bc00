#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Variant.h"

namespace zumar {

// The modality record as the decoding sees it: named columns, some of them
// numbers. The dialog adapts its dataset to it; tests use RegistroEmMemoria.
class CamposRegistro {
 public:
  virtual ~CamposRegistro() = default;
  virtual Variant Valor(std::string_view coluna) const = 0;
  // A number column reads text as a number in the short form ("12,5").
  virtual void Define(std::string_view coluna, const Variant& valor) = 0;
  virtual bool Numerico(std::string_view coluna) const = 0;
};

// A record in memory. Columns must be declared (with their kind) before use;
// an unknown column throws std::out_of_range, as a missing field would.
class RegistroEmMemoria : public CamposRegistro {
 public:
  void Declara(std::string_view coluna, bool numerico, const Variant& valor = Variant::Null());
  Variant Valor(std::string_view coluna) const override;
  void Define(std::string_view coluna, const Variant& valor) override;
  bool Numerico(std::string_view coluna) const override;

 private:
  std::map<std::string, Variant, std::less<>> valores_;
  std::set<std::string, std::less<>> numericos_;
};

}  // namespace zumar
