#include "framework/Forms/C_Filter.h"

#include "framework/Forms/RegraEnter.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

TFilter::TFilter(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Filter");
  SetKeyPreview(true);
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 67, 25);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "");

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

void TFilter::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = true});
}

void TFilter::B_OKClick(TObject*) {
  Fecha();
}

void TFilter::B_CancelaClick(TObject*) {
  Fecha();
}

// Closing a modal window would replace the result a descendant chose; the
// modal showing ends with that result by itself.
void TFilter::Fecha() {
  if (Modal() && ModalResult() != mrNone) return;
  Close();
}

}  // namespace zumar
