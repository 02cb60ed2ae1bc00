#include "framework/Forms/Direitos.h"

#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

Direitos LeDireitos() {
  const auto q = CriaQuery(
      "SELECT NVL(zumar.pkg_zumar.get_NO_INSERT,0) NO_INSERT, "
      "NVL(zumar.pkg_zumar.get_NO_UPDATE,0) NO_UPDATE, "
      "NVL(zumar.pkg_zumar.get_NO_DELETE,0) NO_DELETE from DUAL");
  Direitos d;
  d.NO_Insert = q->FieldByName("NO_INSERT").AsInteger() == 1;
  d.NO_Update = q->FieldByName("NO_UPDATE").AsInteger() == 1;
  d.NO_Delete = q->FieldByName("NO_DELETE").AsInteger() == 1;
  return d;
}

void ExigeDireito(bool negado, const char* mensagem) {
  if (!negado) return;
  MessageDlg(mensagem, mtWarning, mbOK);
  throw EAbort();
}

}  // namespace zumar
