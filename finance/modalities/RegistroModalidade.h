#pragma once

#include <string_view>

#include "finance/modalities/Registro.h"

namespace zumar {

class TDataSet;

// The modality row the dialog edits, as the decoding routines see a record:
// its columns by name. A number column takes text in the short form
// ("18003,5"); a blank text makes it null. An unknown column raises the
// dataset's field error. The row must be in edit or insert to be written.
class RegistroModalidade : public CamposRegistro {
 public:
  explicit RegistroModalidade(TDataSet& linha) : linha_(linha) {}
  Variant Valor(std::string_view coluna) const override;
  void Define(std::string_view coluna, const Variant& valor) override;
  bool Numerico(std::string_view coluna) const override;

 private:
  TDataSet& linha_;
};

}  // namespace zumar
