/*
 * Passes reads and writes by column name on to the field of the dataset row it was given, so an
 * unknown name fails in FieldByName before anything is changed.
 */
#include "finance/modalities/RegistroModalidade.h"

#include <string>

#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"

namespace zumar {

Variant RegistroModalidade::Valor(std::string_view coluna) const {
  const TField& campo = linha_.FieldByName(coluna);
  return campo.IsNull() ? Variant::Null() : campo.Value();
}

void RegistroModalidade::Define(std::string_view coluna, const Variant& valor) {
  TField& campo = linha_.FieldByName(coluna);
  if (valor.IsNull()) {
    campo.Clear();
  } else if (valor.type() == VarType::String) {
    const std::string texto = valor.AsString();
    // Blanks typed in a number column mean no value and clear it, while in a text column the same
    // blanks are stored.
    if (campo.IsNumeric() && Trim(texto).empty()) {
      campo.Clear();
    } else {
      campo.SetAsString(texto);
    }
  } else {
    campo.SetValue(valor);
  }
}

bool RegistroModalidade::Numerico(std::string_view coluna) const {
  // The database's numbers are all floating point to the screens.
  return linha_.FieldByName(coluna).IsNumeric();
}

}  // namespace zumar
