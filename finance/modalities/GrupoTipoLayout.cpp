/*
 * Titles a radio group, gives it two choices when it has none, and selects the first on every
 * call.
 */
#include "finance/modalities/GrupoTipoLayout.h"

#include "platform/ui/StdCtrls.h"

namespace zumar {

void PreparaTipoLayout(TRadioGroup& grupo) {
  grupo.SetCaption(" Tipo Lay-Out ");
  if (grupo.Items().Count() == 0) {
    grupo.Items().Add("Código de Barra");
    grupo.Items().Add("Linha Digitável");
  }
  grupo.SetItemIndex(0);
}

}  // namespace zumar
