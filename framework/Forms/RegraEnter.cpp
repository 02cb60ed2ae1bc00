#include "framework/Forms/RegraEnter.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

void AplicaRegraEnter(TCustomForm& form, TChar& Key, RegraEnter regra) {
  if (Key != 13) return;
  TWinControl* ativo = form.ActiveControl();
  if (regra.colunaNaGrade) {
    if (auto* grade = As<TDBGrid>(ativo)) {
      if (grade->ColumnCount() == 0) return;
      const int proxima = grade->SelectedIndex() + 1;
      grade->SetSelectedIndex(proxima < grade->ColumnCount() ? proxima : 0);
      return;
    }
  }
  if (regra.linhaNoMemo && ativo != nullptr && ativo->Is<TCustomMemo>()) return;
  Key = 0;
  form.SelectNext(ativo, true, true);
}

}  // namespace zumar
