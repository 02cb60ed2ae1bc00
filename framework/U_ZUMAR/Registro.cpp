// RegistroAlterado: whether the current row of a query holds changes worth
// asking the user to save.

#include "framework/U_ZUMAR.h"
#include "platform/db/TField.h"

namespace zumar {

namespace {
bool CampoAlterado(const TField& campo, TDataSetState estado) {
  if (campo.IsBlob()) return campo.Modified();
  if (estado == dsEdit) return campo.Value().AsString() != campo.OldValue().AsString();
  if (estado == dsInsert) return !campo.IsNull();
  return false;
}
}  // namespace

bool RegistroAlterado(const TQuery* Query) {
  if (Query == nullptr || !Query->Active() || Query->IsEmpty()) return false;
  for (int i = 0; i < Query->FieldCount(); ++i) {
    const TField& campo = Query->Fields(i);
    // A calculated value follows the row; it is no change of its own.
    if (campo.FieldKind() == fkCalculated) continue;
    if (CampoAlterado(campo, Query->State())) return true;
  }
  return false;
}

}  // namespace zumar
